#pragma once
// The rules of the small order-action dialogs, for the screens and their tests.

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariant>

#include "app_export.h"

namespace order_dialogs {
// The number the persons dialog sends: a whole number above 0 (the field takes at most 3 digits); none
// for any other text, which leaves the dialog open.
APP_EXPORT std::optional<int> personsToSend(const QString &text);
} // namespace order_dialogs

class APP_EXPORT OrderDialogRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The number to send, or undefined.
    Q_INVOKABLE QVariant personsToSend(const QString &text) const {
        const auto n = order_dialogs::personsToSend(text);
        return n ? QVariant(*n) : QVariant();
    }
};
