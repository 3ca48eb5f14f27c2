// The held-orders list against the local test server when the listing fails: every kind of failure ends the
// load, says so and keeps the cards shown; entries no order can be made of are left out.
#include <QAbstractItemModelTester>

#include "onhold_list_panel.h"

#include "../../order/order_fixture.h"

using namespace OrderFixture;

namespace {
const QString kPath = QStringLiteral("Takeaway/GetAllOnHoldTakeAwayOrders");

json heldJson(const char *id, const char *callName) {
    return {{"Id", id}, {"OrderOrigin", 1}, {"OrderStatus", 1}, {"TotalPrice", 4.5},
            {"TakeAwayData", {{"OnHold", true}, {"OrderNumber", 1001}, {"CallName", callName}}}};
}

QStringList ids(OnholdTileListModel *m) {
    QStringList out;
    for (int row = 0; row < m->count(); ++row) out << m->orderAt(row)->id.value_or("?");
    return out;
}
} // namespace

class TestOnholdList : public QObject {
    Q_OBJECT

    OrderBackend backend;

private slots:
    void initTestCase() {
        TestSupport::initApp();
        QVERIFY(backend.server.start() != 0);
    }

    void init() {
        reset(backend);
        app()->setModeValue(QStringLiteral("Takeaway"));
        app()->setSnackMessage(SnackMessageModel{});
    }

    void failureKeepsTheCards_data() {
        QTest::addColumn<QString>("failure");
        for (const QString &name : TestSupport::failureNames()) QTest::newRow(qPrintable(name)) << name;
        QTest::newRow("not a list") << QStringLiteral("object");
    }
    void failureKeepsTheCards() {
        QFETCH(QString, failure);
        backend.server.on("GET", kPath, ScriptedReply::json(json::array({heldJson("a", "Nikos"), heldJson("b", "PENDING")})));
        OnholdListPanel panel;
        QAbstractItemModelTester tester(panel.held(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        TestSupport::await(order()->getOnHoldTakeAwayOrders());
        QCOMPARE(ids(panel.held()), QStringList{"a"});
        QCOMPARE(TestSupport::noticeText().section('|', 0, 0), QString());

        backend.server.on("GET", kPath,
                          failure == QLatin1String("object") ? ScriptedReply::json({{"Id", "a"}})
                                                             : TestSupport::failedReply(failure));
        backend.server.clearRequests();
        // Reopening the list is the way to ask again: it ends, whatever came back.
        TestSupport::await(order()->getOnHoldTakeAwayOrders());
        QVERIFY(backend.server.count(kPath) >= 1); // a dropped connection is tried again once by the network layer
        QCOMPARE(backend.server.lastRequest(kPath)->method, QStringLiteral("GET"));
        QVERIFY(!order()->isLoading());
        QVERIFY(!order()->loadingOrder());
        QVERIFY(!panel.loading());
        QCOMPARE(TestSupport::noticeText(), TestSupport::errorNotice());
        QCOMPARE(ids(panel.held()), QStringList{"a"});
        QCOMPARE(ids(panel.pending()), QStringList{"b"});
    }

    // An entry that is not an order, or an order of nulls (no id to recall, hold again or destroy it by), has
    // no card; the others keep theirs, in the server's order, and nothing is reported.
    void unusableEntriesAreLeftOut() {
        json allNull = json::object();
        for (const char *key : {"Id", "OrderOrigin", "OrderStatus", "TotalPrice", "DtInitial", "TakeAwayData", "Customer"})
            allNull[key] = nullptr;
        backend.server.on("GET", kPath,
                          ScriptedReply::json(json::array({heldJson("a", "Nikos"), allNull, json(7), {{"Id", ""}},
                                                           {{"Id", "b"}, {"TotalPrice", "not a number"}},
                                                           heldJson("c", "PENDING")})));
        OnholdListPanel panel;
        TestSupport::await(order()->getOnHoldTakeAwayOrders());
        QCOMPARE(ids(panel.held()), QStringList{"a"});
        QCOMPARE(ids(panel.pending()), QStringList{"c"});
        QCOMPARE(TestSupport::noticeText().section('|', 0, 0), QString());
    }
};

QTEST_MAIN(TestOnholdList)
#include "tst_onhold_list.moc"
