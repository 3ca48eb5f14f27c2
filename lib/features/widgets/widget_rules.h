#pragma once
// The rules of the shared screen parts, so that QML only lays out: the simple keypad's key effects, a
// keypad key's label size and the width of a bottom sheet.

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariant>
#include <optional>

#include "app_export.h"

namespace widget_rules {

// The text after pressing `key` ("0".."9", "C" or "backspace") on a keypad that edits `value` up to
// `length` characters; nothing when the key changes nothing (a digit on a full text, an unknown key).
APP_EXPORT std::optional<QString> simpleNumPadKey(const QString &value, const QString &key, int length);

// Number keys shrink with their label: 22 less its length; other keys 22.
APP_EXPORT int numeralFontSize(const QString &label, bool isNumber);

// A sheet on a wide window (not narrow and over 800 wide) takes 70 % of it, never less than half;
// otherwise the whole width.
APP_EXPORT double bottomSheetWidth(double windowWidth, bool isMobile);

} // namespace widget_rules

class APP_EXPORT WidgetRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The new text, or undefined when the key changes nothing.
    Q_INVOKABLE QVariant simpleNumPadKey(const QString &value, const QString &key, int length) const;
    Q_INVOKABLE int numeralFontSize(const QString &label, bool isNumber) const {
        return widget_rules::numeralFontSize(label, isNumber);
    }
    Q_INVOKABLE double bottomSheetWidth(double windowWidth, bool isMobile) const {
        return widget_rules::bottomSheetWidth(windowWidth, isMobile);
    }
};
