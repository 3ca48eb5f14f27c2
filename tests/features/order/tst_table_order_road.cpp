// A table's order on the main road, in the real root view against the demo back-end: sign in with the PIN,
// open tables from the plan, swipe a line away, place the order, sign out. Every step is a tap, a drag or
// a key on what the window shows; the checks read the screen and the requests the server received.
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include "app_router.h"
#include "demo_backend.h"
#include "format_helpers.h"
#include "road_driver.h"
#include "test_support.h"

using nlohmann::json;

class TestTableOrderRoad : public QObject {
    Q_OBJECT

    std::unique_ptr<RoadDriver> ui;

    TestServer &server() { return ui->backend().server(); }

    // Requests received from the index on, as "VERB path".
    QStringList requestsSince(std::size_t from) {
        QStringList out;
        const auto &all = server().requests();
        for (std::size_t i = from; i < all.size(); ++i) out << all[i].method + QLatin1Char(' ') + all[i].path;
        return out;
    }
    int countSince(std::size_t from, const QString &path) {
        int n = 0;
        const auto &all = server().requests();
        for (std::size_t i = from; i < all.size(); ++i) n += all[i].path == path ? 1 : 0;
        return n;
    }
    // Only with PELMORA_SHOTS set (a folder): the window as a picture to look at.
    void shot(const QString &name) {
        if (qEnvironmentVariableIsEmpty("PELMORA_SHOTS")) return;
        QTest::qWait(800);
        ui->shot(name);
    }
    // Lets every reply that is due arrive.
    void settle(int ms = 400) { QTest::qWait(ms); }

    // After a sign-out the start screen knows the address and asks for the PIN only.
    bool signInAgain() {
        if (!QTest::qWaitFor([] { return AppRouter::instance().currentPage() == QLatin1String("InitView"); }, 5000))
            return false;
        for (const char *digit : {"1", "2", "3", "4"})
            if (!ui->tap(QStringLiteral("pinKey_") + QLatin1String(digit))) return false;
        return QTest::qWaitFor([] { return AppRouter::instance().currentPage() == QLatin1String("AppView"); }, 10000) &&
               ui->waitShown(QStringLiteral("tableCategory_hall")) != nullptr;
    }

    // Taps the category card, then the table card; returns the number of requests before the table tap.
    std::size_t openTable(const QString &category, const QString &table) {
        ui->tap(QStringLiteral("tableCategory_") + category);
        QQuickItem *card = ui->waitShown(QStringLiteral("table_") + table);
        settle();
        const std::size_t before = server().requests().size();
        if (!card) qWarning() << "no card for" << table;
        ui->tap(card);
        return before;
    }

    void backToPlan() {
        QVERIFY(ui->tap(QStringLiteral("topnavEntry_0")));
        QVERIFY(ui->waitShown(QStringLiteral("tableCategory_hall")));
        settle();
    }

private slots:
    void initTestCase() {
        qputenv("QML_DISABLE_DISK_CACHE", "1");
        ui = std::make_unique<RoadDriver>(DemoOptions{});
        QVERIFY2(ui->open(RoadDriver::wideWindow(), [] {
            TestSupport::preferences()->setValue(QStringLiteral("defaultMode"), QStringLiteral("dineIn"));
            // One tap adds a product; a sent order brings the plan back.
            TestSupport::preferences()->setValue(QStringLiteral("appSettings"),
                                                 QStringLiteral(R"({"autoAdd":true,"placeOrderRedirectToCategories":true})"));
        }), qPrintable(ui->error()));
    }

    void cleanupTestCase() { ui.reset(); }

    // Signing in lists the tables once; opening an occupied table shows its sent lines with PAYMENT and the
    // amount it still owes, whatever order the page switch and the selection take.
    void openingATableLoadsItsOrder() {
        const std::size_t start = server().requests().size();
        QVERIFY2(ui->signIn(), qPrintable(ui->error()));
        QVERIFY(ui->waitShown(QStringLiteral("tableCategory_hall")));
        settle();
        QCOMPARE(countSince(start, QStringLiteral("TableCategory/GetAll")), 1);

        const std::size_t tap = openTable(QStringLiteral("hall"), QStringLiteral("hall-5"));
        QVERIFY(ui->waitShown(QStringLiteral("line_cart-p-souvlaki")));
        QVERIFY(ui->byName(QStringLiteral("line_cart-p-greek-salad")));
        QVERIFY(ui->waitShown(QStringLiteral("paymentButton")));
        // Page 4: the bare catalogue screen, not the catalogue page with its own search field and loader.
        QVERIFY(ui->byName(QStringLiteral("ProductCategoriesDesktopView")));
        QVERIFY(!ui->byName(QStringLiteral("ProductCategoriesView")));
        // 37.00 of lines of which 10.00 was paid as an amount.
        QTRY_COMPARE(ui->textOf(QStringLiteral("amountDue")), string_helper::formatCurrency(27.0));
        shot(QStringLiteral("table_opened_from_the_plan"));
        settle();
        const QStringList sent = requestsSince(tap);
        QVERIFY2(sent.contains(QStringLiteral("GET Table/GetById/hall-5")), qPrintable(sent.join(QLatin1Char(10))));
        // The room's tap fetched the room; the table's tap does not fetch it again.
        QCOMPARE(countSince(tap, QStringLiteral("TableCategory/GetById/hall")), 0);
        QCOMPARE(countSince(tap, QStringLiteral("Discount/AskDiscountList")), 1);

        // A second table straight after: its own lines.
        backToPlan();
        openTable(QStringLiteral("hall"), QStringLiteral("hall-2"));
        QVERIFY(ui->waitShown(QStringLiteral("line_cart-p-moussaka")));
        QVERIFY(!ui->byName(QStringLiteral("line_cart-p-souvlaki")));
        QTRY_COMPARE(ui->textOf(QStringLiteral("amountDue")), string_helper::formatCurrency(26.0));
    }

    // Two products on a free table; the newer line swiped away to the left is gone from the panel, and
    // PLACE ITEMS sends only the other.
    void aSwipedLineIsNotSent() {
        backToPlan();
        openTable(QStringLiteral("hall"), QStringLiteral("hall-1"));
        QVERIFY(ui->tap(QStringLiteral("category_pc-coffee")));
        QVERIFY(ui->tap(QStringLiteral("product_p-espresso")));
        QTRY_COMPARE(ui->allStartingWith(QStringLiteral("line_")).size(), 1);
        QVERIFY(ui->tap(QStringLiteral("product_p-cappuccino")));
        QTRY_COMPARE(ui->allStartingWith(QStringLiteral("line_")).size(), 2);
        settle();

        // Newest first: the cappuccino's row stands on top.
        QQuickItem *newest = ui->allStartingWith(QStringLiteral("line_")).first();
        const QString swiped = newest->objectName();
        QVERIFY(ui->swipeLeft(newest));
        QTRY_VERIFY(!ui->byName(swiped));
        settle();
        QTRY_COMPARE(ui->allStartingWith(QStringLiteral("line_")).size(), 1);
        QVERIFY(ui->byName(QStringLiteral("placeItemsButton")));

        QVERIFY(ui->tap(QStringLiteral("placeItemsButton")));
        QVERIFY(ui->waitShown(QStringLiteral("tableCategory_hall")));
        const RecordedRequest *placed = server().lastRequest(QStringLiteral("DineIn/Order"));
        QVERIFY(placed);
        const json lines = placed->json()["OrderProducts"];
        QCOMPARE(lines.size(), std::size_t(1));
        QCOMPARE(lines[0]["ProductId"], "p-espresso");
        QVERIFY(QStringLiteral("line_") + QString::fromStdString(lines[0]["CartId"].get<std::string>()) != swiped);
    }

    // Signing out from the settings drawer: whatever was asked before the token went, nothing goes out
    // after it; the next sign-in lists the plan again, once.
    void nothingIsAskedAfterSignOut() {
        QVERIFY(ui->tap(QStringLiteral("topnavSettings")));
        const std::size_t before = server().requests().size();
        QQuickItem *logout = ui->waitShown(QStringLiteral("endDrawerLogout"));
        QVERIFY(logout);
        // The drawer has slid in.
        QTRY_VERIFY(logout->mapToScene(QPointF(logout->width(), 0)).x() <= ui->window()->width());
        settle();
        QVERIFY(ui->tap(logout));
        QVERIFY(QTest::qWaitFor([] { return AppRouter::instance().currentPage() == QLatin1String("InitView"); }, 5000));
        settle(1500);
        const auto &all = server().requests();
        for (std::size_t i = before; i < all.size(); ++i)
            QVERIFY2(all[i].header("Authorization") == "Bearer " + DemoBackend::accessToken().toUtf8(),
                     qPrintable(all[i].path + QStringLiteral(" went out without the token")));
        const std::size_t signedOut = server().requests().size();
        settle(1000);
        QCOMPARE(requestsSince(signedOut), QStringList());

        const std::size_t again = server().requests().size();
        QVERIFY(signInAgain());
        settle();
        QCOMPARE(countSince(again, QStringLiteral("TableCategory/GetAll")), 1);
        QVERIFY(ui->waitShown(QStringLiteral("tableCategory_terrace")));
    }
};

QTEST_MAIN(TestTableOrderRoad)
#include "tst_table_order_road.moc"
