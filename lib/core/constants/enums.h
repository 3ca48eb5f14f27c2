#pragma once
// Enumerations that several subsystems compare against; usable from QML as AuthSteps.login etc.
// Each value's text form is the enumeration's name, a point and the value's name ("AuthSteps.login").

#include <QObject>
#include <QQmlEngine>
#include <QString>

#include "app_export.h"

namespace AuthSteps {
Q_NAMESPACE_EXPORT(APP_EXPORT)
QML_ELEMENT
// The step of the start screen: preparing, asking for the server address, asking for the PIN.
enum Value { apiUrl, setApiUrl, login };
Q_ENUM_NS(Value)
APP_EXPORT QString toString(Value value);
} // namespace AuthSteps

namespace AuthMessages {
Q_NAMESPACE_EXPORT(APP_EXPORT)
QML_ELEMENT
enum Value { apiUrlValid, apiUrlNotValid, loginValid, loginWrongPin };
Q_ENUM_NS(Value)
APP_EXPORT QString toString(Value value);
} // namespace AuthMessages

namespace CardPaymentEnum {
Q_NAMESPACE_EXPORT(APP_EXPORT)
QML_ELEMENT
// The state of a card payment through a terminal.
enum Value { pending, success, failed, payManually, cancelled };
Q_ENUM_NS(Value)
APP_EXPORT QString toString(Value value);
} // namespace CardPaymentEnum
