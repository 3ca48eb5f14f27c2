#pragma once

#include <QObject>
#include <QQmlEngine>

#include "app_export.h"
#include "observable.h"
#include "service_locator.h"

class APP_EXPORT ReceiptsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    LOCATOR_SINGLETON(ReceiptsViewModel)

    OBSERVABLE(bool, isLoading, setIsLoading, false)
    OBSERVABLE(bool, isLoadingReceipt, setIsLoadingReceipt, false)
    OBSERVABLE(bool, shouldRefesh, setShouldRefesh, false)

public:
    explicit ReceiptsViewModel(QObject *parent = nullptr);
};
