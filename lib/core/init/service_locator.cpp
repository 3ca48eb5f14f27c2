#include "service_locator.h"

#include <QCoreApplication>

namespace {
struct Entry {
    std::type_index type;
    QString name;
    QObject *instance;
};

std::vector<Entry> &entries() {
    static std::vector<Entry> list;
    return list;
}
} // namespace

void ServiceLocator::registerEntry(std::type_index type, const char *name, QObject *instance) {
    Q_ASSERT_X(find(type) == nullptr, "ServiceLocator", "a store is registered once");
    // The QML engines are gone by then (they never outlive the application object), while the network
    // manager and the other process-wide singletons still live: a store's destruction may disconnect from them.
    if (entries().empty()) qAddPostRoutine(&ServiceLocator::destroyAll);
    entries().push_back({type, QString::fromLatin1(name), instance});
}

void ServiceLocator::destroyAll() {
    auto &list = entries();
    while (!list.empty()) {
        QObject *instance = list.back().instance;
        list.pop_back();
        delete instance;
    }
}

QObject *ServiceLocator::find(std::type_index type) {
    for (const auto &e : entries())
        if (e.type == type) return e.instance;
    return nullptr;
}

std::vector<QString> ServiceLocator::registrationOrder() {
    std::vector<QString> names;
    for (const auto &e : entries()) names.push_back(e.name);
    return names;
}
