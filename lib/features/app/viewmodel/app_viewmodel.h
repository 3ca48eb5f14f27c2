#pragma once

#include <QObject>
#include <QQmlEngine>

#include "app_export.h"
#include "observable.h"
#include "service_locator.h"

class APP_EXPORT AppViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    LOCATOR_SINGLETON(AppViewModel)

    OBSERVABLE(bool, isMobile, setIsMobile, false)
    OBSERVABLE(bool, isDark, setIsDark, false)
    OBSERVABLE(int, selectedIndex, setSelectedIndexValue, 0)
    OBSERVABLE(QString, mode, setModeValue, QString("dineIn"))

public:
    explicit AppViewModel(QObject *parent = nullptr);
};
