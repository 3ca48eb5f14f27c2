/*
 * Collects digits into a PIN and blocks input while it is being checked. Keypad and physical keys
 * meet in press, which updates the keypad text, then the boxes, and emits the finished PIN last.
 * The fourth digit raises m_resetPin, and the end of the busy phase lowers it.
 */
#include "pin_entry.h"

PinEntry::PinEntry(QObject *parent) : QObject(parent) {}

void PinEntry::setBusy(bool busy) {
    // Only a change from true to false brings the input back, so busy must have been true during
    // the attempt.
    if (m_busy == busy) return;
    m_busy = busy;
    emit busyChanged();
    // The attempt has ended. On success the start screen removes this view; on failure the boxes come
    // back empty with a fresh keypad.
    if (!busy && m_resetPin) {
        setKeypadText(QLatin1String(""));
        setPin(QLatin1String(""));
        setResetPin(false);
    }
}

void PinEntry::press(const QString &key) {
    if (m_resetPin) return;
    QString text = m_keypadText;
    // isDigit also accepts digits of other scripts; the bound of 128 keeps "0" to "9".
    if (key == QLatin1String("backspace")) {
        if (!text.isEmpty()) text.chop(1);
    } else if (key.size() == 1 && key.at(0).isDigit() && key.at(0).unicode() < 128) {
        if (text.size() < pinLength) text += key;
    } else {
        return;
    }
    setKeypadText(text);
    onChanged(text);
    // The fourth digit completes the PIN; boxes and keypad are already hidden.
    if (text.size() == pinLength) emit completed(text);
}

bool PinEntry::handleKey(int key) {
    if (key == Qt::Key_Backspace) {
        press(QStringLiteral("backspace"));
        return true;
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        press(QString(QChar('0' + (key - Qt::Key_0))));
        return true;
    }
    return false;
}

int PinEntry::boxState(int index, int digits) {
    // With 2 digits, boxes 0 and 1 are Filled, 2 is Current and 3 is Empty.
    if (index < digits) return Filled;
    if (index == digits) return Current;
    return Empty;
}

void PinEntry::onChanged(const QString &text) {
    if (text.size() == pinLength) {
        // The boxes empty here, while the keypad text keeps its four digits until setBusy clears
        // it.
        setResetPin(true);
        setPin(QLatin1String(""));
    } else {
        setResetPin(false);
        setPin(text);
    }
}

void PinEntry::setPin(const QString &pin) {
    if (m_pin == pin) return;
    m_pin = pin;
    emit pinChanged();
}

void PinEntry::setResetPin(bool value) {
    if (m_resetPin == value) return;
    m_resetPin = value;
    emit resetPinChanged();
}

void PinEntry::setKeypadText(const QString &text) {
    if (m_keypadText == text) return;
    m_keypadText = text;
    emit keypadTextChanged();
}
