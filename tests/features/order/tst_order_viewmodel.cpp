// The order store's stories against the local test server: adding lines to a table, editing and repeating
// them, loading the table's order, placing it, and what a sign-out reset keeps.
#include <QAbstractItemModelTester>
#include <QRegularExpression>
#include <QUuid>

#include "api_client.h"
#include "lang.h"

#include "order_fixture.h"

using namespace OrderFixture;

// Runs the order store through whole user actions against a scripted local server. The checks look
// at three places: the table's local order with its unsent lines, the merged lines the panel
// shows, and the requests the server received. A test usually scripts the server's table, selects
// it, awaits an action and then settles, so that follow-up work is over before it compares. Tests
// about overlapping work start a task without awaiting it and act while its request is open. The
// stores are shared between tests, so init resets them together with the backend.
class TestOrderViewModel : public QObject {
    Q_OBJECT

    OrderBackend backend;

    // The member hides the namespace function of the same name, so the inner call must stay
    // qualified; unqualified it would find this member, which takes no argument.
    void settle() { OrderFixture::settle(backend); }

    // Returns the first local order whose dine-in data names the table and passes over orders
    // without such data. The result is null when none matches, so tests that are not sure of an
    // order check it before they dereference it.
    OrderModelPtr localOrder(const QString &tableId) {
        for (const auto &o : order()->currentOrders())
            if (o->dineInData && o->dineInData->tableId == tableId) return o;
        return nullptr;
    }

    // Accepts only the lowercase form without braces. The third group must start with the version
    // digit 4 and the fourth with 8, 9, a or b, so a server-style id such as "c-a" does not pass
    // for a generated one.
    static bool isUuid4(const QString &text) {
        static const QRegularExpression re(
            QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
        return re.match(text).hasMatch();
    }

    // Builds a line as the editor hands it over: unsent (status 0), one unit, with a fresh cart id
    // on each call. The size stays unset unless given, which lets a test see the store fill it in.
    OrderProductModelPtr editorLine(const char *productId, std::optional<QString> sizeId = std::nullopt) {
        auto line = std::make_shared<OrderProductModel>();
        line->productId = QString::fromLatin1(productId);
        line->cartId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        line->orderProductStatus = 0;
        line->quantity = 1;
        line->productSizeId = sizeId;
        line->comments = QStringLiteral("well done");
        return line;
    }

private slots:
    void initTestCase() {
        TestSupport::initApp();
        // A zero result fails initTestCase, and Qt Test then runs none of the test functions
        // instead of letting each fail on its first request.
        QVERIFY(backend.server.start() != 0);
    }

    // Qt Test calls this before each test function and again before each data row, so the rows of
    // one table do not inherit each other's local orders or scripted replies.
    void init() { reset(backend); }

    // ---- adding

    void firstQuickAddMakesTheLocalOrder() {
        backend.tables["T1"] = tableReply("T1");
        selectTable(backend, "T1");

        // The awaited task can end while work it started is still running, so settle comes before
        // the first comparison.
        TestSupport::await(order()->quickAddToCart(QStringLiteral("p-salad")));
        settle();

        // One request prices the new line, and it already carries the line's quantity and its
        // unsent status.
        const auto pricing = backend.requestsTo("Takeaway/PricingOrderProduct");
        QCOMPARE(pricing.size(), size_t(1));
        const json priced = pricing[0].json();
        QCOMPARE(priced["ProductId"], "p-salad");
        QCOMPARE(priced["Quantity"], 1);
        QCOMPARE(priced["OrderProductStatus"], 0);

        QCOMPARE(order()->currentOrders().size(), size_t(1));
        const auto local = localOrder("T1");
        QVERIFY(local);
        // Comparing with a filled optional tells a field that was set to false from one that was
        // never set.
        QCOMPARE(local->offline, std::optional(false));
        QCOMPARE(local->orderOrigin, std::optional<qint64>(2));
        QCOMPARE(local->orderStatus, std::optional<qint64>(1));
        QCOMPARE(local->language, std::optional<qint64>(2));
        QCOMPARE(local->dineInData->numberOfPersons, std::optional<qint64>(0));
        // The order has no server id because it exists only here until it is placed. An order
        // taken over from the server keeps its id, as editingASentLineTakesTheServerOrderOver
        // shows.
        QVERIFY(!local->id);
        QCOMPARE(local->orderProducts->size(), size_t(1));
        const auto line = local->orderProducts->front();
        QVERIFY(isUuid4(*line->cartId));
        QCOMPARE(line->quantity, std::optional<qint64>(1));
        QCOMPARE(line->orderProductStatus, std::optional<qint64>(0));
        // This price comes from the server's pricing reply; failedPriceKeepsTheLineUnpriced shows
        // it unset without one. The catalogue price goes to totalProductsPrice, which is 6.0 for
        // this product in newLineFields.
        QCOMPARE(line->tmpPrice, std::optional(2.5));
        QVERIFY(!line->id);
        QVERIFY(!line->weight);
        QVERIFY(QDateTime::fromString(*line->dtInitial, Qt::ISODateWithMs).isValid());

        // The panel shows the very line the local order holds, recognised by its generated cart
        // id.
        QCOMPARE(cartIds(order()->orderProducts()), QStringList{*line->cartId});
        QCOMPARE(order()->totalTableItems(), 1);
        QVERIFY(!order()->isAddingProduct());
        QCOMPARE(order()->calculateDineInOrder(), 2.5);
    }

    // The fields a new line takes from the mode, the catalogue product and the plate orders.
    void newLineFields_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("productId");
        QTest::addColumn<QString>("sizeGiven"); // null: none
        QTest::addColumn<bool>("plateOrders");
        QTest::addColumn<QString>("orderType");
        QTest::addColumn<qint64>("plateOrder");
        QTest::addColumn<QString>("sizeId");
        QTest::addColumn<double>("totalProductsPrice");

        // The base row: no size is given, so the line takes the product's first size, s-small, and
        // that size's price, 6.0.
        QTest::newRow("dine-in, product's plate") << "dineIn" << "p-salad" << QString() << true << "ot-dine"
                                                  << qint64(1) << "s-small" << 6.0;
        QTest::newRow("delivery takes the takeaway origin's type")
            << "Delivery" << "p-salad" << QString() << true << "ot-take" << qint64(1) << "s-small" << 6.0;
        QTest::newRow("unknown plate falls back to the first")
            << "dineIn" << "p-soup" << QString() << true << "ot-dine" << qint64(0) << "s-bowl" << 5.0;
        QTest::newRow("no plate orders gives 0")
            << "dineIn" << "p-salad" << QString() << false << "ot-dine" << qint64(0) << "s-small" << 6.0;
        // The given size reaches the line, but the total price stays at the first size's 6.0.
        QTest::newRow("size given, first size's price")
            << "dineIn" << "p-salad" << "s-large" << true << "ot-dine" << qint64(1) << "s-large" << 6.0;
    }

    void newLineFields() {
        QFETCH(QString, mode);
        QFETCH(QString, productId);
        QFETCH(QString, sizeGiven);
        QFETCH(bool, plateOrders);
        QFETCH(QString, orderType);
        QFETCH(qint64, plateOrder);
        QFETCH(QString, sizeId);
        QFETCH(double, totalProductsPrice);

        auto data = sampleInitialData();
        // reset() makes the list absent rather than empty, which is the case the "no plate orders"
        // row is about.
        if (!plateOrders) data.plateOrders.reset();
        app()->setInitialData(data);
        // The mode must be set before the add, because the new line takes its order type from it.
        app()->setModeValue(mode);
        backend.tables["T1"] = tableReply("T1");
        selectTable(backend, "T1");

        // A null string in the row means no size. It has to become nullopt, since an optional that
        // holds a null string would still count as a size that was given.
        TestSupport::await(order()->quickAddToCart(
            productId, sizeGiven.isNull() ? std::nullopt : std::optional(sizeGiven)));
        settle();

        const auto local = localOrder("T1");
        QVERIFY(local);
        // The order's origin is 2 in each row, also for Delivery; the mode only changes the order
        // type on the line.
        QCOMPARE(local->orderOrigin, std::optional<qint64>(2));
        const auto line = local->orderProducts->front();
        QCOMPARE(line->orderTypeId, std::optional(orderType));
        QCOMPARE(line->dineInOrderProductData->plateOrder, std::optional(plateOrder));
        QCOMPARE(line->productSizeId, std::optional(sizeId));
        QCOMPARE(line->totalProductsPrice, std::optional(totalProductsPrice));
    }

    // A quick add after a first one of p-salad (first size, no weight): only an unsent line of the same
    // product, size and weight takes one more unit and is priced again; otherwise the add is a line of its own.
    void repeatedQuickAdd_data() {
        // An invalid QVariant stands for an argument left out, so the column can hold "none" as
        // well as a value.
        QTest::addColumn<QVariant>("size");
        QTest::addColumn<QVariant>("weight");
        QTest::addColumn<bool>("raised");
        QTest::newRow("same product, no size or weight") << QVariant() << QVariant() << true;
        // This merges because the first add, made without a size, was stored with s-small; naming
        // that size describes the same line.
        QTest::newRow("the first size named") << QVariant("s-small") << QVariant() << true;
        QTest::newRow("another size") << QVariant("s-large") << QVariant() << false;
        QTest::newRow("a weight") << QVariant() << QVariant(0.5) << false;
    }
    void repeatedQuickAdd() {
        QFETCH(QVariant, size);
        QFETCH(QVariant, weight);
        QFETCH(bool, raised);
        backend.tables["T1"] = tableReply("T1");
        selectTable(backend, "T1");

        TestSupport::await(order()->quickAddToCart(QStringLiteral("p-salad")));
        settle();
        TestSupport::await(order()->quickAddToCart(
            QStringLiteral("p-salad"), size.isValid() ? std::optional(size.toString()) : std::nullopt,
            weight.isValid() ? std::optional(weight.toDouble()) : std::nullopt));
        settle();

        // The pointer from localOrder is a temporary. The reference stays valid because the store
        // still holds the order, so nothing below may replace that order.
        const auto &lines = *localOrder("T1")->orderProducts;
        QCOMPARE(lines.size(), raised ? size_t(1) : size_t(2));
        const auto first = lines.front();
        // A merge gives one line of 1 + 1 = 2 units; otherwise the first line keeps its single
        // unit.
        QCOMPARE(first->quantity, std::optional<qint64>(raised ? 2 : 1));
        QCOMPARE(first->productSizeId, std::optional<QString>("s-small"));
        QVERIFY(!first->weight);
        const auto pricing = backend.requestsTo("Takeaway/PricingOrderProduct");
        // Both outcomes cost two pricing requests: a raised line is priced again for its new
        // quantity, and a separate line is priced for itself.
        QCOMPARE(pricing.size(), size_t(2));
        if (raised) {
            QCOMPARE(pricing[1].json()["Quantity"], 2);
            // The same cart id in both requests shows that the existing line was priced again and
            // not a copy of it.
            QCOMPARE(pricing[1].json()["CartId"], pricing[0].json()["CartId"]);
        } else {
            const auto second = lines.back();
            QCOMPARE(second->quantity, std::optional<qint64>(1));
            // In the weight row no size was given, so the second line also falls back to s-small
            // and differs from the first by its weight alone.
            QCOMPARE(second->productSizeId, std::optional(size.isValid() ? size.toString() : QString("s-small")));
            QCOMPARE(second->weight, weight.isValid() ? std::optional(weight.toDouble()) : std::nullopt);
            QVERIFY(pricing[1].json()["CartId"] != pricing[0].json()["CartId"]);
        }
        // Two units in both cases, as 2 on one line or 1 + 1 on two.
        QCOMPARE(order()->totalTableItems(), 2);
    }

    // 0.5 kg and then 1 kg of a weighed product are two lines, each priced for its own weight.
    void weighedQuickAddsAreTwoLines() {
        backend.tables["T1"] = tableReply("T1");
        selectTable(backend, "T1");
        // The size is spelled out because the weight is the third argument.
        TestSupport::await(order()->quickAddToCart(QStringLiteral("p-salad"), QStringLiteral("s-small"), 0.5));
        settle();
        TestSupport::await(order()->quickAddToCart(QStringLiteral("p-salad"), QStringLiteral("s-small"), 1.0));
        settle();
        const auto &lines = *localOrder("T1")->orderProducts;
        QCOMPARE(lines.size(), size_t(2));
        QCOMPARE(lines[0]->weight, std::optional(0.5));
        QCOMPARE(lines[1]->weight, std::optional(1.0));
        QCOMPARE(lines[0]->quantity, std::optional<qint64>(1));
        QCOMPARE(lines[1]->quantity, std::optional<qint64>(1));
        const auto pricing = backend.requestsTo("Takeaway/PricingOrderProduct");
        QCOMPARE(pricing.size(), size_t(2));
        // The second request carries its own weight of 1.0, not the sum 1.5, and a quantity of 1.
        QCOMPARE(pricing[1].json()["Weight"], 1.0);
        QCOMPARE(pricing[1].json()["Quantity"], 1);
    }

    // ---- removing

    // A swiped unsent line leaves the table's local order without a request, and the order is loaded again;
    // once the table holds no line here or on the server the table plan comes back.
    void removeFromCartDropsTheLocalLine_data() {
        QTest::addColumn<bool>("serverLines");
        // The page expected once the last local line has gone: 0 is the table plan, 4 the page the
        // test starts on.
        QTest::addColumn<int>("pageAfterLast");
        QTest::newRow("nothing on the server: the table plan") << false << 0;
        QTest::newRow("sent lines on the server: the panel stays") << true << 4;
    }
    void removeFromCartDropsTheLocalLine() {
        QFETCH(bool, serverLines);
        QFETCH(int, pageAfterLast);
        backend.tables["T1"] = tableReply("T1", serverLines ? json::array({sentLine("srv-a", "c-a", "p-soup")}) : json());
        selectTable(backend, "T1");
        // Starts on a page other than 0, so that staying and returning to the table plan can be
        // told apart.
        app()->setSelectedIndexValue(4);
        TestSupport::await(order()->quickAddToCart(QStringLiteral("p-salad")));
        settle();
        TestSupport::await(order()->quickAddToCart(QStringLiteral("p-water")));
        settle();
        // The ids are copied now because the removals below change the list they come from.
        const QStringList added = cartIds(*localOrder("T1")->orderProducts);
        QCOMPARE(added.size(), 2);
        backend.server.clearRequests();

        TestSupport::await(order()->removeFromCart(added[0], false));
        settle();
        QCOMPARE(cartIds(*localOrder("T1")->orderProducts), added); // without the flag: only a reload
        // Two local lines, plus the one sent line where the server has it: 3 or 2.
        QTRY_COMPARE(order()->orderProducts().size(), serverLines ? size_t(3) : size_t(2));

        // Forgets the requests so far, so the loop at the end sees only what the two real removals
        // caused.
        backend.server.clearRequests();
        TestSupport::await(order()->removeFromCart(added[0], true));
        settle();
        QCOMPARE(cartIds(*localOrder("T1")->orderProducts), QStringList{added[1]});
        // The removal's flags fall before its reload is back: wait for the panel's lines themselves.
        QTRY_COMPARE(order()->orderProducts().size(), serverLines ? size_t(2) : size_t(1));
        // Local lines stand before sent ones, so p-water comes first in both rows.
        QCOMPARE(productIds(order()->orderProducts()).first(), QStringLiteral("p-water"));
        QVERIFY(!cartIds(order()->orderProducts()).contains(added[0]));
        QCOMPARE(app()->selectedIndex(), 4);
        // The remaining local unit, plus one sent unit where the server has a line: 2 or 1.
        QTRY_COMPARE(order()->totalTableItems(), serverLines ? 2 : 1);

        // The last local line goes. With nothing on the server the page falls from 4 to 0; with a
        // sent line it stays at 4.
        TestSupport::await(order()->removeFromCart(added[1], true));
        QTRY_COMPARE(app()->selectedIndex(), pageAfterLast);
        // The local order itself remains in the store, with an empty list of lines.
        QVERIFY(localOrder("T1")->orderProducts->empty());
        // Waits for the reload to end before the request list is read; otherwise a late request
        // would escape the loop.
        QTRY_VERIFY(!order()->isLoading() && !order()->loadingOrder());
        for (const auto &request : backend.server.requests()) {
            QVERIFY2(request.path != QLatin1String("DineIn/Order"), "a local line is dropped without a request");
            QVERIFY(request.path != QLatin1String("Takeaway/PricingOrderProduct"));
        }
    }

    // Two first adds while the price of the first is awaited: one local order holds both lines, in the
    // order they were tapped, whichever price comes back first.
    void overlappingFirstAddsShareOneLocalOrder_data() {
        QTest::addColumn<int>("saladDelay");
        QTest::addColumn<int>("waterDelay");
        QTest::newRow("first answered first") << 150 << 300;
        // The second tap's price arrives first here, so a store that appended lines as their
        // prices came in would show p-water before p-salad.
        QTest::newRow("first answered last") << 300 << 0;
        QTest::newRow("same delay") << 150 << 150;
    }

    void overlappingFirstAddsShareOneLocalOrder() {
        QFETCH(int, saladDelay);
        QFETCH(int, waterDelay);
        backend.tables["T1"] = tableReply("T1");
        selectTable(backend, "T1");
        // The delays are per product and must be set before the adds, since the pricing requests
        // go out with them.
        backend.priceDelayFor = {{"p-salad", saladDelay}, {"p-water", waterDelay}};

        // Both tasks are started before either is awaited, so the second tap falls while the first
        // price is still open. Awaiting the first one here would turn this into two adds in a row.
        auto first = order()->quickAddToCart(QStringLiteral("p-salad"));
        auto second = order()->quickAddToCart(QStringLiteral("p-water"));
        TestSupport::await(std::move(first));
        TestSupport::await(std::move(second));
        settle();

        // A second order for the same table would appear if the second add did not find the one
        // made by the first.
        QCOMPARE(order()->currentOrders().size(), size_t(1));
        QCOMPARE(productIds(*localOrder("T1")->orderProducts), (QStringList{"p-salad", "p-water"}));
        QCOMPARE(productIds(order()->orderProducts()), (QStringList{"p-salad", "p-water"}));
        QCOMPARE(order()->totalTableItems(), 2);
    }

    void failedPriceKeepsTheLineUnpriced() {
        backend.tables["T1"] = tableReply("T1");
        selectTable(backend, "T1");
        // Only the pricing request is made to fail; the add itself must still go through.
        backend.priceFails = true;
        QSignalSpy notices(app(), &AppViewModel::snackMessageChanged);

        TestSupport::await(order()->quickAddToCart(QStringLiteral("p-salad")));
        settle();

        const auto line = localOrder("T1")->orderProducts->front();
        QVERIFY(!line->tmpPrice);
        // A failed price is silent, unlike a refused send, which shows an error in
        // failedPlaceKeepsTheLines.
        QCOMPARE(notices.count(), 0);
        // A line without a price adds nothing to the sum.
        QCOMPARE(order()->calculateDineInOrder(), 0.0);
    }

    void editorAddsAreNeverMerged() {
        backend.tables["T1"] = tableReply("T1");
        selectTable(backend, "T1");

        for (int i = 0; i < 2; ++i) {
            // The product and the line are set anew in each round because a finished add clears
            // both from the editor, as checked at the end of the loop.
            editor()->setProduct(sampleCatalogue().front());
            editor()->setCartProduct(editorLine("p-salad"));
            TestSupport::await(order()->addEditedProductToCart());
            settle();
            QVERIFY(!editor()->cartProduct());
            QVERIFY(!editor()->product());
        }

        // Copies the vector, not the lines: the pointers still lead to the store's own line
        // objects.
        const auto lines = *localOrder("T1")->orderProducts;
        QCOMPARE(lines.size(), size_t(2));
        // Both lines have the same product, size and comment, so only their cart ids tell them
        // apart. Two quick adds of that kind would have become one line with quantity 2.
        QVERIFY(lines[0]->cartId != lines[1]->cartId);
        for (const auto &line : lines) {
            QCOMPARE(line->productSizeId, std::optional<QString>("s-small")); // filled from the product's first size
            QCOMPARE(line->tmpPrice, std::optional(2.5));
            QCOMPARE(line->comments, std::optional<QString>("well done"));
        }
        QCOMPARE(order()->totalTableItems(), 2);
    }

    void repeatingASentLineAddsOneUnsentUnit() {
        // The last two arguments of sentLine are the status and the quantity: 3 and 2 here.
        backend.tables["T1"] = tableReply("T1", json::array({sentLine("srv-a", "c-a", "p-soup", 3, 2)}));
        selectTable(backend, "T1");

        TestSupport::await(order()->copyExistingProduct(QStringLiteral("c-a")));
        settle();

        const auto priced = backend.requestsTo("Takeaway/PricingOrderProduct");
        QCOMPARE(priced.size(), size_t(1));
        // The copy must not carry the sent line's id, or the server could take it for that line
        // instead of a new one.
        QVERIFY(!priced[0].json().contains("Id"));
        // One unit is repeated, although the sent line holds 2.
        QCOMPARE(priced[0].json()["Quantity"], 1);

        const auto lines = *localOrder("T1")->orderProducts;
        QCOMPARE(lines.size(), size_t(1));
        const auto copy = lines.front();
        QVERIFY(isUuid4(*copy->cartId));
        QVERIFY(!copy->id);
        QCOMPARE(copy->quantity, std::optional<qint64>(1));
        QCOMPARE(copy->orderProductStatus, std::optional<qint64>(0));
        // The size, the comment and the modifiers come along from the sent line; the identity,
        // status and quantity do not.
        QCOMPARE(copy->productSizeId, std::optional<QString>("s-bowl"));
        QCOMPARE(copy->comments, std::optional<QString>("no salt"));
        QCOMPARE(copy->orderProductModifiers->size(), size_t(1));
        QCOMPARE(copy->tmpPrice, std::optional(2.5));

        // The panel: the new unit first, then the sent line as the server still has it.
        QCOMPARE(cartIds(order()->orderProducts()), (QStringList{*copy->cartId, "c-a"}));
        // The sent line keeps its 2 units and status 3; the repeat is shown beside it and not
        // added to it.
        QCOMPARE(order()->orderProducts()[1]->quantity, std::optional<qint64>(2));
        QCOMPARE(order()->orderProducts()[1]->orderProductStatus, std::optional<qint64>(3));
    }

    void repeatingAnUnknownLineChangesNothing() {
        backend.tables["T1"] = tableReply("T1", json::array({sentLine("srv-a", "c-a", "p-soup")}));
        selectTable(backend, "T1");

        TestSupport::await(order()->copyExistingProduct(QStringLiteral("c-missing")));

        QVERIFY(order()->currentOrders().empty());
        // An unknown cart id does not even cause a reload. The count can be 0 only because
        // selectTable leaves no request in the list behind it.
        QCOMPARE(backend.server.requests().size(), size_t(0));
        QVERIFY(!order()->isLoading() && !order()->loadingOrder());
    }

    // Editing a sent line of a table without a local order: the server's order becomes the local order, the
    // sent line goes with quantity 0 and the edited copy is a new line.
    void editingASentLineTakesTheServerOrderOver() {
        backend.tables["T1"] = tableReply("T1", json::array({sentLine("srv-a", "c-a", "p-soup"),
                                                             sentLine("srv-b", "c-b", "p-water")}));
        selectTable(backend, "T1");
        cart()->hideCartId(QStringLiteral("c-a")); // the panel opened c-a in the editor
        // Copies the line object itself. Changing the comment through the table store's pointer
        // would alter the stored server line as well.
        auto edited = std::make_shared<OrderProductModel>(*tables()->selectedTableData()->dineInOrder->orderProducts->front());
        edited->comments = QStringLiteral("extra bread");
        editor()->setCartProduct(edited);

        TestSupport::await(order()->updateEditedProductDineIn());

        QCOMPARE(order()->currentOrders().size(), size_t(1));
        const auto local = localOrder("T1");
        // The local order keeps the server's id, so that placing it updates that order instead of
        // making another.
        QCOMPARE(local->id, std::optional<QString>("srv-T1"));
        const auto lines = *local->orderProducts;
        // The sent lines keep their places and the edited copy is appended as the third line.
        QCOMPARE(cartIds(lines).mid(0, 2), (QStringList{"c-a", "c-b"}));
        QCOMPARE(lines.size(), size_t(3));
        // The sent line is not erased but stays with quantity 0, and in that form it goes out with
        // the next send.
        QCOMPARE(lines[0]->quantity, std::optional<qint64>(0));
        QCOMPARE(lines[2]->orderProductStatus, std::optional<qint64>(0));
        // Without an id, and with status 0, the copy counts as a new unsent line.
        QVERIFY(!lines[2]->id);
        QVERIFY(isUuid4(*lines[2]->cartId));
        QCOMPARE(lines[2]->comments, std::optional<QString>("extra bread"));
        QCOMPARE(lines[2]->tmpPrice, std::optional(2.5));
        // Shown: the edited copy, then the sent lines that are not being edited.
        QCOMPARE(cartIds(order()->orderProducts()), (QStringList{*lines[2]->cartId, "c-b"}));

        // Placing sends the server's order back with the taken-away line and the new one.
        TestSupport::await(order()->placeOrder());
        const auto post = backend.requestsTo("DineIn/Order");
        QCOMPARE(post.size(), size_t(1));
        const json body = post[0].json();
        QCOMPARE(body["Id"], "srv-T1");
        QCOMPARE(body["OrderProducts"].size(), size_t(3));
        QCOMPARE(body["OrderProducts"][0]["CartId"], "c-a");
        // The zero quantity has to be in the body: leaving the line out would not show that it was
        // taken away.
        QCOMPARE(body["OrderProducts"][0]["Quantity"], 0);
        QCOMPARE(body["OrderProducts"][2]["OrderProductStatus"], 0);
        // A successful send ends the hiding, so c-a is no longer held back from the panel.
        QVERIFY(cart()->cartIdsToHide().isEmpty());
    }

    void editingAnUnsentLineReplacesIt() {
        backend.tables["T1"] = tableReply("T1");
        selectTable(backend, "T1");
        TestSupport::await(order()->quickAddToCart(QStringLiteral("p-salad")));
        settle();
        TestSupport::await(order()->quickAddToCart(QStringLiteral("p-water")));
        settle();
        const auto salad = localOrder("T1")->orderProducts->front();
        // Copied before the edit, so that the old id is at hand when the line has been replaced.
        const QString oldCartId = *salad->cartId;

        // Works on a copy, so the line in the local order stays unchanged until the edit is taken
        // over.
        auto edited = std::make_shared<OrderProductModel>(*salad);
        edited->productSizeId = QStringLiteral("s-large");
        editor()->setCartProduct(edited);
        TestSupport::await(order()->updateEditedProductDineIn());

        const auto lines = *localOrder("T1")->orderProducts;
        // The old line is removed outright, with no zero-quantity remainder, because the server
        // never had it. The replacement goes to the end, so p-salad moves behind p-water.
        QCOMPARE(productIds(lines), (QStringList{"p-water", "p-salad"}));
        QVERIFY(*lines[1]->cartId != oldCartId);
        QCOMPARE(lines[1]->productSizeId, std::optional<QString>("s-large"));
        QCOMPARE(productIds(order()->orderProducts()), (QStringList{"p-water", "p-salad"}));
        QCOMPARE(order()->totalTableItems(), 2);
        QVERIFY(!order()->isLoading() && !order()->loadingOrder());
    }

    // ---- loading

    // The table store's reload after an order load is served by the load's own read, with order and line
    // objects of its own: the lines shown are edited in place, the table store's copy must not follow.
    void theTableStoreTakesTheLoadsRead() {
        backend.tables["T1"] = tableReply("T1", json::array({sentLine("srv-a", "c-a", "p-soup", 3, 2)}));
        // The table store now holds quantity 2. The server's copy is raised to 3 below, so the
        // number tells an old read from a new one.
        selectTable(backend, "T1");
        // The server's table has moved on since the table store last read it.
        backend.tables["T1"] = tableReply("T1", json::array({sentLine("srv-a", "c-a", "p-soup", 3, 3)}),
                                          {{"TagTexts", {"vip", "window", "vip"}}});

        TestSupport::await(order()->getOrder());
        settle();

        // One read serves both the order load and the table store's reload; two would mean that
        // the table store had asked for itself.
        QCOMPARE(backend.requestsTo("Table/GetById/T1").size(), size_t(1));
        const auto table = tables()->selectedTableData();
        QVERIFY(table && table->dineInOrder && table->dineInOrder->orderProducts);
        const auto stored = table->dineInOrder->orderProducts->front();
        QCOMPARE(stored->quantity, std::optional<qint64>(3));
        // The repeated "vip" is dropped and the tags keep the order in which they first appear.
        QCOMPARE(tables()->tableTags(), std::optional(QStringList{"vip", "window"}));
        QCOMPARE(order()->orderProducts().size(), size_t(1));
        // Compares pointers: the shown line and the stored one must be separate objects, even with
        // equal content.
        QVERIFY(order()->orderProducts().front() != stored);
        // The write proves it: the shown line becomes 7 while the table store's line stays at 3.
        // With a shared object the second number would follow.
        order()->orderProducts().front()->quantity = 7;
        QCOMPARE(tables()->selectedTableData()->dineInOrder->orderProducts->front()->quantity,
                 std::optional<qint64>(3));
    }

    // Where the load's reply cannot stand for the table store's reload, the table store reads the table itself:
    // the read failed, or a change went out while it was on its way (the reply may predate it).
    void theTableStoreReadsAgain_data() {
        QTest::addColumn<QString>("meanwhile");
        QTest::newRow("the load's read failed") << "fail";
        QTest::newRow("a change sent during the read") << "change";
    }
    void theTableStoreReadsAgain() {
        QFETCH(QString, meanwhile);
        backend.tables["T1"] = tableReply("T1", json::array({sentLine("srv-a", "c-a", "p-soup", 3, 2)}));
        selectTable(backend, "T1");
        if (meanwhile == "fail") {
            // With its reply gone, the server fails both the load's read and the table store's own
            // read, so the stored quantity stays at 2.
            backend.tables.erase("T1");
            TestSupport::await(order()->getOrder());
        } else {
            // The delay keeps the load's read open long enough for the change to be sent and
            // answered in between.
            backend.tableDelayMs = 400;
            // The change lands on the server while the load's read waits for its reply.
            backend.placeReply = [this](const RecordedRequest &r) {
                backend.tables["T1"] = tableReply("T1", json::array({sentLine("srv-a", "c-a", "p-soup", 3, 5)}));
                json stored = r.json();
                stored["Id"] = "srv-T1";
                return ScriptedReply::json(stored);
            };
            auto load = order()->getOrder();
            // The read must have reached the server before the change goes out. Without this wait
            // the post could come first, and the load would simply read the new state.
            QTRY_COMPARE(backend.requestsTo("Table/GetById/T1").size(), size_t(1));
            // The change goes out through apiClient and not through the order store, so changes
            // sent by other parts of the program must count too.
            QVERIFY(TestSupport::await(apiClient(QStringLiteral("post"), QStringLiteral("DineIn/Order"),
                                                 {.data = nlohmann::ordered_json{{"Id", "srv-T1"}}}))
                        .ok());
            TestSupport::await(std::move(load));
        }
        settle();

        // One read by the load and one by the table store for itself.
        QCOMPARE(backend.requestsTo("Table/GetById/T1").size(), size_t(2));
        const auto table = tables()->selectedTableData();
        QVERIFY(table && table->dineInOrder && table->dineInOrder->orderProducts);
        // A failed read changes nothing; after the change the table store holds the server's new state.
        QCOMPARE(table->dineInOrder->orderProducts->front()->quantity,
                 std::optional<qint64>(meanwhile == "fail" ? 2 : 5));
    }

    // A table the table store has just read for a page being opened serves that page's load once, and only
    // for that table.
    void anOfferedTableServesOneLoad_data() {
        QTest::addColumn<QString>("offeredFor");
        QTest::addColumn<int>("reads");
        // The offer is for the table being loaded, so the load sends no request.
        QTest::newRow("the selected table") << "T1" << 0;
        QTest::newRow("another table") << "T2" << 1;
    }
    void anOfferedTableServesOneLoad() {
        QFETCH(QString, offeredFor);
        QFETCH(int, reads);
        backend.tables["T1"] = tableReply("T1", json::array({sentLine("srv-a", "c-a", "p-soup")}));
        selectTable(backend, "T1");
        // The offered table holds c-o and the server's holds c-a, so the line shown tells which of
        // the two was used.
        TableModel offered = *TableModel::fromJson(tableReply("T1", json::array({sentLine("srv-o", "c-o", "p-water")})));
        order()->offerTableReply(offeredFor, offered);

        TestSupport::await(order()->getOrder());
        QCOMPARE(int(backend.requestsTo("Table/GetById/T1").size()), reads);
        // An offer made for T2 is passed over although it holds data, and T1 is read from the
        // server.
        QCOMPARE(cartIds(order()->orderProducts()), QStringList{reads == 0 ? "c-o" : "c-a"});
        QVERIFY(!order()->isLoading() && !order()->loadingOrder());

        // Taken once: the next load reads the table.
        TestSupport::await(order()->getOrder());
        // The second load adds one read in both rows: 0 + 1 for the used offer, 1 + 1 for the one
        // passed over.
        QCOMPARE(int(backend.requestsTo("Table/GetById/T1").size()), reads + 1);
        // In the T2 row the offer was not used; it is withdrawn so that it cannot serve a load in
        // a later test.
        order()->withdrawTableReply();
    }

    void getOrderMerges_data() {
        QTest::addColumn<bool>("withLocal");
        QTest::addColumn<bool>("fetchFails");
        QTest::addColumn<QStringList>("shown");

        // Of the server's three lines, c-a and c-paid are hidden by id. c-a goes away, but c-paid
        // returns because it is paid, and c-b was not hidden. The local u-1 and u-2 stand first.
        QTest::newRow("local lines first, edited and sent lines hidden unless paid")
            << true << false << QStringList{"u-1", "u-2", "c-b", "c-paid"};
        // The hidden ids have no effect on the lines shown when there is no local order, so c-a
        // appears as well.
        QTest::newRow("no local order: every server line") << false << false
                                                           << QStringList{"c-a", "c-b", "c-paid"};
        QTest::newRow("failed fetch: local lines only") << true << true << QStringList{"u-1", "u-2"};
        QTest::newRow("failed fetch, no local order: nothing") << false << true << QStringList{};
    }

    void getOrderMerges() {
        QFETCH(bool, withLocal);
        QFETCH(bool, fetchFails);
        QFETCH(QStringList, shown);

        // Statuses 3, 3 and 5: the last line is the paid one. The quantities 2, 1 and 1 differ so
        // that a wrong pick shows in the count.
        backend.tables["T1"] = tableReply("T1", json::array({sentLine("srv-a", "c-a", "p-soup", 3, 2),
                                                             sentLine("srv-b", "c-b", "p-soup", 3, 1),
                                                             sentLine("srv-p", "c-paid", "p-water", 5, 1)}));
        selectTable(backend, "T1");
        if (withLocal) {
            auto unsent = [](const char *cartId, std::optional<qint64> quantity) {
                auto l = std::make_shared<OrderProductModel>();
                l->cartId = QString::fromLatin1(cartId);
                l->productId = QStringLiteral("p-salad");
                l->orderProductStatus = 0;
                // May be unset, which the count below treats as one unit.
                l->quantity = quantity;
                l->tmpPrice = 4.5;
                return l;
            };
            auto local = std::make_shared<OrderModel>();
            local->dineInData = DineInDataModel{.tableId = QStringLiteral("T1")};
            local->orderProducts = std::vector<OrderProductModelPtr>{unsent("u-1", 2), unsent("u-2", std::nullopt)};
            // Puts the list in place at once, unlike setCurrentOrders, which replaces it later.
            order()->setCurrentOrdersValue({local});
        }
        cart()->hideCartId(QStringLiteral("c-a"));
        cart()->hideCartId(QStringLiteral("c-paid"));
        // Erased only after the table was selected, so the table store still has its copy while
        // the load's read fails.
        if (fetchFails) backend.tables.erase("T1");
        // Created before the load, so that it watches the rows change; in Fatal mode a broken
        // model contract aborts the run on the spot.
        QAbstractItemModelTester tester(order()->orderProductsModel(),
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);

        TestSupport::await(order()->getOrder());

        QCOMPARE(cartIds(order()->orderProducts()), shown);
        QCOMPARE(order()->orderProductsModel()->rowCount(), shown.size());
        QVERIFY(!order()->isLoading() && !order()->loadingOrder());
        // Counted from the table store's copy without the hidden lines (c-b: 1), then the local lines (2, and 1
        // for the one without a quantity).
        QCOMPARE(order()->totalTableItems(), withLocal ? 1 + 3 : 1);
        // Without a local order the sum is 0.0 even where server lines are shown, so sent lines
        // add nothing to it.
        QCOMPARE(order()->calculateDineInOrder(), withLocal ? 9.0 : 0.0);
    }

    void getOrderWithoutATableSendsNothing() {
        // A value other than 0, to show that a load without a table leaves the count alone instead
        // of clearing it.
        dineIn()->setTotalTableItems(7);
        TestSupport::await(order()->getOrder());
        QVERIFY(order()->orderProducts().empty());
        QCOMPARE(backend.server.requests().size(), size_t(0));
        QCOMPARE(order()->totalTableItems(), 7);
        QVERIFY(!order()->isLoading() && !order()->loadingOrder());
    }

    void setCurrentOrdersReplacesTheListLater() {
        auto local = std::make_shared<OrderModel>();
        local->dineInData = DineInDataModel{.tableId = QStringLiteral("T9")};
        order()->setCurrentOrdersValue({local});

        TestSupport::await(order()->setCurrentOrders({}));
        // The awaited task is over, but the old list of one order is still there and both flags
        // are up. Nothing may run the event loop between the await and these checks, or the
        // replacement could already have happened.
        QCOMPARE(order()->currentOrders().size(), size_t(1));
        QVERIFY(order()->isLoading() && order()->loadingOrder());
        QTRY_VERIFY(order()->currentOrders().empty());
        QVERIFY(!order()->isLoading() && !order()->loadingOrder());
    }

    // ---- placing

    void placeSendsTheOrderBody_data() {
        QTest::addColumn<bool>("tableDetails");
        QTest::addColumn<bool>("printer");
        QTest::newRow("temporary name, four persons, printer") << true << true;
        QTest::newRow("plain table") << false << false;
    }

    void placeSendsTheOrderBody() {
        QFETCH(bool, tableDetails);
        QFETCH(bool, printer);
        backend.tables["T1"] =
            tableReply("T1", nullptr, tableDetails ? json{{"TempText", "Terrace"}, {"NumberOfPersons", 4}} : json::object());
        selectTable(backend, "T1");
        TestSupport::await(order()->quickAddToCart(QStringLiteral("p-salad")));
        settle();
        // Set after the add, because the printer is stored on the local order and there is none
        // before the first line.
        if (printer) order()->setCurrentOrderPrinter(QStringLiteral("prn-kitchen"));
        // The cart id and the time are generated by the add, so the expected body has to take them
        // from the line itself.
        const auto line = localOrder("T1")->orderProducts->front();
        // Drops the requests of the add, so that only those of the placing remain.
        backend.server.clearRequests();

        TestSupport::await(order()->placeOrder());

        const auto posts = backend.requestsTo("DineIn/Order");
        QCOMPARE(posts.size(), size_t(1));
        QCOMPARE(posts[0].header("Authorization"), QByteArray("Bearer user-token"));
        // The number of persons comes from the table and is sent as 0 when the table gives none.
        // The temporary name is left out altogether when there is none.
        json dineInData = {{"TableId", "T1"}, {"NumberOfPersons", tableDetails ? 4 : 0}};
        if (tableDetails) dineInData["TableTempText"] = "Terrace";
        // The full body is compared, so an extra member fails as well as a missing one.
        // DiscountPercentage and TempCartId are expected as explicit nulls, while the printer is
        // absent unless set.
        json expected = {
            {"Offline", false},
            {"OrderOrigin", 2},
            {"OrderStatus", 1},
            {"Language", 2},
            {"DiscountPercentage", nullptr},
            {"DineInData", dineInData},
            {"OrderProducts", json::array({{{"ProductSizeId", "s-small"},
                                            {"ProductId", "p-salad"},
                                            {"CartId", line->cartId->toStdString()},
                                            {"tmpPrice", 2.5},
                                            {"TempCartId", nullptr},
                                            {"OrderProductStatus", 0},
                                            {"Quantity", 1},
                                            {"OrderTypeId", "ot-dine"},
                                            {"DtInitial", line->dtInitial->toStdString()},
                                            {"TotalProductsPrice", 6.0},
                                            {"DineInOrderProductData", {{"PlateOrder", 1}}}}})},
            {"paymentTypeHistories", json::array()},
            {"HasTotalOrderDiscount", false},
            {"IsPercentageDiscount", false},
            {"RemainingPrice", 0.0},
            {"PaidAmount", 0.0},
        };
        if (printer) expected["PrinterId"] = "prn-kitchen";
        // This comparison does not see the order of members, because json keeps them sorted by
        // name. The check below parses the raw text with ordered_json, which keeps them as sent.
        QCOMPARE(posts[0].json(), expected);
        // The members go in the order the server reads them.
        const auto ordered = nlohmann::ordered_json::parse(posts[0].body.toStdString());
        QStringList keys;
        for (const auto &item : ordered.items()) keys << QString::fromStdString(item.key());
        QStringList expectedKeys{"Offline", "OrderOrigin", "OrderStatus", "Language", "DiscountPercentage",
                                 "DineInData", "OrderProducts", "paymentTypeHistories", "HasTotalOrderDiscount",
                                 "IsPercentageDiscount", "RemainingPrice", "PaidAmount"};
        // The printer is the last member when it is present.
        if (printer) expectedKeys << "PrinterId";
        QCOMPARE(keys, expectedKeys);
    }

    void placeWithRedirectionReturnsToTheTablePlan() {
        backend.tables["T1"] = tableReply("T1");
        backend.tables["T2"] = tableReply("T2");
        // T2 gets its line first and T1 is selected afterwards, so two local orders exist and T1
        // is the one being placed.
        selectTable(backend, "T2");
        TestSupport::await(order()->quickAddToCart(QStringLiteral("p-water")));
        settle();
        selectTable(backend, "T1");
        TestSupport::await(order()->quickAddToCart(QStringLiteral("p-salad")));
        settle();
        // The selection, the select mode and page 4 are set so that the placing has something to
        // undo; on default values the checks below would prove nothing.
        cart()->setSelectedCartItems(QStringLiteral("x"));
        dineIn()->setIsSelectMode(true);
        app()->setSelectedIndexValue(4);

        TestSupport::await(order()->placeOrder());

        QCOMPARE(backend.requestsTo("DineIn/Order").size(), size_t(1));
        QVERIFY(!localOrder("T1"));
        QVERIFY(localOrder("T2")); // other tables keep theirs
        QVERIFY(order()->orderProducts().empty());
        QCOMPARE(order()->totalTableItems(), 0);
        QVERIFY(!order()->isSelectMode());
        QVERIFY(order()->selectedCartItems().isEmpty());
        // The table is left altogether: both its id and its data are gone.
        QVERIFY(tables()->selectedTable().isNull());
        QVERIFY(!tables()->selectedTableData());
        // Polled, since the page may change after the placing itself has returned.
        QTRY_COMPARE(app()->selectedIndex(), 0);
        QVERIFY(!order()->isLoading() && !order()->loadingOrder() && !order()->isCalculating());
    }

    void placeWithoutRedirectionReloadsTheTable() {
        // Takes a copy of the current settings and changes one field, so the other settings stay
        // as they are.
        AppSettingsModel settings = app()->appSettings();
        settings.placeOrderRedirectToCategories = false;
        TestSupport::await(app()->setAppSettings(settings));
        backend.tables["T1"] = tableReply("T1");
        selectTable(backend, "T1");
        TestSupport::await(order()->quickAddToCart(QStringLiteral("p-salad")));
        settle();
        // The server now holds the line as sent.
        backend.tables["T1"] = tableReply("T1", json::array({sentLine("srv-a", "c-sent", "p-salad")}));
        // Removes the requests of the add; the table was rescripted above, so the next read brings
        // the sent line.
        backend.server.clearRequests();

        TestSupport::await(order()->placeOrder());

        // The send took the only line, so nothing remains to keep a local order for.
        QVERIFY(!localOrder("T1"));
        QCOMPARE(tables()->selectedTable(), QStringLiteral("T1"));
        // The table stays selected, and the panel ends up with the server's c-sent once the reload
        // is back.
        QTRY_COMPARE(cartIds(order()->orderProducts()), QStringList{"c-sent"});
        // The table store holds the table as the server now has it, with the line sent.
        QTRY_VERIFY(tables()->selectedTableData() && tables()->selectedTableData()->dineInOrder &&
                    cartIds(*tables()->selectedTableData()->dineInOrder->orderProducts) == QStringList{"c-sent"});
        QTRY_COMPARE(order()->totalTableItems(), 1);
    }

    // A refused send keeps every unsent line, also one added while the post ran, and says so.
    void failedPlaceKeepsTheLines() {
        backend.tables["T1"] = tableReply("T1");
        selectTable(backend, "T1");
        TestSupport::await(order()->quickAddToCart(QStringLiteral("p-salad")));
        settle();
        // Stands for a line open in the editor; the failed send must not bring it back into view.
        cart()->hideCartId(QStringLiteral("c-edited"));
        // Answers with an error after 150 ms, which leaves the post open while another line is
        // added.
        backend.placeReply = [](const RecordedRequest &) {
            ScriptedReply reply = ScriptedReply::json({{"ErrorCode", "PrinterOffline"}}, 500);
            reply.delayMs = 150;
            return reply;
        };
        QSignalSpy notices(app(), &AppViewModel::snackMessageChanged);
        app()->setSelectedIndexValue(4);

        auto placing = order()->placeOrder();
        // The post has to be with the server before p-water is added, or the new line might become
        // part of it.
        QTRY_COMPARE(backend.requestsTo("DineIn/Order").size(), size_t(1));
        TestSupport::await(order()->quickAddToCart(QStringLiteral("p-water")));
        TestSupport::await(std::move(placing));

        const auto local = localOrder("T1");
        QVERIFY(local);
        // The refused line and the one added meanwhile are both there, in the order they were
        // tapped.
        QCOMPARE(productIds(*local->orderProducts), (QStringList{"p-salad", "p-water"}));
        QCOMPARE(tables()->selectedTable(), QStringLiteral("T1"));
        QCOMPARE(app()->selectedIndex(), 4);
        // More than one notice is allowed; the checks below look at the latest.
        QVERIFY(notices.count() >= 1);
        QCOMPARE(app()->snackMessage()->type, QStringLiteral("error"));
        QCOMPARE(app()->snackMessage()->duration, 4000);
        QCOMPARE(app()->snackMessage()->message, Lang::instance().error_action());
        QCOMPARE(cart()->cartIdsToHide(), QStringList{"c-edited"}); // still being edited
        QVERIFY(!order()->isLoading() && !order()->loadingOrder() && !order()->isCalculating());
    }

    // Lines added while the post runs are not in it; they stay for the next send.
    void linesAddedDuringASuccessfulPlaceStay() {
        AppSettingsModel settings = app()->appSettings();
        settings.placeOrderRedirectToCategories = false;
        TestSupport::await(app()->setAppSettings(settings));
        backend.tables["T1"] = tableReply("T1");
        selectTable(backend, "T1");
        TestSupport::await(order()->quickAddToCart(QStringLiteral("p-salad")));
        settle();
        // Takes whatever reply is set at this point, so it depends on init having replaced the
        // refusing one from failedPlaceKeepsTheLines.
        const auto defaultReply = backend.placeReply;
        // The earlier reply is captured by value. Calling backend.placeReply from inside the
        // lambda would call the lambda itself, without end.
        backend.placeReply = [defaultReply](const RecordedRequest &r) {
            ScriptedReply reply = defaultReply(r);
            reply.delayMs = 150;
            return reply;
        };

        auto placing = order()->placeOrder();
        QTRY_COMPARE(backend.requestsTo("DineIn/Order").size(), size_t(1));
        TestSupport::await(order()->quickAddToCart(QStringLiteral("p-water")));
        TestSupport::await(std::move(placing));

        // The body holds p-salad alone, because it was fixed before the second add.
        QCOMPARE(backend.requestsTo("DineIn/Order")[0].json()["OrderProducts"].size(), size_t(1));
        const auto local = localOrder("T1");
        QVERIFY(local);
        // Only the line that was sent leaves the local order; p-water stays for the next send.
        QCOMPARE(productIds(*local->orderProducts), QStringList{"p-water"});
        // The late line stays in a single order for the table, with no second one beside it.
        QCOMPARE(order()->currentOrders().size(), size_t(1));
    }

    void placeWithoutALocalOrderSendsNothing() {
        backend.tables["T1"] = tableReply("T1");
        selectTable(backend, "T1");
        cart()->hideCartId(QStringLiteral("c-a"));
        order()->setCurrentOrderPrinter(QStringLiteral("prn-bar")); // no local order: nothing to set

        TestSupport::await(order()->placeOrder());

        QCOMPARE(backend.server.requests().size(), size_t(0));
        QVERIFY(order()->currentOrders().empty());
        // The hidden ids are cleared even though nothing was sent.
        QVERIFY(cart()->cartIdsToHide().isEmpty());
        QVERIFY(!order()->isLoading() && !order()->loadingOrder() && !order()->isCalculating());
        // With nothing placed there is no return to the table plan, and the table stays selected.
        QCOMPARE(tables()->selectedTable(), QStringLiteral("T1"));
    }

    // ---- sign-out

    void resetOrdersKeepsTheTablesLocalOrders() {
        auto local = std::make_shared<OrderModel>();
        local->dineInData = DineInDataModel{.tableId = QStringLiteral("T4")};
        local->orderProducts = std::vector<OrderProductModelPtr>{std::make_shared<OrderProductModel>()};
        order()->setCurrentOrdersValue({local});
        // Each field the reset must clear first gets a value unlike its default; otherwise the
        // checks below would pass on fields that nobody touched.
        order()->setCurrentTakeawayOrdersValue({std::make_shared<OrderModel>()});
        order()->setOnHoldOrdersValue({std::make_shared<OrderModel>(), std::make_shared<OrderModel>()});
        order()->setOrderProducts({std::make_shared<OrderProductModel>()});
        order()->setPartialPaymentProductsValue({PartialOrderProductModel{}});
        order()->setGroupType(QStringLiteral("plate"));
        order()->setNewTag(QStringLiteral("vip"));
        order()->setNewPlateOrder(2);
        dineIn()->setTotalTableItems(3);
        ServiceLocator::get<TakeawayOrderState>()->setTotalTakeawayItems(5);
        ServiceLocator::get<TakeawayOrderState>()->setShowOnHoldValue(true);
        ServiceLocator::get<OrderAccessState>()->setNeedAccess(true);
        order()->setIsCalculating(true);

        TestSupport::await(order()->resetOrders());

        QCOMPARE(order()->currentOrders().size(), size_t(1));
        // Compares pointers: the table's order is kept as the same object and not rebuilt.
        QCOMPARE(order()->currentOrders().front(), local);
        QVERIFY(order()->currentTakeawayOrders().empty());
        // The list models are checked beside the lists, since a view would go on showing old rows
        // if only the list were emptied.
        QCOMPARE(order()->currentTakeawayOrdersModel()->rowCount(), 0);
        QVERIFY(order()->onHoldOrders().empty());
        QCOMPARE(order()->onHoldOrdersModel()->rowCount(), 0);
        QVERIFY(order()->orderProducts().empty());
        QVERIFY(order()->partialPaymentProducts().empty());
        QCOMPARE(order()->groupType(), QStringLiteral("-"));
        QVERIFY(order()->newTag().isNull());
        // No plate order is an invalid variant, which differs from plate order 0.
        QVERIFY(!order()->newPlateOrder().isValid());
        QCOMPARE(order()->totalTableItems(), 0);
        QCOMPARE(order()->totalTakeawayItems(), 0);
        QVERIFY(!order()->showOnHold());
        QVERIFY(!order()->needAccess());
        QVERIFY(order()->isCalculating()); // the flags are not its business
        // The reset leaves this flag up, so the test lowers it itself.
        order()->setIsCalculating(false);
    }

    void heldOrdersLoadIntoTheirList() {
        backend.server.on("GET", "Takeaway/GetAllOnHoldTakeAwayOrders",
                          ScriptedReply::json(json::array({{{"Id", "tk-1"}, {"TakeAwayData", {{"CallName", "Nikos"}}}},
                                                           {{"Id", "tk-2"}}})));
        // Set to true so that the listing can be seen to turn it off.
        ServiceLocator::get<TakeawayOrderState>()->setShowOnHoldValue(true);
        TestSupport::await(order()->getOnHoldTakeAwayOrders());
        QCOMPARE(order()->onHoldOrdersModel()->rowCount(), 2);
        QVERIFY(!order()->showOnHold());
        QVERIFY(!order()->isLoading() && !order()->loadingOrder());

        // A failed listing keeps the list (its failures: tst_onhold_list).
        backend.server.on("GET", "Takeaway/GetAllOnHoldTakeAwayOrders", ScriptedReply::json({{"ErrorCode", "x"}}, 500));
        TestSupport::await(order()->getOnHoldTakeAwayOrders());
        // The error reply must not empty the list: both orders from the first listing are still
        // there.
        QCOMPARE(order()->onHoldOrdersModel()->rowCount(), 2);
    }

    // ---- list models

    void listModelsPassTheTester() {
        // The testers exist before the first change, so they follow the models through filling,
        // updating and emptying.
        QAbstractItemModelTester lines(order()->orderProductsModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        QAbstractItemModelTester held(order()->onHoldOrdersModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        QAbstractItemModelTester current(order()->currentTakeawayOrdersModel(),
                                         QAbstractItemModelTester::FailureReportingMode::Fatal);
        backend.tables["T1"] = tableReply("T1", json::array({sentLine("srv-a", "c-a", "p-soup")}));
        selectTable(backend, "T1");
        TestSupport::await(order()->quickAddToCart(QStringLiteral("p-salad")));
        settle();
        // The same product again raises the first line to 2 units, so the list goes through a
        // changed line and not only a new one.
        TestSupport::await(order()->quickAddToCart(QStringLiteral("p-salad")));
        settle();

        auto *model = order()->orderProductsModel();
        // Two rows: the raised local line and the one sent line.
        QCOMPARE(model->rowCount(), 2);
        const QModelIndex first = model->index(0);
        QCOMPARE(model->data(first, OrderProductListModel::QuantityRole).toLongLong(), 2);
        QCOMPARE(model->data(first, OrderProductListModel::ProductIdRole).toString(), QStringLiteral("p-salad"));
        QCOMPARE(model->data(first, OrderProductListModel::PlateOrderRole).toLongLong(), 1);
        // A line without a weight gives an invalid variant, not 0.
        QVERIFY(!model->data(first, OrderProductListModel::WeightRole).isValid());
        QCOMPARE(model->data(model->index(1), OrderProductListModel::OrderProductStatusRole).toLongLong(), 3);

        // The line holds 2 units and the price is a whole number in the JSON, which the checks
        // below use.
        auto heldOrder = OrderModel::fromJson(json{{"Id", "tk-1"},
                                                   {"TakeAwayData", {{"CallName", "Anna"}, {"OnHold", true}}},
                                                   {"TotalPrice", 12},
                                                   {"OrderProducts", json::array({sentLine("l", "c", "p", 3, 2)})}});
        order()->setOnHoldOrdersValue({std::make_shared<OrderModel>(*heldOrder)});
        auto *heldModel = order()->onHoldOrdersModel();
        QCOMPARE(heldModel->rowCount(), 1);
        QCOMPARE(heldModel->data(heldModel->index(0), OrderListModel::CallNameRole).toString(), QStringLiteral("Anna"));
        QCOMPARE(heldModel->data(heldModel->index(0), OrderListModel::TotalPriceRole).toDouble(), 12.0);
        // The item count adds up units, not lines: one line of 2 gives 2.
        QCOMPARE(heldModel->data(heldModel->index(0), OrderListModel::ItemCountRole).toLongLong(), 2);
        // A second copy, so that the two lists do not share one order object.
        order()->setCurrentTakeawayOrdersValue({std::make_shared<OrderModel>(*heldOrder)});
        QCOMPARE(order()->currentTakeawayOrdersModel()->rowCount(), 1);
        // Emptying runs with the testers still attached, so the removal of rows is checked as
        // well.
        TestSupport::await(order()->resetOrders());
        QCOMPARE(heldModel->rowCount(), 0);
    }
};

QTEST_MAIN(TestOrderViewModel)
#include "tst_order_viewmodel.moc"
