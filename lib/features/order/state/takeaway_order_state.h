#pragma once

#include <QObject>
#include <QQmlEngine>

#include "app_export.h"
#include "observable.h"
#include "service_locator.h"

class APP_EXPORT TakeawayOrderState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    LOCATOR_SINGLETON(TakeawayOrderState)

    OBSERVABLE(int, totalTakeawayItems, setTotalTakeawayItems, 0)
    OBSERVABLE(int, updateCounter, setUpdateCounter, 0)
    OBSERVABLE(bool, isLoadingOrder, setIsLoadingOrder, false)
    OBSERVABLE(bool, loadingOrder, setLoadingOrder, false)
    OBSERVABLE(bool, showOnHold, setShowOnHold, false)

public:
    explicit TakeawayOrderState(QObject *parent = nullptr);
};
