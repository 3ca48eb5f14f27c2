#pragma once

#include <QObject>
#include <QQmlEngine>

#include "app_export.h"
#include "observable.h"
#include "service_locator.h"

class APP_EXPORT DineInOrderState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    LOCATOR_SINGLETON(DineInOrderState)

    OBSERVABLE(int, totalTableItems, setTotalTableItems, 0)
    OBSERVABLE(bool, isSelectMode, setIsSelectMode, false)
    OBSERVABLE(bool, isGroupMode, setIsGroupMode, false)
    OBSERVABLE(bool, isCalculating, setIsCalculating, false)
    OBSERVABLE(QString, groupType, setGroupType, QString("-"))

public:
    explicit DineInOrderState(QObject *parent = nullptr);
};
