// The end of a takeaway order's life against the local test server: destroyed and abandoned with their
// exact bodies, accepted and refused; an order without id abandoned here only; the held list loaded,
// split into its tabs and a card taken back in place of the current order.
#include <QAbstractItemModelTester>

#include "lang.h"
#include "onhold_list_panel.h"
#include "takeaway_order_facts.h"

#include "../order/order_fixture.h"

using namespace OrderFixture;

namespace {
TakeawayOrderState *takeawayState() { return ServiceLocator::get<TakeawayOrderState>(); }

// Builds an order with one line of quantity 2, the same count makeCurrent() sets. A null callName
// leaves the takeaway part out altogether; an empty but non-null string would still create it.
OrderModelPtr makeOrder(std::optional<QString> id, const QString &callName, std::optional<double> paid = std::nullopt) {
    auto o = std::make_shared<OrderModel>();
    o->id = std::move(id);
    o->orderOrigin = 1;
    o->orderStatus = 1;
    if (!callName.isNull()) o->takeAwayData = TakeAwayDataModel{.onHold = true, .orderNumber = 1009, .callName = callName};
    o->totalPrice = 5.0;
    o->paidAmount = paid;
    auto line = std::make_shared<OrderProductModel>();
    line->id = QStringLiteral("line-1");
    line->cartId = QStringLiteral("c-1");
    line->productId = QStringLiteral("p-water");
    line->orderProductStatus = 1;
    line->quantity = 2;
    o->orderProducts = std::vector<OrderProductModelPtr>{line};
    return o;
}

// The answers to destroy and abandon, by name: only "true" says that the server did it.
ScriptedReply endReply(const QString &kind) {
    if (kind == "true") return ScriptedReply::json(true);
    if (kind == "true as text") return ScriptedReply::text("true");
    if (kind == "false") return ScriptedReply::json(false);
    if (kind == "null") return ScriptedReply::json(nullptr);
    if (kind == "object") return ScriptedReply::json({{"Id", ""}});
    if (kind == "empty 200") return ScriptedReply::text(QByteArray(), 200, "application/json");
    if (kind == "no content") return ScriptedReply::empty();
    if (kind == "cut") return ScriptedReply::cut(200, "true", 2);
    if (kind == "400") return ScriptedReply::json({{"ErrorCode", "Refused"}}, 400);
    // "500" has no branch of its own and ends here, as does any name not listed above, so a
    // misspelt row name acts as a server error.
    return ScriptedReply::json({{"ErrorCode", "Refused"}}, 500);
}

// The call name decides the tab the entry lands in, and the price of 4.5 is what the recall test
// later expects to find unchanged.
json heldJson(const char *id, const char *callName) {
    return {{"Id", id}, {"OrderOrigin", 1}, {"OrderStatus", 1}, {"TotalPrice", 4.5},
            {"TakeAwayData", {{"OnHold", true}, {"OrderNumber", 1001}, {"CallName", callName}}}};
}
} // namespace

// Each test starts from init(), which resets the fixture, opens page 20 and scripts both ending
// calls. The tests then act through the stores or the page objects and compare four things: the
// requests recorded by the server, the current order, the page and the notices collected from
// AppViewModel.
class TestTakeawayLifecycle : public QObject {
    Q_OBJECT

    OrderBackend backend;
    // Read when a request arrives, not when the reply is registered, so a test can change it after
    // init() has run.
    QString endKind = QStringLiteral("true"); // the answer to destroy and abandon
    std::vector<SnackMessageModel> notices;

    // Gives the first current takeaway order, or nullptr when there is none.
    OrderModelPtr current() const {
        return order()->currentTakeawayOrders().empty() ? nullptr : order()->currentTakeawayOrders().front();
    }

    // The item count is set by hand to 2, so a later 0 shows that the store reset it and a later 2
    // that it was left alone.
    void makeCurrent(const OrderModelPtr &o) {
        order()->setCurrentTakeawayOrdersValue({o});
        takeawayState()->setTotalTakeawayItems(2);
    }

    // Waits until all three busy flags are down, then 20 ms more for events still queued. A
    // timeout in QTRY_VERIFY returns only from this helper, so the calling test goes on.
    void settle() {
        QTRY_VERIFY(!order()->isLoading() && !order()->loadingOrder() && !order()->isCalculating());
        QTest::qWait(20);
    }

private slots:
    void initTestCase() {
        TestSupport::initApp();
        QVERIFY(backend.server.start() != 0);
        // Connected once for the whole run, so each notice is stored once; a change to no message
        // is skipped.
        connect(app(), &AppViewModel::snackMessageChanged, this, [this] {
            if (app()->snackMessage()) notices.push_back(*app()->snackMessage());
        });
    }

    // QtTest calls this before every test and also before every data row, so no row sees the
    // requests or notices of another.
    void init() {
        reset(backend);
        app()->setModeValue(QStringLiteral("Takeaway"));
        endKind = QStringLiteral("true");
        const auto reply = [this](const RecordedRequest &) { return endReply(endKind); };
        backend.server.on("POST", "Destroy/Order", reply);
        backend.server.on("POST", "Takeaway/CancelOnHoldTakeAwayOrders", reply);
        // Page 20 is the starting point, so that a move to page 1 can be told from staying.
        // Requests and notices are cleared afterwards, because opening the page may cause some
        // itself.
        TestSupport::await(app()->setSelectedIndex(20));
        backend.server.clearRequests();
        notices.clear();
    }

    // Destroy and abandon, saved or not, accepted or refused: what is sent, what is left, what is said.
    void endOfTheOrder_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("path");    // "" when nothing is sent
        QTest::addColumn<QByteArray>("body"); // empty: the order as it stands
        QTest::addColumn<bool>("gone");
        QTest::addColumn<int>("page");
        // Abandoning sends a JSON array of ids, here with the one id, while destroying sends the
        // whole order.
        const QByteArray ids(R"(["tk-9"])");
        QTest::newRow("destroy a held order") << "destroy" << true << "true" << "Destroy/Order" << QByteArray() << true << 1;
        QTest::newRow("destroy a new order") << "destroy" << false << "true" << "Destroy/Order" << QByteArray() << true << 1;
        QTest::newRow("destroy answered true as text")
            << "destroy" << true << "true as text" << "Destroy/Order" << QByteArray() << true << 1;
        QTest::newRow("abandon a held order") << "abandon" << true << "true" << "Takeaway/CancelOnHoldTakeAwayOrders"
                                              << ids << true << 1;
        // With no id there is nothing to send: the path is empty, the order still goes, and the
        // page remains 20.
        QTest::newRow("abandon without id: dropped here, page stays")
            << "abandon" << false << "true" << "" << QByteArray() << true << 20;
        // Anything but "true" keeps the order, says so, and still goes to the catalogue.
        for (const char *reply : {"500", "false", "null", "object", "empty 200", "no content", "cut"})
            QTest::addRow("destroy answered %s", reply) << "destroy" << true << reply << "Destroy/Order" << QByteArray()
                                                        << false << 1;
        // For these rows the order must stay current and one error notice must appear, even though
        // the page still changes to 1.
        for (const char *reply : {"400", "false", "null", "object", "empty 200", "cut"})
            QTest::addRow("abandon answered %s", reply) << "abandon" << true << reply
                                                        << "Takeaway/CancelOnHoldTakeAwayOrders" << ids << false << 1;
    }

    void endOfTheOrder() {
        QFETCH(QString, action);
        QFETCH(bool, saved);
        QFETCH(QString, reply);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(bool, gone);
        QFETCH(int, page);
        endKind = reply;
        // A saved order has an id and a call name; an unsaved one gets a null QString and so has
        // no takeaway part either.
        const auto o = makeOrder(saved ? std::optional(QStringLiteral("tk-9")) : std::nullopt,
                                 saved ? QStringLiteral("Nikos") : QString());
        // Taken before the action runs, so the expected body is the order as it was and not as the
        // action may have left it.
        const QByteArray asItStands = QByteArray::fromStdString(o->toJson().dump());
        makeCurrent(o);

        TakeawayOrderFacts facts; // the information page's buttons
        if (action == "destroy") facts.destroyOrder();
        else facts.abandonOrder();
        // In the row that stays on page 20 this holds at once, so there the waiting is done by
        // settle().
        QTRY_COMPARE(app()->selectedIndex(), page);
        settle();

        // An empty path stands for "nothing sent", so the server is not asked about it and the
        // expected count is 0.
        const auto sent = path.isEmpty() ? std::vector<RecordedRequest>{} : backend.requestsTo(path);
        QCOMPARE(sent.size(), size_t(path.isEmpty() ? 0 : 1));
        // An empty body in the row means the serialized order is expected; abandon rows carry
        // their own, ["tk-9"].
        if (!path.isEmpty()) QCOMPARE(sent[0].body, body.isEmpty() ? asItStands : body);
        // Adds up both endpoints, so a request to the wrong one fails the row even if the right
        // one was also called.
        QCOMPARE(backend.requestsTo("Destroy/Order").size() + backend.requestsTo("Takeaway/CancelOnHoldTakeAwayOrders").size(),
                 size_t(path.isEmpty() ? 0 : 1));

        QCOMPARE(current() == nullptr, gone);
        // Compares pointers: a refused order must be the very same object, not an equal copy.
        if (!gone) QCOMPARE(current(), o);
        // A server that took the order away resets the count; dropping it here only keeps it.
        QCOMPARE(order()->totalTakeawayItems(), gone && !path.isEmpty() ? 0 : 2);
        // Refused means something was sent and the order is still here. An order dropped without a
        // request is not a refusal and brings no notice.
        const bool refused = !path.isEmpty() && !gone;
        QCOMPARE(notices.size(), size_t(refused ? 1 : 0));
        if (refused) {
            QCOMPARE(notices.back().message, Lang::instance().error_action());
            QCOMPARE(notices.back().type, QStringLiteral("error"));
            QCOMPARE(notices.back().duration, 4000);
        }
        // settle() waited for these flags to fall; this checks that they are still down after its
        // extra 20 ms.
        QVERIFY(!order()->isLoading() && !order()->loadingOrder() && !order()->isCalculating());
    }

    // With no current order the two calls still end on page 1, having started from 20, unlike
    // abandoning an order without id, which keeps the page.
    void endWithoutAnOrderSendsNothing() {
        TestSupport::await(order()->destroyTakeawayOrder());
        TestSupport::await(order()->abandonTakeawayOrder());
        QCOMPARE(backend.requestsTo("Destroy/Order").size() + backend.requestsTo("Takeaway/CancelOnHoldTakeAwayOrders").size(),
                 size_t(0));
        QCOMPARE(app()->selectedIndex(), 1);
        QVERIFY(notices.empty());
    }

    // The held list: split by call name in the server's order (a failed listing: tst_onhold_list).
    void listingAndTabs() {
        backend.server.on("GET", "Takeaway/GetAllOnHoldTakeAwayOrders",
                          ScriptedReply::json(json::array({heldJson("a", "Nikos"), heldJson("b", "PENDING"),
                                                           heldJson("c", "pending"), {{"Id", "d"}, {"OrderStatus", 1}},
                                                           heldJson("e", "PENDING")})));
        // The panel and its model testers exist before the list is loaded, so the testers watch
        // the rows arrive and not just the finished models.
        OnholdListPanel panel;
        QAbstractItemModelTester heldTester(panel.held(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester pendingTester(panel.pending(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        TestSupport::await(order()->getOnHoldTakeAwayOrders());
        QVERIFY(!order()->isLoading() && !order()->loadingOrder());
        const auto ids = [](OnholdTileListModel *m) {
            QStringList out;
            for (int row = 0; row < m->count(); ++row) out << m->orderAt(row)->id.value_or("?");
            return out;
        };
        // Only the exact text "PENDING" goes to the other tab: "c" with lower-case "pending" and
        // "d" with no call name both stay among the held ones.
        QCOMPARE(ids(panel.held()), QStringList({"a", "c", "d"}));
        QCOMPARE(ids(panel.pending()), QStringList({"b", "e"}));
        // The order without a takeaway part still gets a card, with "-" for what it lacks.
        QCOMPARE(panel.held()->data(panel.held()->index(2), OnholdTileListModel::NumberRole).toString(), QStringLiteral("#-"));
        QCOMPARE(panel.held()->data(panel.held()->index(2), OnholdTileListModel::StartRole).toString(), QStringLiteral("-"));
        // The missing call name is a null value in the model, not the "-" used for the number and
        // the start.
        QVERIFY(panel.held()->data(panel.held()->index(2), OnholdTileListModel::CallNameRole).isNull());

    }

    // A card taken back replaces the current order without asking; neither order goes anywhere.
    void recallReplacesTheCurrentOrder() {
        backend.server.on("GET", "Takeaway/GetAllOnHoldTakeAwayOrders",
                          ScriptedReply::json(json::array({heldJson("a", "Nikos"), heldJson("b", "PENDING")})));
        TestSupport::await(order()->getOnHoldTakeAwayOrders());
        // The order to be replaced has no id, so losing it without a request means it exists
        // nowhere on the server.
        const auto replaced = makeOrder(std::nullopt, QString());
        makeCurrent(replaced);
        // Forgets the listing request, so the count of 0 below covers the recall alone.
        backend.server.clearRequests();

        OnholdListPanel panel;
        // true picks the pending tab. Its row 0 is "b", which is entry 1 in the full list of held
        // orders, so the row must be mapped through the tab and not used as an index into that
        // list.
        panel.recall(true, 0);
        QVERIFY(!current()); // emptied at once, the chosen order follows
        QTRY_VERIFY(current());
        settle();
        // The current order is the same object as the one in the held list, not a copy.
        QCOMPARE(current(), order()->onHoldOrders()[1]);
        QCOMPARE(current()->id, std::optional<QString>(QStringLiteral("b")));
        QCOMPARE(current()->totalPrice, std::optional<double>(4.5)); // not priced again
        QCOMPARE(backend.server.requests().size(), size_t(0));
        // Exactly one order remains, so the recalled one took the place of the old one and was not
        // added beside it.
        QCOMPARE(order()->currentTakeawayOrders().size(), size_t(1));
    }
};

QTEST_MAIN(TestTakeawayLifecycle)
#include "tst_takeaway_lifecycle.moc"
