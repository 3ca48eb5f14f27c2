// The companion states and order events, and the order store's values as a new store shows them.
#include <QSignalSpy>
#include <QtTest>

#include "cart_state.h"
#include "dine_in_order_state.h"
#include "order_access_state.h"
#include "order_events.h"
#include "order_viewmodel.h"
#include "takeaway_order_state.h"
#include "test_support.h"

// Drives the small state objects behind the order store and checks the values they hold, the
// events they put on the shared OrderEvents instance, and what the store reports as they change.
// Some tests build a state on the stack; the store tests take shared objects from ServiceLocator,
// where a value left by one test is seen by the next. Qt Test runs the slots in the order they are
// declared, so newOrderStore has to stay ahead of the tests that write to the shared objects, and
// those put their values back at the end.
class TestOrderStates : public QObject {
    Q_OBJECT

    static QStringList names(const QSignalSpy &spy) {
        QStringList out;
        // A spy entry is the argument list of one emission, and the event is its first argument.
        for (const auto &args : spy) out << args.at(0).value<OrderEvent>().name;
        return out;
    }

private slots:
    void initTestCase() {
        qRegisterMetaType<OrderEvent>();
        TestSupport::initApp();
    }

    // Events reach listeners after the action has returned, one per action.
    void cartEvents() {
        CartState cart;
        QSignalSpy events(&OrderEvents::instance(), &OrderEvents::cartEvents);
        cart.setSelectedCartItems(QStringLiteral("a"));
        cart.setSelectedCartItems(QStringLiteral("b"));
        QCOMPARE(cart.selectedCartItems(), (QStringList{"a", "b"}));
        // Selecting an id that is already selected takes it out again: {a, b} becomes {b}.
        cart.setSelectedCartItems(QStringLiteral("a"));
        QCOMPARE(cart.selectedCartItems(), QStringList{"b"});
        QCOMPARE(events.count(), 0); // not during the actions
        cart.emptySelectedCartItems();
        cart.clearCart(); // nothing left to clear: still an event
        // Five actions ran: three selections, one emptying, one clearing. QTRY_COMPARE runs the
        // event loop, which the deferred events need in order to arrive.
        QTRY_COMPARE(events.count(), 5);
        QCOMPARE(names(events), (QStringList{"CartSelectionChanged", "CartSelectionChanged", "CartSelectionChanged",
                                             "CartSelectionCleared", "CartCleared"}));
    }

    void clearCartResetsEverything() {
        CartState cart;
        cart.setSelectedCartItems(QStringLiteral("a"));
        cart.hideCartId(QStringLiteral("h"));
        // Hiding the same id twice stores it once.
        cart.hideCartId(QStringLiteral("h"));
        QCOMPARE(cart.cartIdsToHide(), QStringList{"h"});
        cart.setIsNavigate(true);
        cart.setProductToCopy(QStringLiteral("p"));
        QVERIFY(cart.hasSelectedItems());
        cart.clearCart();
        QVERIFY(cart.selectedCartItems().isEmpty());
        QVERIFY(cart.cartIdsToHide().isEmpty());
        QVERIFY(!cart.isNavigate());
        QVERIFY(cart.productToCopy().isNull());
        QVERIFY(!cart.hasSelectedItems());
    }

    void accessRequirement() {
        OrderAccessState access;
        QSignalSpy events(&OrderEvents::instance(), &OrderEvents::accessEvents);
        QVERIFY(access.canProceed());
        QVERIFY(!access.isAccessBlocked());

        access.setNeedAccess(true);
        access.setAccessType(QStringLiteral("removeItem"));
        QVERIFY(!access.canProceed());
        QVERIFY(access.isAccessBlocked());
        access.changeNeedAccess();
        QVERIFY(access.canProceed());
        QVERIFY(access.accessType().isNull());

        // Required again, because changeNeedAccess has already lifted the first requirement and
        // clearAccess needs something to clear.
        access.setNeedAccess(true);
        access.clearAccess();
        QVERIFY(access.canProceed());
        QVERIFY(!access.isAccessBlocked());
        // setNeedAccess ran twice and neither name appears twice, so that setter announces
        // nothing.
        QTRY_COMPARE(names(events), (QStringList{"AccessRequirementChanged", "AccessCleared"}));
    }

    void takeawayStateHidesTheCallNameForm() {
        TakeawayOrderState state;
        // Starts from true, so that the false checked below is the work of the call without an
        // argument.
        state.setShowOnHoldValue(true);
        state.setShowOnHold();
        QVERIFY(!state.showOnHold());
        QVERIFY(!state.isLoading());
        state.setLoadingOrder(true);
        QVERIFY(state.isLoading());
    }

    void newOrderStore() {
        auto *order = ServiceLocator::get<OrderViewModel>();
        QVERIFY(order->currentOrders().empty());
        QVERIFY(order->currentTakeawayOrders().empty());
        QVERIFY(order->orderProducts().empty());
        QCOMPARE(order->groupType(), QStringLiteral("-"));
        QVERIFY(!order->isLoading() && !order->loadingOrder() && !order->isCalculating());
        QVERIFY(order->activeOrderId().isNull());
        QVERIFY(!order->pendingOrder());
        QVERIFY(!order->navigateToEdit() && !order->isNavigate() && !order->accessDenied());
        QVERIFY(order->productToCopy().isNull() && order->tempToken().isNull());

        // The text is pinned at both ends and at one separator, so a field added before the first
        // or after the last one fails here.
        const QString text = order->toString();
        QVERIFY2(text.startsWith(QStringLiteral("productCategories: []")), qPrintable(text));
        QVERIFY(text.endsWith(QStringLiteral("totalTakeawayItems: 0\n    ")));
        QVERIFY(text.contains(QStringLiteral(",\ngroupType: -,\n")));
    }

    // The companion states show through the store's computed values.
    void computedValuesFollowTheStates() {
        auto *order = ServiceLocator::get<OrderViewModel>();
        auto *dineIn = ServiceLocator::get<DineInOrderState>();
        auto *cart = ServiceLocator::get<CartState>();
        QSignalSpy total(order, &OrderViewModel::totalTableItemsChanged);
        QSignalSpy selection(order, &OrderViewModel::selectedCartItemsChanged);
        dineIn->setTotalTableItems(6);
        cart->setSelectedCartItems(QStringLiteral("c-1"));
        QCOMPARE(order->totalTableItems(), 6);
        QCOMPARE(order->selectedCartItems(), QStringList{"c-1"});
        QCOMPARE(total.count(), 1);
        QCOMPARE(selection.count(), 1);
        // The states are shared, so the count and the selection are put back for the tests that
        // follow.
        dineIn->setTotalTableItems(0);
        cart->emptySelectedCartItems();
    }

    void inertActions() {
        auto *order = ServiceLocator::get<OrderViewModel>();
        // The whole text form serves as a snapshot: a change to a field it prints would show.
        const QString before = order->toString();
        order->setIsLoading(true);
        order->setGroupMode(QStringLiteral("plate"));
        QCOMPARE(order->toString(), before);
        order->setIsLoadingOrder(true);
        QVERIFY(order->loadingOrder());
        QVERIFY(!order->isLoading());
        order->setIsLoadingOrder(false);
    }
};

// The Q_OBJECT class lives in a .cpp file, so its moc output is included below; without it the
// meta-object would be undefined at link time.
QTEST_MAIN(TestOrderStates)
#include "tst_order_states.moc"
