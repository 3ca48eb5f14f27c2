#include "setup.h"

#include <QQmlEngine>

#include "app_viewmodel.h"
#include "auth_state_manager.h"
#include "auth_viewmodel.h"
#include "cart_state.h"
#include "dine_in_order_state.h"
#include "order_access_state.h"
#include "order_events.h"
#include "order_settings_viewmodel.h"
#include "order_viewmodel.h"
#include "payment_state.h"
#include "payment_viewmodel.h"
#include "product_category_viewmodel.h"
#include "product_viewmodel.h"
#include "receipts_viewmodel.h"
#include "service_locator.h"
#include "table_category_viewmodel.h"
#include "takeaway_order_state.h"
#include "theme.h"

// The QML module's own type registration (generated); normally run at the first import of App.
void qml_register_types_App();

namespace {
template <typename T>
void registerStore() {
    auto *instance = new T();
    ServiceLocator::registerSingleton<T>(instance);
    // Qt 6.4 makes a QML singleton with the default constructor whenever there is one and never calls
    // create(): hand QML the locator's instance, so that screens and C++ share the one store.
    qmlRegisterSingletonType<T>("App", 1, 0, T::staticMetaObject.className(), [](QQmlEngine *, QJSEngine *) {
        T *store = ServiceLocator::get<T>();
        QJSEngine::setObjectOwnership(store, QJSEngine::CppOwnership);
        return store;
    });
}

void initializeDomainEventListeners() {
    auto *cart = ServiceLocator::get<CartState>();
    auto *payment = ServiceLocator::get<PaymentState>();
    auto &events = OrderEvents::instance();
    // The listeners ignore what they receive; the streams exist for the order domain to grow into.
    QObject::connect(&events, &OrderEvents::cartEvents, cart, [](const OrderEvent &) {});
    QObject::connect(&events, &OrderEvents::paymentEvents, payment, [](const OrderEvent &) {});
    QObject::connect(&events, &OrderEvents::accessEvents, cart, [](const OrderEvent &) {});
    QObject::connect(&events, &OrderEvents::orderEvents, payment, [](const OrderEvent &) {});
}
} // namespace

void setup() {
    if (ServiceLocator::isRegistered<AppViewModel>()) return;
    // The module's types first: a registration into App before its first import would stand for the whole
    // module and hide every other type.
    qml_register_types_App();
    registerStore<AppViewModel>();
    registerStore<AuthStateManager>();
    registerStore<TableCategoryViewModel>();
    registerStore<ProductCategoryViewModel>();
    registerStore<ProductViewModel>();
    registerStore<PaymentViewModel>();
    registerStore<DineInOrderState>();
    registerStore<TakeawayOrderState>();
    registerStore<CartState>();
    registerStore<PaymentState>();
    registerStore<OrderAccessState>();
    registerStore<OrderViewModel>();
    registerStore<OrderSettingsViewModel>();
    registerStore<AuthViewModel>();
    registerStore<ReceiptsViewModel>();
    initializeDomainEventListeners();
    // Core hears from the features only through what it owns: the request function's failure sink and the
    // theme's dark flag.
    RequestFailureSink::setCurrent(ServiceLocator::get<AuthViewModel>());
    Theme::instance()->follow(ServiceLocator::get<AppViewModel>());
}
