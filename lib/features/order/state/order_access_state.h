#pragma once

#include <QObject>
#include <QQmlEngine>

#include "app_export.h"
#include "observable.h"
#include "service_locator.h"

class APP_EXPORT OrderAccessState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    LOCATOR_SINGLETON(OrderAccessState)

    OBSERVABLE(bool, accessDenied, setAccessDenied, false)
    OBSERVABLE(bool, needAccess, setNeedAccess, false)
    OBSERVABLE(bool, isRequestingAccess, setIsRequestingAccess, false)

public:
    explicit OrderAccessState(QObject *parent = nullptr);
};
