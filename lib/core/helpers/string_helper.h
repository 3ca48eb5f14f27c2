/*
 * Gives QML one object whose invokable methods pass their arguments on unchanged to the functions
 * of the same name in the string_helper namespace. It keeps no state, so calls may come in any
 * order. The QML engine makes the instance itself through the inherited constructor; changes to a
 * format belong in the string_helper functions, not here.
 */
#pragma once
// The text and format functions for QML: StringHelper.formatCurrency(12.5) and so on.

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QQmlEngine>

#include "app_export.h"
#include "format_helpers.h"

class APP_EXPORT StringHelper : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The string_helper qualifier is needed here and below: inside the class the bare name finds
    // the method itself, which would then call itself without end.
    Q_INVOKABLE QString formatCurrency(double amount) const { return string_helper::formatCurrency(amount); }
    Q_INVOKABLE QString formatCurrencyNoDecimals(double amount) const { return string_helper::formatCurrencyNoDecimals(amount); }
    Q_INVOKABLE QString formatNumber(double value) const { return string_helper::formatNumber(value); }
    Q_INVOKABLE QString makePercentage(const QString &text) const { return string_helper::makePercentage(text); }
    // A QML caller may leave out localeCode; a null string is then passed on.
    Q_INVOKABLE QString formatDate(const QString &isoText, const QString &format, const QString &localeCode = QString()) const {
        return string_helper::formatDate(isoText, format, localeCode);
    }
    Q_INVOKABLE QString getTimeDifference(const QDateTime &now, const QDateTime &since, bool withDays) const {
        return string_helper::getTimeDifference(now, since, withDays);
    }
    Q_INVOKABLE QColor colorFromHex(const QString &text) const { return string_helper::colorFromHex(text); }
    Q_INVOKABLE bool isDark(const QString &text) const { return string_helper::isDark(text); }
    Q_INVOKABLE bool isBackgroundDark(const QString &text) const { return string_helper::isBackgroundDark(text); }
    Q_INVOKABLE QString sanitizeUppercase(const QString &text) const { return string_helper::sanitizeUppercase(text); }
    Q_INVOKABLE QString lineBreaks(const QString &text) const { return string_helper::lineBreaks(text); }
    Q_INVOKABLE QColor productStatusColor(int status) const { return string_helper::productStatusColor(status); }
    Q_INVOKABLE int resetCode() const { return string_helper::resetCode(); }
};
