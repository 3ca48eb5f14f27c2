#pragma once
// What the keys of the amount keypad do to a text of cents, and what its three quick keys are. The keypad
// holds no amount: its owner passes the text in and stores what comes back. QML reads it as the singleton
// `AmountKeypad`.

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariantList>
#include <optional>

#include "app_export.h"

struct APP_EXPORT NumPadOptions {
    double total = 0;      // euros, for the total key
    bool isTip = false;    // the quick keys give fixed tips
    bool isDisabled = false;
    bool allowChange = true;
    bool hideTotal = false;
};

// One quick key of the fourth column.
struct APP_EXPORT QuickKey {
    enum Kind { Preset, Total, Blank, Disabled };
    Kind kind = Disabled;
    QString label;
    QString value; // the text a Preset key sets
};

class APP_EXPORT AmountKeypad : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Significant digits a digit key may bring the text to (leading zeros do not count): 9,999,999.99 € at
    // most, far above any till amount and far below what whole cents in 64 bits can hold.
    static constexpr int kMaxDigits = 9;

    // key: "0".."9", "00", "C", "back", or "quick1".."quick3". Nothing when the key changes nothing, also
    // when a digit key would pass kMaxDigits.
    static std::optional<QString> press(const QString &text, const QString &key, const NumPadOptions &options);
    static QString pressNumber(const QString &text, const QString &digits);
    static QString backspace(const QString &text);
    static int significantDigits(const QString &text);
    // total × 100 in its shortest decimal form, always with a point: 12.5 gives "1250.0".
    static QString totalKeyText(double total);
    static QuickKey quickKey(int row, const NumPadOptions &options);

    // The new text, or undefined when nothing changes.
    Q_INVOKABLE static QVariant pressKey(const QString &text, const QString &key, double total, bool isTip,
                                         bool isDisabled, bool allowChange, bool hideTotal);
    // {kind: "preset"|"total"|"blank"|"disabled", label} for rows 1 to 3.
    Q_INVOKABLE static QVariantMap quickKeyInfo(int row, double total, bool isTip, bool allowChange, bool hideTotal);
};
