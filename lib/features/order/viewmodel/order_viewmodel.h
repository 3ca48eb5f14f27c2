#pragma once

#include <QObject>
#include <QQmlEngine>

#include "app_export.h"
#include "observable.h"
#include "service_locator.h"

class APP_EXPORT OrderViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    LOCATOR_SINGLETON(OrderViewModel)

    OBSERVABLE(QString, groupType, setGroupType, QString("-"))
    OBSERVABLE(int, orderTypeId, setOrderTypeId, 0)
    OBSERVABLE(bool, isLoading, setIsLoading, false)
    OBSERVABLE(bool, loadingOrder, setLoadingOrder, false)
    OBSERVABLE(bool, isCalculating, setIsCalculating, false)

public:
    explicit OrderViewModel(QObject *parent = nullptr);
};
