#pragma once
// One process-wide registry of store singletons keyed by type. Filled once, in a fixed order, by `setup`;
// a store is never replaced or destroyed.

#include <QObject>
#include <QString>
#include <memory>
#include <typeindex>
#include <vector>

#include "app_export.h"

class APP_EXPORT ServiceLocator {
public:
    template <typename T>
    static void registerSingleton(T *instance) {
        registerEntry(std::type_index(typeid(T)), T::staticMetaObject.className(), instance);
    }

    template <typename T>
    static T *get() {
        return static_cast<T *>(find(std::type_index(typeid(T))));
    }

    template <typename T>
    static bool isRegistered() { return find(std::type_index(typeid(T))) != nullptr; }

    // Class names in registration order.
    static std::vector<QString> registrationOrder();

private:
    static void registerEntry(std::type_index type, const char *name, QObject *instance);
    static QObject *find(std::type_index type);
};
