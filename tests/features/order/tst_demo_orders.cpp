// The demo back end's order book with the real order store: lines priced from the sample catalogue, an
// order placed in the client is there when the table is opened again, and a later send takes a line away.
#include <QtTest>

#include "demo_backend.h"
#include "order_fixture.h"

using namespace OrderFixture;

// One back end serves all the slots, which run in the order they are declared. The order placed at
// hall-1 by the first test is the one printersAndOrderForm works on, so the tests cannot be freely
// reordered.
class TestDemoOrders : public QObject {
    Q_OBJECT

    DemoBackend demo;

    // Gives the price of the product's first size, 0 when that size has no price, and -1 when the
    // product is not in the list.
    double cataloguePrice(const std::string &productId) {
        for (const auto &p : *catalogue()->productList())
            if (p->id == QString::fromStdString(productId)) return p->sizes->front().price.value_or(0);
        return -1;
    }

    // The order of steps matters: the table is selected, then its data loaded, and then the order
    // is read. The last wait lets the request flag drop before the caller acts on the table.
    void open(const QString &tableId) {
        tables()->setSelectedTableValue(tableId);
        TestSupport::await(tables()->getTableById());
        TestSupport::await(order()->getOrder());
        QTRY_VERIFY(!tables()->isServiceRequestLoading());
    }

private slots:
    void initTestCase() {
        TestSupport::initApp();
        QVERIFY(demo.start() != 0);
        TestSupport::useDemoServer(demo.baseUrl());
        std::vector<CatalogueProductModelPtr> products;
        // Products are read straight from the back end's own state, so the expected prices and the
        // server's prices have one source. Categories that do not parse or have no products are
        // passed over.
        for (const auto &category : demo.state()["catalogue"])
            if (auto c = ProductCategoryModel::fromJson(category); c && c->products)
                products.insert(products.end(), c->products->begin(), c->products->end());
        QVERIFY(!products.empty());
        catalogue()->setProductList(products);
        app()->setInitialData(sampleInitialData());
        // The settings are copied and stored back whole, so just the one flag changes.
        AppSettingsModel settings = app()->appSettings();
        settings.placeOrderRedirectToCategories = false;
        TestSupport::await(app()->setAppSettings(settings));
    }

    void placedOrderIsThereWhenTheTableOpensAgain() {
        // The table must start without an order, so that whatever is found there later was placed
        // by this test.
        QVERIFY(!demo.state()["orders"].contains("hall-1"));
        open(QStringLiteral("hall-1"));
        QVERIFY(tables()->selectedTableData());
        QVERIFY(order()->orderProducts().empty());

        TestSupport::await(order()->quickAddToCart(QStringLiteral("p-espresso")));
        // A second add of the same product raises the quantity of the existing line: three adds
        // give two lines, with quantities 2 and 1.
        TestSupport::await(order()->quickAddToCart(QStringLiteral("p-espresso")));
        TestSupport::await(order()->quickAddToCart(QStringLiteral("p-greek-salad")));
        const auto local = order()->tableLocalOrder();
        QVERIFY(local);
        // The line's price covers its whole quantity: at a unit price of 3.0, two espressos would
        // give 6.0.
        QCOMPARE(local->orderProducts->front()->tmpPrice, std::optional(2 * cataloguePrice("p-espresso")));

        TestSupport::await(order()->placeOrder());
        // The local order is gone after sending, so the lines checked after reopening cannot be
        // leftovers of it.
        QVERIFY(!order()->tableLocalOrder());
        QVERIFY(demo.state()["orders"].contains("hall-1"));

        // Opened again: the server's copy with both lines as sent lines.
        open(QStringLiteral("hall-1"));
        QCOMPARE(productIds(order()->orderProducts()), (QStringList{"p-espresso", "p-greek-salad"}));
        const auto espresso = order()->orderProducts().front();
        // A line starts with status 0 in the client and comes back from the server with 3 once it
        // has been sent.
        QCOMPARE(espresso->orderProductStatus, std::optional<qint64>(3));
        QCOMPARE(espresso->quantity, std::optional<qint64>(2));
        QVERIFY(espresso->id);
        QCOMPARE(espresso->totalProductsPrice, std::optional(2 * cataloguePrice("p-espresso")));
        // The total counts quantities, not lines: 2 espressos and 1 salad make 3.
        QCOMPARE(order()->totalTableItems(), 3);

        // Editing the sent espresso into a salad: the sent line goes away, the salad comes in as a new line.
        auto edited = std::make_shared<OrderProductModel>(*tables()->selectedTableData()->dineInOrder->orderProducts->front());
        // The change is made on a copy, so the table's own line still names the espresso when the
        // edit is applied.
        edited->productId = QStringLiteral("p-greek-salad");
        // The size id belongs to the espresso and would not fit the salad.
        edited->productSizeId.reset();
        editor()->setCartProduct(edited);
        TestSupport::await(order()->updateEditedProductDineIn());
        TestSupport::await(order()->placeOrder());
        open(QStringLiteral("hall-1"));
        // The edited line is not merged with the salad already sent, so the same product is listed
        // twice. It keeps its quantity of 2, which leaves the total at 2 + 1 = 3.
        QCOMPARE(productIds(order()->orderProducts()), (QStringList{"p-greek-salad", "p-greek-salad"}));
        QCOMPARE(order()->totalTableItems(), 3);
        QVERIFY(order()->currentOrders().empty());
    }

    void printersAndOrderForm() {
        OrderService service;
        const auto printers = TestSupport::await(service.getTaxMachinePrinters());
        QVERIFY(!printers.empty());
        // The id is read from the back end's state, which needs the hall-1 order from the test
        // before.
        const std::string orderId = demo.state()["orders"]["hall-1"]["Id"];
        QVERIFY(TestSupport::await(service.updateStateOfOrderForm(QString::fromStdString(orderId))));
        QCOMPARE(demo.state()["orders"]["hall-1"]["IsPrinted"], true);
        // An unknown order id must give a false result, which shows that the success above depends
        // on the id.
        QVERIFY(!TestSupport::await(service.updateStateOfOrderForm(QStringLiteral("no-such-order"))));
    }

    // Deleting sent lines needs the user's right; deleting a table's last lines frees the table.
    void deletingSentLines() {
        open(QStringLiteral("terrace-3"));
        QCOMPARE(order()->orderProducts().size(), size_t(1));
        const QString cartId = order()->orderProducts().front()->cartId.value_or(QString());
        QVERIFY(!cartId.isEmpty());
        // The index is moved away from 0 so that the return to 0 after the table is freed can be
        // seen.
        app()->setSelectedIndexValue(4);

        // With an empty list of rights the deletion is refused: needAccess is raised and the order
        // stays on the server.
        demo.state()["signedInRights"] = json::array();
        TestSupport::await(order()->removeSelectedFromCart({cartId}));
        QVERIFY(order()->needAccess());
        QVERIFY(demo.state()["orders"].contains("terrace-3"));
        // Cleared here so that the later check speaks for the second attempt alone.
        order()->resetNeedAccess();

        demo.state()["signedInRights"] = json::array({"AllowToDeleteSentProducts"});
        TestSupport::await(order()->removeSelectedFromCart({cartId}));
        QVERIFY(!order()->needAccess());
        QVERIFY(!demo.state()["orders"].contains("terrace-3"));
        QTRY_COMPARE(app()->selectedIndex(), 0);
        // The key is removed again so that the following tests run without this override.
        demo.state().erase("signedInRights");
    }

    // A sent line changed and placed again keeps a time: the server answers it under its own key.
    void changedSentLineKeepsItsTime() {
        open(QStringLiteral("hall-2"));
        QVERIFY(!order()->orderProducts().empty());
        const QString cartId = order()->orderProducts().front()->cartId.value_or(QString());
        QVERIFY(order()->orderProducts().front()->dtInitial);
        order()->toggleSelectMode();
        order()->setSelectedCartItems(cartId);
        // The type is applied to the selected lines, so select mode and the selection must come
        // first.
        order()->setNewOrderType(QStringLiteral("ot-take"));
        TestSupport::await(order()->updateOrderType());
        TestSupport::await(order()->placeOrder());
        open(QStringLiteral("hall-2"));
        for (const auto &line : order()->orderProducts())
            QVERIFY2(line->dtInitial && !line->dtInitial->isEmpty(), qPrintable(line->cartId.value_or(QString())));
    }

    // A held takeaway order comes back from the held list with the times its lines were ordered at, those
    // held before this run as well.
    void heldLinesKeepTheirTimes() {
        app()->setModeValue(QStringLiteral("Takeaway"));
        TestSupport::await(order()->quickAddToCart(QStringLiteral("p-espresso")));
        TestSupport::await(order()->quickAddToCart(QStringLiteral("p-water")));
        // The times are read from this list next, so both lines have to be in it before going on.
        QTRY_VERIFY(!order()->currentTakeawayOrders().empty() &&
                    order()->currentTakeawayOrders().front()->orderProducts->size() == 2);
        QStringList times;
        for (const auto &line : *order()->currentTakeawayOrders().front()->orderProducts) {
            QVERIFY(line->dtInitial && !line->dtInitial->isEmpty());
            times << *line->dtInitial;
        }
        // The name given here is how the order is recognised among the held ones below.
        TestSupport::await(order()->setOrderOnHold(QStringLiteral("Times")));
        QTRY_VERIFY(order()->currentTakeawayOrders().empty());
        TestSupport::await(order()->getOnHoldTakeAwayOrders());
        bool found = false;
        for (const auto &held : order()->onHoldOrders()) {
            QVERIFY(held->orderProducts && !held->orderProducts->empty());
            // Checked for every held order, not just the new one, to cover those the back end held
            // from the start.
            for (const auto &line : *held->orderProducts) QVERIFY(line->dtInitial && !line->dtInitial->isEmpty());
            if (held->takeAwayData && held->takeAwayData->callName == QStringLiteral("Times")) {
                found = true;
                QStringList heldTimes;
                for (const auto &line : *held->orderProducts) heldTimes << line->dtInitial.value_or(QString());
                // Both lists are sorted because only the times matter, not the order in which the
                // lines come back.
                heldTimes.sort();
                times.sort();
                QCOMPARE(heldTimes, times);
            }
        }
        // Without this, a missing order would go unnoticed, since the loop would just never
        // compare the times.
        QVERIFY(found);
        app()->setModeValue(QStringLiteral("dineIn"));
    }
};

QTEST_MAIN(TestDemoOrders)
#include "tst_demo_orders.moc"
