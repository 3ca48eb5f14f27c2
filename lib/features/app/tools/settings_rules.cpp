/*
 * Fills the gaps in stored settings records, whose fields may be absent, and builds the next
 * record when a control changes one. A field's name leads to a member pointer, through an enum for
 * the application settings and through name tables for the view settings, so one piece of code
 * serves every field of a kind. The functions take records by const reference and return new ones;
 * storing the result is the caller's task. The class at the end converts between QML values and
 * the namespace's functions, and its `withValue` also fits slider values to the control table.
 */
#include "settings_rules.h"

#include <algorithm>
#include <cmath>

#include "format_helpers.h"
#include "secure_storage.h"

namespace settings_rules {

namespace {
// Maps a setting to its place in the record. Reading in `effective` and writing in `flipped` both
// go through here, so they cannot disagree about the field.
std::optional<bool> AppSettingsModel::*member(AppSetting field) {
    switch (field) {
    case AppSetting::EnablePartialPayment: return &AppSettingsModel::enablePartialPayment;
    case AppSetting::AutoAdd: return &AppSettingsModel::autoAdd;
    case AppSetting::PlaceOrderRedirectToCategories: return &AppSettingsModel::placeOrderRedirectToCategories;
    case AppSetting::SelectInvoicePrinter: return &AppSettingsModel::selectInvoicePrinter;
    }
    // Reached only by a value outside the enumerators. Callers apply the pointer unchecked, so it
    // must not be null.
    return &AppSettingsModel::autoAdd;
}

// What an absent field means. A record stored before a field existed must act as it is shown.
bool absentValue(AppSetting field) {
    // There is no default label, so a compiler that reports unhandled enumerators can point here
    // when a setting is added.
    switch (field) {
    case AppSetting::EnablePartialPayment: return true;
    case AppSetting::AutoAdd: return false;
    case AppSetting::PlaceOrderRedirectToCategories: return true;
    case AppSetting::SelectInvoicePrinter: return false;
    }
    return false;
}

using Number = std::optional<double> PreferencesModel::*;
using Flag = std::optional<bool> PreferencesModel::*;

// Gives the number field of that name, or a null member pointer, which callers must test before
// use.
Number numberField(const QString &field) {
    static const std::vector<std::pair<QString, Number>> fields = {
        {"leftColumnWidth", &PreferencesModel::leftColumnWidth},   {"rightColumnWidth", &PreferencesModel::rightColumnWidth},
        {"categorySize", &PreferencesModel::categorySize},         {"categoryFontSize", &PreferencesModel::categoryFontSize},
        {"itemSize", &PreferencesModel::itemSize},                 {"itemFontSize", &PreferencesModel::itemFontSize},
        {"topNavFontSize", &PreferencesModel::topNavFontSize},     {"itemIconSize", &PreferencesModel::itemIconSize},
        {"extrasFontSize", &PreferencesModel::extrasFontSize},     {"orderItemScale", &PreferencesModel::orderItemScale},
    };
    for (const auto &[name, m] : fields)
        if (name == field) return m;
    return nullptr;
}

// The same lookup for truth values. No name stands in both tables, so the order in which
// `withValue` tries them does not matter.
Flag flagField(const QString &field) {
    static const std::vector<std::pair<QString, Flag>> fields = {
        {"categoryIsBold", &PreferencesModel::categoryIsBold},
        {"productIsBold", &PreferencesModel::productIsBold},
        {"categoryIsUppercase", &PreferencesModel::categoryIsUppercase},
        {"productIsUppercase", &PreferencesModel::productIsUppercase},
    };
    for (const auto &[name, m] : fields)
        if (name == field) return m;
    return nullptr;
}
} // namespace

bool effective(const AppSettingsModel &settings, AppSetting field) {
    // The brackets are needed: a call binds tighter than `.*`. A stored false stays false; only an
    // absent field takes the fallback.
    return (settings.*member(field)).value_or(absentValue(field));
}

// The match is exact and case-sensitive; other names give no setting.
std::optional<AppSetting> appSettingByName(const QString &name) {
    if (name == QLatin1String("enablePartialPayment")) return AppSetting::EnablePartialPayment;
    if (name == QLatin1String("autoAdd")) return AppSetting::AutoAdd;
    if (name == QLatin1String("placeOrderRedirectToCategories")) return AppSetting::PlaceOrderRedirectToCategories;
    if (name == QLatin1String("selectInvoicePrinter")) return AppSetting::SelectInvoicePrinter;
    return std::nullopt;
}

AppSettingsModel flipped(const AppSettingsModel &settings, AppSetting field, bool value) {
    // Starts from a fresh record rather than a copy, so fields other than the four do not carry
    // over.
    AppSettingsModel next;
    // Absent fields are written out as the values in force. Turning autoAdd on in an empty record
    // gives partial payment true, autoAdd true, redirect true and invoice printer false.
    for (AppSetting f : {AppSetting::EnablePartialPayment, AppSetting::AutoAdd, AppSetting::PlaceOrderRedirectToCategories,
                         AppSetting::SelectInvoicePrinter})
        next.*member(f) = f == field ? value : effective(settings, f);
    return next;
}

const std::vector<ViewControl> &viewControls() {
    // The numbers are from, to and divisions, not a step size: 200 to 500 in 100 divisions moves
    // by 3, and 0.8 to 1.3 in 10 moves by 0.05. Switches leave all three at 0.
    static const std::vector<ViewControl> controls = {
        {"leftColumnWidth", "left_col_w", false, 200, 500, 100, "whole"},
        {"rightColumnWidth", "right_col_w", false, 300, 600, 100, ""},
        {"categorySize", "category_w", false, 100, 350, 5, ""},
        {"itemSize", "item_w", false, 90, 350, 10, ""},
        {"categoryFontSize", "category_font_size", false, 10, 30, 40, "twoDecimals"},
        {"itemFontSize", "item_font_size", false, 10, 30, 40, "twoDecimals"},
        {"categoryIsBold", "category_font_weight", true, 0, 0, 0, ""},
        {"productIsBold", "item_font_weight", true, 0, 0, 0, ""},
        {"categoryIsUppercase", "category_uppercase", true, 0, 0, 0, ""},
        {"productIsUppercase", "item_uppercase", true, 0, 0, 0, ""},
        {"extrasFontSize", "extras_font_size", false, 9, 18, 18, "twoDecimals"},
        {"topNavFontSize", "nav_font_size", false, 10, 30, 40, "twoDecimals"},
        {"itemIconSize", "item_icon_size", false, 20, 60, 40, ""},
        {"orderItemScale", "order_item_size", false, 0.8, 1.3, 10, ""},
    };
    return controls;
}

double snapToStep(double value, double from, double to, int divisions) {
    // Without divisions or a real range there is no step to divide by, so the value comes back
    // unclamped.
    if (divisions <= 0 || to <= from) return value;
    const double step = (to - from) / divisions;
    // Clamps first, then counts whole steps from the lower end. For 10 to 30 in 40 divisions the
    // step is 0.5, so 17.3 is 14.6 steps, rounds to 15 and gives 17.5; 5 becomes 10.
    const double steps = std::round((std::clamp(value, from, to) - from) / step);
    // Rounded to a millionth so that 0.8 + 3 × 0.05 reads 0.95, not 0.9500000000000001.
    return std::round((from + steps * step) * 1e6) / 1e6;
}

PreferencesModel viewSettingsCopy(const PreferencesModel &p) {
    // Fields not named below are copied as they stand, so the widths, for instance, may still be
    // absent in the copy.
    PreferencesModel copy = p;
    copy.extrasFontSize = p.extrasFontSize.value_or(11.0);
    copy.orderItemScale = p.orderItemScale.value_or(1.0);
    copy.categoryIsBold = p.categoryIsBold.value_or(false);
    copy.productIsBold = p.productIsBold.value_or(false);
    copy.categoryIsUppercase = p.categoryIsUppercase.value_or(false);
    copy.productIsUppercase = p.productIsUppercase.value_or(false);
    return copy;
}

PreferencesModel withValue(const PreferencesModel &preferences, const QString &field, double value) {
    PreferencesModel next = preferences;
    // A null member pointer tests as false. The number is stored as given: snapping to the
    // control's range happens in `SettingsRules::withValue`.
    if (Number n = numberField(field)) next.*n = value;
    else if (Flag f = flagField(field)) next.*f = value != 0;
    return next;
}

QStringList resetPlaces(const QString &typed, int code) {
    // The code's decimal length sets the number of places. With code 305 and "30" typed the result
    // is "3", "0", "_ "; digits typed beyond the last place are not shown.
    const qsizetype places = QString::number(code).size();
    QStringList shown;
    for (qsizetype i = 0; i < places; ++i) shown << (i < typed.size() ? QString(typed.at(i)) : QStringLiteral("_ "));
    return shown;
}

// Compares text, not numbers, so "0305" does not match 305, nor does a half-typed code.
bool resetMatches(const QString &typed, int code) { return typed == QString::number(code); }

} // namespace settings_rules

// ---- SettingsRules --------------------------------------------------------------------------------------------

bool SettingsRules::effective(const AppSettingsModel &settings, const QString &name) {
    const auto field = settings_rules::appSettingByName(name);
    // An unknown name reads as false, just like a setting that is off.
    return field && settings_rules::effective(settings, *field);
}

AppSettingsModel SettingsRules::flipped(const AppSettingsModel &settings, const QString &name, bool value) {
    const auto field = settings_rules::appSettingByName(name);
    // An unknown name returns the record whole, including the fields that a real flip would drop.
    return field ? settings_rules::flipped(settings, *field, value) : settings;
}

QVariantList SettingsRules::viewControls() {
    QVariantList list;
    // Divisions become the step width a slider needs; a switch has none and gets 0, which also
    // avoids dividing by zero.
    for (const auto &c : settings_rules::viewControls())
        list << QVariantMap{{"field", c.field},
                            {"labelKey", c.labelKey},
                            {"isSwitch", c.isSwitch},
                            {"from", c.from},
                            {"to", c.to},
                            {"stepSize", c.divisions > 0 ? (c.to - c.from) / c.divisions : 0.0},
                            {"valueLabel", c.valueLabel}};
    return list;
}

PreferencesModel SettingsRules::viewSettingsCopy(const PreferencesModel &preferences) {
    return settings_rules::viewSettingsCopy(preferences);
}

QVariant SettingsRules::fieldValue(const PreferencesModel &preferences, const QString &field) {
    // Going through JSON lets one lookup serve numbers and flags alike. It relies on the JSON keys
    // being the same as the field names in the control table.
    const auto json = preferences.toJson();
    const auto it = json.find(field.toStdString());
    // An absent field gives an invalid variant, which QML sees as undefined.
    if (it == json.end() || it->is_null()) return {};
    // Flags are told apart first so that they reach QML as truth values; whatever remains is read
    // as a number.
    if (it->is_boolean()) return it->get<bool>();
    return it->get<double>();
}

PreferencesModel SettingsRules::withValue(const PreferencesModel &preferences, const QString &field,
                                          const QVariant &value) {
    // The control table decides what may be written: a field without a control leaves the record
    // as it was.
    for (const auto &c : settings_rules::viewControls())
        if (c.field == field) {
            // A switch travels as 1 or 0 and becomes a flag again in the inner `withValue`. A
            // slider value that is not a number converts to 0 and so lands on the lower end of the
            // range.
            const double v = c.isSwitch ? (value.toBool() ? 1 : 0)
                                        : settings_rules::snapToStep(value.toDouble(), c.from, c.to, c.divisions);
            return settings_rules::withValue(preferences, field, v);
        }
    return preferences;
}

QString SettingsRules::valueText(double value, const QString &form) {
    // 249.6 reads "250" in the whole form, and 17.5 reads "17.50" with two decimals. Any other
    // form, the empty one included, gives no text.
    if (form == QLatin1String("whole")) return QString::number(qRound(value));
    if (form == QLatin1String("twoDecimals")) return QString::number(value, 'f', 2);
    return {};
}

QString SettingsRules::defaultMode() { return SecureStorage().getDefaultMode(); }

void SettingsRules::setDefaultMode(const QString &mode) { SecureStorage().setDefaultMode(mode); }

// Nothing is remembered here: the caller must keep the number and hand the same one to
// `resetPlaces` and `resetMatches`.
int SettingsRules::resetCode() { return string_helper::resetCode(); }

QStringList SettingsRules::resetPlaces(const QString &typed, int code) { return settings_rules::resetPlaces(typed, code); }

bool SettingsRules::resetMatches(const QString &typed, int code) { return settings_rules::resetMatches(typed, code); }
