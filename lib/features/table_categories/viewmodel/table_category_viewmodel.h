#pragma once

#include <QObject>
#include <QQmlEngine>

#include "app_export.h"
#include "observable.h"
#include "service_locator.h"

class APP_EXPORT TableCategoryViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    LOCATOR_SINGLETON(TableCategoryViewModel)

    OBSERVABLE(bool, isServiceRequestLoading, setIsServiceRequestLoading, false)
    OBSERVABLE(bool, isSearching, setIsSearching, false)
    OBSERVABLE(bool, loadingTables, setLoadingTables, false)

public:
    explicit TableCategoryViewModel(QObject *parent = nullptr);
};
