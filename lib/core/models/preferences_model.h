/*
 * Declares the view preferences as a value type that C++ code fills and QML reads. C++ works with
 * the public optional fields directly, whereas QML goes through read-only properties whose private
 * getters turn each optional into a QVariant. Being a gadget and not a QObject, the record can be
 * copied and compared, but it has no change signals.
 */
#pragma once
// The machine's view preferences, stored as the JSON text of this record ("userPreferences"). The record has
// no defaults of its own: a missing key stays absent.

#include <QMetaType>
#include <QVariant>

#include "json_helpers.h"

class APP_EXPORT PreferencesModel {
    // Q_GADGET gives the class a meta-object, which the properties below need, without making it a
    // QObject. None of the properties has a WRITE function, so QML cannot assign to them.
    Q_GADGET
    // QML reads absent fields as undefined.
    Q_PROPERTY(QVariant leftColumnWidth READ qmlLeftColumnWidth)
    Q_PROPERTY(QVariant rightColumnWidth READ qmlRightColumnWidth)
    Q_PROPERTY(QVariant categorySize READ qmlCategorySize)
    Q_PROPERTY(QVariant categoryFontSize READ qmlCategoryFontSize)
    Q_PROPERTY(QVariant itemSize READ qmlItemSize)
    Q_PROPERTY(QVariant itemIconSize READ qmlItemIconSize)
    Q_PROPERTY(QVariant itemFontSize READ qmlItemFontSize)
    Q_PROPERTY(QVariant topNavFontSize READ qmlTopNavFontSize)
    Q_PROPERTY(QVariant extrasFontSize READ qmlExtrasFontSize)
    Q_PROPERTY(QVariant orderItemScale READ qmlOrderItemScale)
    Q_PROPERTY(QVariant categoryIsBold READ qmlCategoryIsBold)
    Q_PROPERTY(QVariant productIsBold READ qmlProductIsBold)
    Q_PROPERTY(QVariant categoryIsUppercase READ qmlCategoryIsUppercase)
    Q_PROPERTY(QVariant productIsUppercase READ qmlProductIsUppercase)

public:
    // A field left absent differs from one set to 0 or false, both in comparison and in the JSON
    // written.
    std::optional<double> leftColumnWidth;
    std::optional<double> rightColumnWidth;
    std::optional<double> categorySize;
    std::optional<double> categoryFontSize;
    std::optional<double> itemSize;
    std::optional<double> itemIconSize;
    std::optional<double> itemFontSize;
    std::optional<double> topNavFontSize;
    std::optional<double> extrasFontSize;
    std::optional<double> orderItemScale;
    std::optional<bool> categoryIsBold;
    std::optional<bool> productIsBold;
    std::optional<bool> categoryIsUppercase;
    std::optional<bool> productIsUppercase;

    static std::optional<PreferencesModel> fromJson(const nlohmann::json &json);

    static std::optional<PreferencesModel> fromJson(const Json::FastValue &json);
    // All fourteen keys, absent fields as null.
    nlohmann::ordered_json toJson() const;

    // Compares all fourteen fields. Two absent fields are equal, an absent one differs from 0.0,
    // and doubles are compared exactly, so 1.0 and 1.0000001 count as a change.
    bool operator==(const PreferencesModel &) const = default;

private:
    // These can be private because the code moc generates for the properties runs as a member of
    // the class.
    QVariant qmlLeftColumnWidth() const;
    QVariant qmlRightColumnWidth() const;
    QVariant qmlCategorySize() const;
    QVariant qmlCategoryFontSize() const;
    QVariant qmlItemSize() const;
    QVariant qmlItemIconSize() const;
    QVariant qmlItemFontSize() const;
    QVariant qmlTopNavFontSize() const;
    QVariant qmlExtrasFontSize() const;
    QVariant qmlOrderItemScale() const;
    QVariant qmlCategoryIsBold() const;
    QVariant qmlProductIsBold() const;
    QVariant qmlCategoryIsUppercase() const;
    QVariant qmlProductIsUppercase() const;
};

// Lets a whole record be stored in a QVariant. The macro has to stay outside any namespace and
// after the complete class.
Q_DECLARE_METATYPE(PreferencesModel)
