// The locator holds the fifteen stores in their fixed order, each a single instance, and destroys them the
// last first; the program registers its platform services in their fixed order.
#include <QtTest>

#include "app_viewmodel.h"
#include "auth_viewmodel.h"
#include "order_viewmodel.h"
#include "platform_registration.h"
#include "receipts_viewmodel.h"
#include "service_locator.h"
#include "setup.h"
#include "test_support.h"

// Two stores a test registers after the fifteen.
class EarlierProbe : public QObject {
    Q_OBJECT
};
// A type of its own, because the locator finds an instance by its type.
class LaterProbe : public QObject {
    Q_OBJECT
};

// The tests share the process-wide locator, and QtTest runs them in the order they are declared.
// Those that need stores call initApp() themselves, so each can also be run alone.
class TestServiceLocator : public QObject {
    Q_OBJECT
private slots:
    void storesInOrder() {
        TestSupport::initApp();
        // The order carries meaning because destruction runs through it backwards: a store can
        // still look up those registered before it while it is being destroyed. AppViewModel, the
        // first here, is the last to go.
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
        // Checked first, since two failed lookups would both give null and compare equal below.
        QVERIFY(ServiceLocator::get<AppViewModel>() != nullptr);
        QCOMPARE(ServiceLocator::get<AppViewModel>(), ServiceLocator::get<AppViewModel>());
        QCOMPARE(ServiceLocator::get<OrderViewModel>(), ServiceLocator::get<OrderViewModel>());
        QCOMPARE(ServiceLocator::get<ReceiptsViewModel>(), ServiceLocator::get<ReceiptsViewModel>());
        // The casts give both pointers a common type. Two different store types must not lead to
        // one object.
        QVERIFY(static_cast<QObject *>(ServiceLocator::get<AuthViewModel>()) !=
                static_cast<QObject *>(ServiceLocator::get<AppViewModel>()));
    }

    void platformServicesInOrder() {
        // A local registry, so the names and their order are read from this one call alone.
        PlatformServices recording;
        registerPlatformServices(recording);
        const std::vector<QString> expected = {"connectivity",  "deviceInfo",      "secureKeyStore",
                                               "packageInfo",   "fileLocations",   "errorReporting",
                                               "preferenceStore", "wakeLock"};
        QCOMPARE(recording.registrationOrder(), expected);
        // These texts depend on the machine and the build, so only their presence is checked.
        QVERIFY(!recording.deviceName().isEmpty());
        QVERIFY(!recording.versionText().isEmpty());
    }

    // Last, as it leaves the process without stores: what the application object's end does.
    void destroyedLastFirst() {
        TestSupport::initApp();
        ServiceLocator::registerSingleton<EarlierProbe>(new EarlierProbe);
        ServiceLocator::registerSingleton<LaterProbe>(new LaterProbe);
        QStringList gone;
        // Each flag starts at the opposite of what is expected, so a handler that never ran fails
        // the checks at the end.
        bool laterFindsEarlier = false, laterFindsItself = true, earlierFindsLater = true;
        // The signal comes from the QObject destructor, while the object is going away. By then
        // the locator must no longer hand out LaterProbe, but must still find EarlierProbe.
        connect(ServiceLocator::get<LaterProbe>(), &QObject::destroyed, this, [&] {
            gone << "LaterProbe";
            laterFindsEarlier = ServiceLocator::get<EarlierProbe>() != nullptr;
            laterFindsItself = ServiceLocator::get<LaterProbe>() != nullptr;
        });
        connect(ServiceLocator::get<EarlierProbe>(), &QObject::destroyed, this, [&] {
            gone << "EarlierProbe";
            earlierFindsLater = ServiceLocator::get<LaterProbe>() != nullptr;
        });
        connect(ServiceLocator::get<OrderViewModel>(), &QObject::destroyed, this, [&] { gone << "OrderViewModel"; });
        connect(ServiceLocator::get<AppViewModel>(), &QObject::destroyed, this, [&] { gone << "AppViewModel"; });

        // The result is compared right after this call, so the stores have to be deleted within
        // it; a deletion left to the event loop would come too late. The handlers also write to
        // locals of this test.
        ServiceLocator::destroyAll();
        QCOMPARE(gone, QStringList({"LaterProbe", "EarlierProbe", "OrderViewModel", "AppViewModel"}));
        QVERIFY(laterFindsEarlier);
        QVERIFY(!laterFindsItself);
        QVERIFY(!earlierFindsLater);
        QVERIFY(ServiceLocator::registrationOrder().empty());
        // After the end a lookup gives null and does not create the store anew.
        QVERIFY(ServiceLocator::get<AppViewModel>() == nullptr);
    }
};

QTEST_MAIN(TestServiceLocator)
#include "tst_service_locator.moc"
