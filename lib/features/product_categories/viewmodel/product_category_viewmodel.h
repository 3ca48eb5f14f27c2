#pragma once

#include <QObject>
#include <QQmlEngine>

#include "app_export.h"
#include "observable.h"
#include "service_locator.h"

class APP_EXPORT ProductCategoryViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    LOCATOR_SINGLETON(ProductCategoryViewModel)

    OBSERVABLE(bool, isLoading, setIsLoading, false)
    OBSERVABLE(bool, isLoadingCatalogue, setIsLoadingCatalogue, false)

public:
    explicit ProductCategoryViewModel(QObject *parent = nullptr);
};
