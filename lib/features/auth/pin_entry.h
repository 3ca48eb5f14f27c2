#pragma once
// The PIN step's keypad and boxes: what a digit, backspace or a physical key does, when the fourth digit
// hands the PIN to the sign-in, and when the boxes and keypad come back after a failed attempt.

#include <QObject>
#include <QQmlEngine>
#include <QString>

#include "app_export.h"

class APP_EXPORT PinEntry : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // The digits the boxes show; empty again once a PIN is complete.
    Q_PROPERTY(QString pin READ pin NOTIFY pinChanged)
    // Raised when a PIN was completed and handed to the sign-in; boxes and keypad are hidden meanwhile.
    Q_PROPERTY(bool resetPin READ resetPin NOTIFY resetPinChanged)
    // What the keypad holds.
    Q_PROPERTY(QString keypadText READ keypadText NOTIFY keypadTextChanged)
    // Whether a sign-in runs (AppViewModel.appIsLoading); its end brings boxes and keypad back.
    Q_PROPERTY(bool busy READ busy WRITE setBusy NOTIFY busyChanged)

public:
    static constexpr int pinLength = 4;
    enum BoxState { Empty, Filled, Current };
    Q_ENUM(BoxState)

    explicit PinEntry(QObject *parent = nullptr);

    QString pin() const { return m_pin; }
    bool resetPin() const { return m_resetPin; }
    QString keypadText() const { return m_keypadText; }
    bool busy() const { return m_busy; }
    void setBusy(bool busy);

    // A keypad key: "0" to "9" or "backspace". Keys do nothing while the keypad is hidden.
    Q_INVOKABLE void press(const QString &key);
    // A key of the physical keyboard (a Qt::Key): digits and backspace act as on the keypad; true when taken.
    Q_INVOKABLE bool handleKey(int key);
    // How the box at `index` is drawn for `digits` typed digits.
    Q_INVOKABLE static int boxState(int index, int digits);

signals:
    void pinChanged();
    void resetPinChanged();
    void keypadTextChanged();
    void busyChanged();
    // A complete PIN, to be signed in with.
    void completed(const QString &pin);

private:
    void onChanged(const QString &text);
    void setPin(const QString &pin);
    void setResetPin(bool value);
    void setKeypadText(const QString &text);

    QString m_pin{QLatin1String("")};
    bool m_resetPin = false;
    QString m_keypadText{QLatin1String("")};
    bool m_busy = false;
};

// PinEntry's box rule for the box parts, which hold no PinEntry: PinRules.boxState(index, digits).
class APP_EXPORT PinRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE int boxState(int index, int digits) const { return PinEntry::boxState(index, digits); }
};
