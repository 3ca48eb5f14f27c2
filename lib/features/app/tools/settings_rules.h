#pragma once
// The settings screens' rules: the application settings in force for an absent field, the record a switch
// writes, the view-settings controls with their ranges and steps, the record a control writes, and the
// reset code's check. QML reads them as the singleton `SettingsRules`.

#include <QObject>
#include <QQmlEngine>
#include <QVariantList>
#include <optional>

#include "app_export.h"
#include "app_settings_model.h"
#include "preferences_model.h"

namespace settings_rules {

// The application settings that the device-settings sheet shows, in its order.
enum class AppSetting { EnablePartialPayment, AutoAdd, PlaceOrderRedirectToCategories, SelectInvoicePrinter };

// The one value in force for a field: what the sheet shows and what ordering and payment act on.
APP_EXPORT bool effective(const AppSettingsModel &settings, AppSetting field);
APP_EXPORT std::optional<AppSetting> appSettingByName(const QString &name);
// The record a flipped switch writes: the new value, the other three as shown, no payment redirect.
APP_EXPORT AppSettingsModel flipped(const AppSettingsModel &settings, AppSetting field, bool value);

// One control of the view settings.
struct APP_EXPORT ViewControl {
    QString field;     // the preference's field
    QString labelKey;  // its message key
    bool isSwitch = false;
    double from = 0, to = 0;
    int divisions = 0;
    QString valueLabel; // "", "whole" or "twoDecimals"
};
APP_EXPORT const std::vector<ViewControl> &viewControls();
// A slider's value on its nearest step.
APP_EXPORT double snapToStep(double value, double from, double to, int divisions);
// The working copy the view opens with: the stored record, with 11, 1.0 and false for its absent fields.
APP_EXPORT PreferencesModel viewSettingsCopy(const PreferencesModel &preferences);
// The copy with one field changed; an unknown field changes nothing.
APP_EXPORT PreferencesModel withValue(const PreferencesModel &preferences, const QString &field, double value);

// The places of the reset code: the digit typed at each position, "_ " where none is yet.
APP_EXPORT QStringList resetPlaces(const QString &typed, int code);
APP_EXPORT bool resetMatches(const QString &typed, int code);

} // namespace settings_rules

class APP_EXPORT SettingsRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // name: "enablePartialPayment", "autoAdd", "placeOrderRedirectToCategories" or "selectInvoicePrinter".
    Q_INVOKABLE static bool effective(const AppSettingsModel &settings, const QString &name);
    Q_INVOKABLE static AppSettingsModel flipped(const AppSettingsModel &settings, const QString &name, bool value);

    // The controls as {field, labelKey, isSwitch, from, to, stepSize, valueLabel}.
    Q_INVOKABLE static QVariantList viewControls();
    Q_INVOKABLE static PreferencesModel viewSettingsCopy(const PreferencesModel &preferences);
    // The copy's value of a field, a number or a truth value.
    Q_INVOKABLE static QVariant fieldValue(const PreferencesModel &preferences, const QString &field);
    Q_INVOKABLE static PreferencesModel withValue(const PreferencesModel &preferences, const QString &field,
                                                  const QVariant &value);
    Q_INVOKABLE static QString valueText(double value, const QString &form);

    Q_INVOKABLE static QString defaultMode();
    Q_INVOKABLE static void setDefaultMode(const QString &mode);

    Q_INVOKABLE static int resetCode();
    Q_INVOKABLE static QStringList resetPlaces(const QString &typed, int code);
    Q_INVOKABLE static bool resetMatches(const QString &typed, int code);
};
