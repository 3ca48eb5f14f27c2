// The locator holds the fifteen stores in their fixed order, each a single instance; the program registers
// its platform services in their fixed order.
#include <QtTest>

#include "app_viewmodel.h"
#include "auth_viewmodel.h"
#include "order_viewmodel.h"
#include "platform_registration.h"
#include "receipts_viewmodel.h"
#include "service_locator.h"
#include "setup.h"
#include "test_support.h"

class TestServiceLocator : public QObject {
    Q_OBJECT
private slots:
    void storesInOrder() {
        TestSupport::initApp();
        const std::vector<QString> expected = {
            "AppViewModel",        "AuthStateManager",  "TableCategoryViewModel", "ProductCategoryViewModel",
            "ProductViewModel",    "PaymentViewModel",  "DineInOrderState",       "TakeawayOrderState",
            "CartState",           "PaymentState",      "OrderAccessState",       "OrderViewModel",
            "OrderSettingsViewModel", "AuthViewModel",  "ReceiptsViewModel"};
        QCOMPARE(ServiceLocator::registrationOrder(), expected);
    }

    void sameInstanceEveryLookup() {
        TestSupport::initApp();
        setup(); // a second call registers nothing new
        QCOMPARE(ServiceLocator::registrationOrder().size(), size_t(15));
        QVERIFY(ServiceLocator::get<AppViewModel>() != nullptr);
        QCOMPARE(ServiceLocator::get<AppViewModel>(), ServiceLocator::get<AppViewModel>());
        QCOMPARE(ServiceLocator::get<OrderViewModel>(), ServiceLocator::get<OrderViewModel>());
        QCOMPARE(ServiceLocator::get<ReceiptsViewModel>(), ServiceLocator::get<ReceiptsViewModel>());
        QVERIFY(static_cast<QObject *>(ServiceLocator::get<AuthViewModel>()) !=
                static_cast<QObject *>(ServiceLocator::get<AppViewModel>()));
    }

    void platformServicesInOrder() {
        PlatformServices recording;
        registerPlatformServices(recording);
        const std::vector<QString> expected = {"connectivity",  "deviceInfo",      "secureKeyStore",
                                               "packageInfo",   "fileLocations",   "errorReporting",
                                               "preferenceStore", "wakeLock"};
        QCOMPARE(recording.registrationOrder(), expected);
        QVERIFY(!recording.deviceName().isEmpty());
        QVERIFY(!recording.versionText().isEmpty());
    }
};

QTEST_MAIN(TestServiceLocator)
#include "tst_service_locator.moc"
