#pragma once
// Enumerations that several subsystems compare against. Each value's text form is the enumeration's name, a
// point and the value's name ("AuthSteps.login").
//
// QML reaches enum values on a type only by names that start in upper case, so QML sees each enumeration
// as a singleton of the same name whose constant properties carry the values: AuthSteps.login.

#include <QObject>
#include <QQmlEngine>
#include <QString>

#include "app_export.h"

namespace AuthSteps {
Q_NAMESPACE_EXPORT(APP_EXPORT)
// The step of the start screen: preparing, asking for the server address, asking for the PIN.
enum Value { apiUrl, setApiUrl, login };
Q_ENUM_NS(Value)
APP_EXPORT QString toString(Value value);
} // namespace AuthSteps

class APP_EXPORT AuthStepsValues : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(AuthSteps)
    QML_SINGLETON
    Q_PROPERTY(int apiUrl READ apiUrl CONSTANT)
    Q_PROPERTY(int setApiUrl READ setApiUrl CONSTANT)
    Q_PROPERTY(int login READ login CONSTANT)

public:
    using QObject::QObject;
    int apiUrl() const { return AuthSteps::apiUrl; }
    int setApiUrl() const { return AuthSteps::setApiUrl; }
    int login() const { return AuthSteps::login; }
};

namespace AuthMessages {
Q_NAMESPACE_EXPORT(APP_EXPORT)
// The message of the start screen's current step.
enum Value { apiUrlValid, apiUrlNotValid, loginValid, loginWrongPin };
Q_ENUM_NS(Value)
APP_EXPORT QString toString(Value value);
} // namespace AuthMessages

class APP_EXPORT AuthMessagesValues : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(AuthMessages)
    QML_SINGLETON
    Q_PROPERTY(int apiUrlValid READ apiUrlValid CONSTANT)
    Q_PROPERTY(int apiUrlNotValid READ apiUrlNotValid CONSTANT)
    Q_PROPERTY(int loginValid READ loginValid CONSTANT)
    Q_PROPERTY(int loginWrongPin READ loginWrongPin CONSTANT)

public:
    using QObject::QObject;
    int apiUrlValid() const { return AuthMessages::apiUrlValid; }
    int apiUrlNotValid() const { return AuthMessages::apiUrlNotValid; }
    int loginValid() const { return AuthMessages::loginValid; }
    int loginWrongPin() const { return AuthMessages::loginWrongPin; }
};

namespace CardPaymentEnum {
Q_NAMESPACE_EXPORT(APP_EXPORT)
// The state of a card payment through a terminal.
enum Value { pending, success, failed, payManually, cancelled };
Q_ENUM_NS(Value)
APP_EXPORT QString toString(Value value);
} // namespace CardPaymentEnum

class APP_EXPORT CardPaymentEnumValues : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(CardPaymentEnum)
    QML_SINGLETON
    Q_PROPERTY(int pending READ pending CONSTANT)
    Q_PROPERTY(int success READ success CONSTANT)
    Q_PROPERTY(int failed READ failed CONSTANT)
    Q_PROPERTY(int payManually READ payManually CONSTANT)
    Q_PROPERTY(int cancelled READ cancelled CONSTANT)

public:
    using QObject::QObject;
    int pending() const { return CardPaymentEnum::pending; }
    int success() const { return CardPaymentEnum::success; }
    int failed() const { return CardPaymentEnum::failed; }
    int payManually() const { return CardPaymentEnum::payManually; }
    int cancelled() const { return CardPaymentEnum::cancelled; }
};
