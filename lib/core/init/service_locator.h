#pragma once
// One process-wide registry of store singletons keyed by type. Filled once, in a fixed order, by `setup`;
// a store is never replaced. The registry owns the stores: the application object's end destroys them, the
// last registered first, so that no store outlives the event loop it was made for.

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

    // Destroys every store, the last registered first, and empties the registry. Each store leaves the
    // registry before it is destroyed: a store that looks another up while it goes finds only those
    // registered before it. Runs as the application object is destroyed.
    static void destroyAll();

private:
    static void registerEntry(std::type_index type, const char *name, QObject *instance);
    static QObject *find(std::type_index type);
};
