/*
 * Reads and writes the view preferences as JSON and hands each field to QML. Both fromJson
 * overloads fill the record through one lambda, and toJson writes the same fourteen keys back. The
 * QML getters go through toVariant, which keeps an absent field apart from a zero or false one. No
 * default is put in on any of these paths, so whoever uses a value has to supply its fallback.
 */
#include "preferences_model.h"

#include "json_fast.h"

namespace {

// Tests whether the field is present, not its value: 0.0 and false become valid QVariants holding
// 0.0 and false, while an absent field becomes an invalid QVariant. A stored 1.25 arrives in QML
// as the number 1.25.
template <typename T>
QVariant toVariant(const std::optional<T> &field) {
    return field ? QVariant::fromValue(*field) : QVariant();
}

// Values are stored as read, with no clamping or range check, so a width or font size may be any
// number the stored text holds. A new preference needs a line here, one in toJson, a field, a
// getter and a Q_PROPERTY.
constexpr auto fillPreferences = [](PreferencesModel &m, const auto &j) {
    m.leftColumnWidth = Json::readReal(j, "leftColumnWidth");
    m.rightColumnWidth = Json::readReal(j, "rightColumnWidth");
    m.categorySize = Json::readReal(j, "categorySize");
    m.categoryFontSize = Json::readReal(j, "categoryFontSize");
    m.itemSize = Json::readReal(j, "itemSize");
    m.itemIconSize = Json::readReal(j, "itemIconSize");
    m.itemFontSize = Json::readReal(j, "itemFontSize");
    m.topNavFontSize = Json::readReal(j, "topNavFontSize");
    m.extrasFontSize = Json::readReal(j, "extrasFontSize");
    m.orderItemScale = Json::readReal(j, "orderItemScale");
    m.categoryIsBold = Json::readBool(j, "categoryIsBold");
    m.productIsBold = Json::readBool(j, "productIsBold");
    m.categoryIsUppercase = Json::readBool(j, "categoryIsUppercase");
    m.productIsUppercase = Json::readBool(j, "productIsUppercase");
};
} // namespace

std::optional<PreferencesModel> PreferencesModel::fromJson(const nlohmann::json &json) {
    return Json::readObject<PreferencesModel>(json, fillPreferences);
}

std::optional<PreferencesModel> PreferencesModel::fromJson(const Json::FastValue &json) {
    return Json::readObject<PreferencesModel>(json, fillPreferences);
}

// The keys must match those in fillPreferences letter for letter, or a saved preference would not
// be found on the next load. ordered_json keeps the order of these calls in the output.
nlohmann::ordered_json PreferencesModel::toJson() const {
    nlohmann::ordered_json j = Json::object();
    Json::put(j, "leftColumnWidth", leftColumnWidth);
    Json::put(j, "rightColumnWidth", rightColumnWidth);
    Json::put(j, "categorySize", categorySize);
    Json::put(j, "categoryFontSize", categoryFontSize);
    Json::put(j, "itemSize", itemSize);
    Json::put(j, "itemIconSize", itemIconSize);
    Json::put(j, "itemFontSize", itemFontSize);
    Json::put(j, "topNavFontSize", topNavFontSize);
    Json::put(j, "extrasFontSize", extrasFontSize);
    Json::put(j, "orderItemScale", orderItemScale);
    Json::put(j, "categoryIsBold", categoryIsBold);
    Json::put(j, "productIsBold", productIsBold);
    Json::put(j, "categoryIsUppercase", categoryIsUppercase);
    Json::put(j, "productIsUppercase", productIsUppercase);
    return j;
}

// The getters build a new QVariant on each call and hold no state, so they follow the current
// value of the field.
QVariant PreferencesModel::qmlLeftColumnWidth() const { return toVariant(leftColumnWidth); }
QVariant PreferencesModel::qmlRightColumnWidth() const { return toVariant(rightColumnWidth); }
QVariant PreferencesModel::qmlCategorySize() const { return toVariant(categorySize); }
QVariant PreferencesModel::qmlCategoryFontSize() const { return toVariant(categoryFontSize); }
QVariant PreferencesModel::qmlItemSize() const { return toVariant(itemSize); }
QVariant PreferencesModel::qmlItemIconSize() const { return toVariant(itemIconSize); }
QVariant PreferencesModel::qmlItemFontSize() const { return toVariant(itemFontSize); }
QVariant PreferencesModel::qmlTopNavFontSize() const { return toVariant(topNavFontSize); }
QVariant PreferencesModel::qmlExtrasFontSize() const { return toVariant(extrasFontSize); }
QVariant PreferencesModel::qmlOrderItemScale() const { return toVariant(orderItemScale); }
QVariant PreferencesModel::qmlCategoryIsBold() const { return toVariant(categoryIsBold); }
QVariant PreferencesModel::qmlProductIsBold() const { return toVariant(productIsBold); }
QVariant PreferencesModel::qmlCategoryIsUppercase() const { return toVariant(categoryIsUppercase); }
QVariant PreferencesModel::qmlProductIsUppercase() const { return toVariant(productIsUppercase); }
