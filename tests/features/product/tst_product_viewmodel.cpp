// The product editor's store against the local test server: which order type a product is loaded for, the
// new line and its plate order, the copy of an order line in mode "edit", the choices made on the line, the
// order-type reload, and SAVE into a table's order (new and edited lines); closing without SAVE leaves the
// order as it was.
#include <QRegularExpression>

#include "editor_fixture.h"
#include "editor_rules.h"
#include "format_helpers.h"

using namespace EditorFixture;

namespace {
// Returns the order's own line, not a copy, so a write through the result changes the order. Null
// when the table has no local order, when that order has no line list, or when no line carries the
// cart id.
OrderProductModelPtr localLine(const QString &cartId) {
    const auto local = order()->tableLocalOrder();
    if (!local || !local->orderProducts) return nullptr;
    for (const auto &l : *local->orderProducts)
        if (l->cartId == cartId) return l;
    return nullptr;
}

// Reads the product currently in the editor, so a product with a modifier list must be loaded
// first. An id it does not have gives a default-constructed modifier and no failure.
ModifiersModel modifierOf(const char *id) {
    for (const auto &m : *editor()->product()->modifiers)
        if (m.id == QString::fromLatin1(id)) return m;
    return {};
}

// A line with status 0 and order type "ot-take", which differs from the dine-in default "ot-dine",
// so a test can tell the line's own type from the one the product was loaded for. The comment and
// tag are the values later checks expect to find untouched.
json unsentLine(const char *cartId, const char *sizeId, int quantity = 1) {
    return {{"CartId", cartId}, {"ProductId", "p-salad"}, {"ProductSizeId", sizeId}, {"OrderProductStatus", 0},
            {"Quantity", quantity}, {"OrderTypeId", "ot-take"}, {"Comments", "no salt"}, {"TagText", "VIP"}};
}

// Puts lines into the selected table's local order as if added on this machine.
void putLocalLines(const QString &tableId, const std::vector<json> &lines) {
    // The callers select the same table first and read the lines back with localLine.
    auto orderModel = std::make_shared<OrderModel>();
    orderModel->orderOrigin = 2;
    orderModel->orderStatus = 1;
    orderModel->dineInData = DineInDataModel{};
    orderModel->dineInData->tableId = tableId;
    orderModel->orderProducts.emplace();
    // Each line becomes an object of its own, held by shared pointer, so a copy made by the editor
    // can be told from the original by comparing pointers.
    for (const auto &l : lines) orderModel->orderProducts->push_back(std::make_shared<OrderProductModel>(*OrderProductModel::fromJson(l)));
    // Sets the whole list to this single order, so whatever the order store held there before is
    // gone.
    order()->setCurrentOrdersValue({orderModel});
}
} // namespace

// One backend serves the whole class. The tests drive the shared editor, order and table stores,
// so each case depends on init() to undo what the one before it left.
class TestProductViewModel : public QObject {
    Q_OBJECT

    EditorBackend backend;

private slots:
    // Qt Test runs this once before the first case. If the server gets no port the check fails
    // here and the cases are not run, which avoids a long list of misleading load failures.
    void initTestCase() {
        TestSupport::initApp();
        QVERIFY(backend.server.start() != 0);
    }

    // Runs before every data row as well as every plain test. Counts such as "exactly one GetById
    // request" in each row hold because the request log starts empty each time.
    void init() { reset(backend); }

    // Takeaway and delivery share one order type, so three modes map to two ids.
    void loadsForTheModesDefaultOrderType_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("orderType");
        QTest::newRow("dine-in") << "dineIn" << "ot-dine";
        QTest::newRow("takeaway") << "Takeaway" << "ot-take";
        QTest::newRow("delivery") << "Delivery" << "ot-take";
    }
    void loadsForTheModesDefaultOrderType() {
        QFETCH(QString, mode);
        QFETCH(QString, orderType);
        app()->setModeValue(mode);
        // Raised beforehand so that the check after the load shows the load itself lowers it;
        // otherwise a flag that was never set would pass.
        editor()->setShowWeight(true);
        QVERIFY(load("view", "p-salad"));
        const auto requests = backend.requestsTo(QStringLiteral("Product/GetById"));
        QCOMPARE(requests.size(), size_t(1));
        QCOMPARE(requests[0].method, QStringLiteral("POST"));
        // The whole body is compared, so an additional or missing field fails the test, not just a
        // wrong value.
        QCOMPARE(requests[0].json(), json({{"id", "p-salad"}, {"orderTypeId", orderType.toStdString()}}));
        QVERIFY(!editor()->showWeight());
        QVERIFY(!editor()->isLoading());
        QCOMPARE(editor()->productName(), QStringLiteral("Greek salad"));

        // The new line: its own id, not sent, one piece, made now; plate order also in takeaway.
        const auto line = editor()->cartProduct();
        // QVERIFY leaves the test on failure, which keeps the dereferences below from running on a
        // null line.
        QVERIFY(line);
        QCOMPARE(line->productId, QStringLiteral("p-salad"));
        // Text that is not a UUID parses to a null one, whose version is not Random, so this
        // checks both the format and the version in one step.
        QVERIFY(QUuid::fromString(*line->cartId).version() == QUuid::Random);
        QCOMPARE(line->orderProductStatus, 0);
        QCOMPARE(line->quantity, 1);
        // The time must have milliseconds and no zone suffix: 2024-05-01T12:00:00.000 matches,
        // while the same text with a trailing Z is refused by the closing anchor.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}$"))
                    .match(*line->dtInitial).hasMatch());
        QCOMPARE(line->dineInOrderProductData->plateOrder, 1);
        // Comments and modifiers must be absent altogether; an empty text or an empty list would
        // count as present and fail.
        QVERIFY(!line->weight && !line->orderProductModifiers && !line->comments);
    }

    // The expected number comes from the product when it names a plate order, from the first of
    // the list when it does not, and is missing altogether when the initial data has no plate
    // orders.
    void newLinePlateOrder_data() {
        QTest::addColumn<QString>("product");
        QTest::addColumn<bool>("withPlateOrders");
        QTest::addColumn<int>("plateOrder"); // -1: no dine-in data
        QTest::newRow("product's default") << "p-salad" << true << 1;
        QTest::newRow("product names none: the first") << "p-water" << true << 0;
        QTest::newRow("no plate orders") << "p-salad" << false << -1;
    }
    void newLinePlateOrder() {
        QFETCH(QString, product);
        QFETCH(bool, withPlateOrders);
        QFETCH(int, plateOrder);
        // Has to come before the load, because the new line gets its plate order while the product
        // is loaded.
        app()->setInitialData(initialData(withPlateOrders));
        // The temporary byte array lives until the end of this statement, so the pointer stays
        // good for the whole load.
        QVERIFY(load("view", product.toLatin1().constData()));
        const auto &data = editor()->cartProduct()->dineInOrderProductData;
        // Two different gaps are kept apart: no dine-in data gives -1, dine-in data without a
        // plate order gives -2. No row expects -2, so half-filled data cannot pass for either
        // case.
        QCOMPARE(data ? int(data->plateOrder.value_or(-2)) : -1, plateOrder);
    }

    void failedLoadKeepsThePreviousProductAndLine() {
        QVERIFY(load("view", "p-salad"));
        // Kept to compare by pointer later: the failed load must leave this very object in place,
        // not an equal new one.
        const auto line = editor()->cartProduct();
        backend.productFails = true;
        QVERIFY(!load("view", "p-water"));
        QVERIFY(!editor()->isLoading());
        QCOMPARE(editor()->productId(), QStringLiteral("p-salad"));
        QCOMPARE(editor()->cartProduct(), line);
        // An unknown product fails the same way.
        backend.productFails = false;
        // The backend answers normally again here, so the failure comes from the id alone.
        QVERIFY(!load("view", "p-nothing"));
        QCOMPARE(editor()->productId(), QStringLiteral("p-salad"));
    }

    // Mode "edit" on a table: the line is copied from the local order, else from the server's order.
    void editCopiesTheLineByCartId_data() {
        // Both local lines are of product "p-salad". A search by product id would find "c-local-1"
        // first and give "s-small" in the first row, where "s-large" is expected.
        QTest::addColumn<QString>("cartId");
        QTest::addColumn<QString>("sizeId"); // "" : the load fails
        QTest::newRow("second of two local lines of one product") << "c-local-2" << "s-large";
        QTest::newRow("first local line") << "c-local-1" << "s-small";
        QTest::newRow("sent line from the server's order") << "c-sent" << "s-small";
        QTest::newRow("in neither") << "c-gone" << "";
    }
    void editCopiesTheLineByCartId() {
        QFETCH(QString, cartId);
        QFETCH(QString, sizeId);
        // The sent line carries its time in the JSON. The local lines are built without one and
        // get theirs further down.
        json sent = unsentLine("c-sent", "s-small");
        sent["OrderProductStatus"] = 3;
        sent["Id"] = "line-1";
        sent["DTInitial"] = "2024-05-01T12:00:00.000";
        selectTable(backend, QStringLiteral("T1"), json::array({sent}));
        putLocalLines(QStringLiteral("T1"), {unsentLine("c-local-1", "s-small"), unsentLine("c-local-2", "s-large", 3)});
        // Written through the pointer localLine returns, so the time lands in the order itself and
        // is there for the load to copy.
        localLine(QStringLiteral("c-local-1"))->dtInitial = QStringLiteral("2024-05-01T12:30:00.000");
        localLine(QStringLiteral("c-local-2"))->dtInitial = QStringLiteral("2024-05-01T12:31:00.000");

        const bool ok = load("edit", "p-salad", {.cartId = cartId});
        // An empty size in the row stands for a load that must fail, so one column gives both the
        // outcome and the expected size.
        QCOMPARE(ok, !sizeId.isEmpty());
        if (!ok) {
            QVERIFY(!editor()->cartProduct());
            QVERIFY(!editor()->isLoading());
            return;
        }
        const auto copy = editor()->cartProduct();
        QCOMPARE(copy->cartId, cartId);
        QCOMPARE(copy->productSizeId, sizeId);
        QCOMPARE(copy->orderTypeId, QStringLiteral("ot-take")); // the line's own type, though loaded for ot-dine
        // The copy keeps the time the line was ordered at.
        const auto source = localLine(cartId);
        QCOMPARE(copy->dtInitial.value_or(QString()),
                 source ? source->dtInitial.value_or(QString()) : QStringLiteral("2024-05-01T12:00:00.000"));
        // Loaded for the mode's default order type, whatever the line's type.
        QCOMPARE(backend.requestsTo(QStringLiteral("Product/GetById")).back().json().value("orderTypeId", ""), "ot-dine");
        // The copy stands apart from the order's line.
        const auto original = localLine(cartId);
        if (original) QVERIFY(original != copy);
    }

    void localLineWithoutQuantityGetsOne() {
        selectTable(backend, QStringLiteral("T1"));
        json line = unsentLine("c-1", "s-small");
        // Removes the key altogether, so the line arrives with no quantity, which is not the same
        // as a quantity of zero.
        line.erase("Quantity");
        putLocalLines(QStringLiteral("T1"), {line});
        QVERIFY(load("edit", "p-salad", {.cartId = QStringLiteral("c-1")}));
        // The order's own line must read 1 too, not just the editor's copy.
        QCOMPARE(localLine(QStringLiteral("c-1"))->quantity, 1);
        QCOMPARE(editor()->cartProduct()->quantity, 1);
    }

    void choicesChangeOnlyTheLine() {
        QVERIFY(load("view", "p-salad"));
        // Attached after the load, so the signals of the load itself are not counted.
        QSignalSpy lineSpy(editor(), &ProductViewModel::lineChanged);
        // The same object is read throughout. Every change must show up through this pointer, and
        // the last check confirms that the editor did not swap it for another line.
        const auto line = editor()->cartProduct();

        TestSupport::await(editor()->updateSize(QStringLiteral("s-large")));
        QCOMPARE(line->productSizeId, QStringLiteral("s-large"));
        QVERIFY(!editor()->updatingProduct());

        TestSupport::await(editor()->updateModifiers(modifierOf("m-feta"), QStringLiteral("q-extra")));
        // Awaiting the update is not enough to see the flag drop, hence the polling wait below,
        // which runs the event loop.
        QVERIFY(editor()->isLoading()); // cleared on a later turn of the event loop
        QTRY_VERIFY(!editor()->isLoading());
        TestSupport::await(editor()->updateModifiers(modifierOf("m-feta"), std::nullopt));
        TestSupport::await(editor()->updateModifiers(modifierOf("m-feta"), std::nullopt));
        // Three calls give two entries: feta with "q-extra" stands by itself, and the two calls
        // without a qualifier merge into one entry of quantity 2.
        QCOMPARE(line->orderProductModifiers->size(), size_t(2));
        // A reference into the line's list. It must not be used after the removal below, which
        // changes that list.
        const auto &qualified = (*line->orderProductModifiers)[0];
        QCOMPARE(qualified.qualifierId, QStringLiteral("q-extra"));
        QCOMPARE(qualified.qualifierText->front().text(), QStringLiteral("Extra"));
        QCOMPARE(qualified.qualifierPriceFactor, 2.0);
        QCOMPARE(qualified.finalPrice, 1.5);
        QCOMPARE((*line->orderProductModifiers)[1].quantity, 2);
        QCOMPARE(editor()->lineModifiersModel()->count(), 2);
        // The unit price stays 1.5 and the factor is applied in the amount: 1.5 x 2.0 = 3.0 for
        // the qualified entry. The plain entry reaches the same 3.0 as two pieces at 1.5.
        QCOMPARE(editor()->lineModifiersModel()->get(0).value("amountText").toString(),
                 string_helper::formatCurrency(3.0));
        QCOMPARE(editor()->lineModifiersModel()->get(1).value("amountText").toString(),
                 string_helper::formatCurrency(3.0));

        // The argument is a row of the line's list. Row 0 goes as a whole and the merged entry
        // keeps its quantity of 2.
        editor()->startRemoveModifier(0);
        QCOMPARE(line->orderProductModifiers->size(), size_t(1));
        QCOMPARE(line->orderProductModifiers->front().quantity, 2);

        editor()->updateQuantity(4);
        editor()->setComments(QStringLiteral("no onion"));
        editor()->updatePlateOrder(0);
        QCOMPARE(line->quantity, 4);
        QCOMPARE(editor()->lineQuantity(), 4);
        QCOMPARE(line->comments, QStringLiteral("no onion"));
        QCOMPARE(line->dineInOrderProductData->plateOrder, 0);
        // Eight changes were made: one size, three modifier calls, one removal, then quantity,
        // comments and plate order. The count is a minimum, so extra signals do no harm.
        QVERIFY(lineSpy.count() >= 7);
        QCOMPARE(editor()->cartProduct(), line);
    }

    void weightChangeSetsTheLinesWeight() {
        QVERIFY(load("view", "p-lamb"));
        TestSupport::await(editor()->updateSize(QStringLiteral("s-kg")));
        TestSupport::await(editor()->updateWeight(0.25));
        QCOMPARE(editor()->cartProduct()->weight, 0.25);
        QVERIFY(!editor()->updatingProduct());
        QVERIFY(editor()->showWeightBadge());
        // The expected text comes from the shared formatter, so the check is about which size and
        // weight reach the badge and not about the wording.
        QCOMPARE(editor()->weightBadgeText(), string_helper::getProductSize(*editor()->product(), "s-kg", 0.25));
        // A weight of zero hides the badge again.
        TestSupport::await(editor()->updateWeight(0));
        QVERIFY(!editor()->showWeightBadge());
    }

    // With a takeaway order held, the weight change has the order store price the line being edited, and
    // only that line: a new line of the same product leaves the order's line alone.
    void weightChangePricesTheEditedTakeawayLine() {
        // The new line has a random cart id, so it cannot match the held "c-t" although the
        // product is the same.
        QVERIFY(load("view", "p-salad"));
        auto held = std::make_shared<OrderModel>();
        held->orderOrigin = 1;
        held->orderProducts.emplace();
        held->orderProducts->push_back(std::make_shared<OrderProductModel>(*OrderProductModel::fromJson(unsentLine("c-t", "s-small"))));
        order()->setCurrentTakeawayOrdersValue({held});
        // Copied now, because the line it belongs to stays reachable by the order store and may be
        // priced later.
        const auto before = held->orderProducts->front()->totalProductsPrice;
        TestSupport::await(editor()->updateSize(QStringLiteral("s-large")));
        TestSupport::await(editor()->updateWeight(0.5));
        // Counts the size change and the weight change together: one request between them, even
        // though no line of the held order matches.
        QCOMPARE(backend.requestsTo(QStringLiteral("Takeaway/PricingOrderProduct")).size(), size_t(1));
        QCOMPARE(held->orderProducts->front()->totalProductsPrice, before);
        // The editor on the order's own line (same cart id).
        editor()->cartProduct()->cartId = QStringLiteral("c-t");
        // The same weight as before still asks for a price. Now the cart ids match, so the answer
        // lands on the held line.
        TestSupport::await(editor()->updateWeight(0.5));
        QCOMPARE(held->orderProducts->front()->totalProductsPrice, 9.0);
        QVERIFY(ServiceLocator::get<CartState>()->loadItemPrice().isNull());
        order()->setCurrentTakeawayOrdersValue({});
        // Without one nothing is asked.
        TestSupport::await(editor()->updateWeight(0.7));
        // Still two, one for each update at 0.5 while the takeaway order was held; the update to
        // 0.7 adds none.
        QCOMPARE(backend.requestsTo(QStringLiteral("Takeaway/PricingOrderProduct")).size(), size_t(2));
    }

    void orderTypeChangeReloadsAndKeepsTheLine() {
        QVERIFY(load("view", "p-salad"));
        const auto line = editor()->cartProduct();
        TestSupport::await(editor()->updateSize(QStringLiteral("s-large")));
        TestSupport::await(editor()->updateModifiers(modifierOf("m-onion"), std::nullopt));
        editor()->updateQuantity(2);
        editor()->setTagText(QStringLiteral("VIP"));
        editor()->setComments(QStringLiteral("quick"));
        // Drops the request of the first load, so that entry 0 below is the reload.
        backend.server.clearRequests();

        editor()->startUpdateOrderType(QStringLiteral("ot-take"));
        // The start variant returns without waiting, and the flag must already be up at that
        // moment.
        QVERIFY(editor()->isUpdatingProduct());
        QTRY_VERIFY(!editor()->isUpdatingProduct());
        QCOMPARE(backend.requestsTo(QStringLiteral("Product/GetById")).at(0).json(),
                 json({{"id", "p-salad"}, {"orderTypeId", "ot-take"}}));
        // The short description shows the order type the product was loaded for, which makes the
        // reloaded product recognisable.
        QCOMPARE(editor()->product()->text->front().shortDescription(), QStringLiteral("ot-take"));
        QCOMPARE(editor()->cartProduct(), line);
        QCOMPARE(line->orderTypeId, QStringLiteral("ot-take"));
        QCOMPARE(line->productSizeId, QStringLiteral("s-large"));
        QCOMPARE(line->quantity, 2);
        QCOMPARE(line->orderProductModifiers->size(), size_t(1));
        QCOMPARE(line->tagText, QStringLiteral("VIP"));
        QCOMPARE(line->comments, QStringLiteral("quick"));
        QCOMPARE(line->dineInOrderProductData->plateOrder, 1);

        // A failed reload keeps the product; the line keeps the new type.
        backend.productFails = true;
        // The variant that can be awaited takes the order type as a model; an id is enough for it
        // here.
        TestSupport::await(editor()->updateOrderType(*OrderTypesModel::fromJson({{"Id", "ot-dine"}})));
        QCOMPARE(editor()->product()->text->front().shortDescription(), QStringLiteral("ot-take"));
        QCOMPARE(line->orderTypeId, QStringLiteral("ot-dine"));
    }

    void tagGoesOnTheLineAndTheTable() {
        selectTable(backend, QStringLiteral("T1"));
        // Pins the starting tags, so that the list at the end shows the new tag appended and the
        // first two kept in order.
        QCOMPARE(tables()->tableTags().value_or(QStringList{}), QStringList({"WINDOW", "VIP"}));
        QVERIFY(load("view", "p-water"));
        editor()->setTagText(QStringLiteral("TERRACE"));
        QCOMPARE(editor()->cartProduct()->tagText, QStringLiteral("TERRACE"));
        QCOMPARE(editor()->lineTagText().toString(), QStringLiteral("TERRACE"));
        QCOMPARE(tables()->tableTags().value_or(QStringList{}), QStringList({"WINDOW", "VIP", "TERRACE"}));
    }

    void clearProductEmptiesTheStore() {
        QVERIFY(load("view", "p-salad"));
        QSignalSpy productSpy(editor(), &ProductViewModel::productChanged);
        QSignalSpy lineSpy(editor(), &ProductViewModel::cartProductChanged);
        editor()->clearProduct();
        QVERIFY(!editor()->product() && !editor()->cartProduct());
        // With no line left the quantity reads as 1, not 0.
        QCOMPARE(editor()->quantity(), 1);
        QVERIFY(editor()->size().isNull());
        QVERIFY(editor()->tableTags().isEmpty());
        // One signal for the product and one for the line: screens must not be told twice about a
        // single clear.
        QCOMPARE(productSpy.count(), 1);
        QCOMPARE(lineSpy.count(), 1);
        QVERIFY(editor()->toString().startsWith(QStringLiteral("isLoading: false,\nupdatingProduct: false,\n")));
        QVERIFY(editor()->toString().endsWith(QStringLiteral("isUpdatingProduct: false\n    ")));
    }

    // SAVE in mode "view" adds the prepared line to the table's local order with the server's price.
    void saveNewLineIntoTheTable() {
        selectTable(backend, QStringLiteral("T1"));
        QVERIFY(load("view", "p-salad"));
        // Taken by value, because saving empties the editor and the line can no longer be asked
        // for its id there.
        const QString cartId = *editor()->cartProduct()->cartId;
        TestSupport::await(editor()->updateSize(QStringLiteral("s-large")));
        TestSupport::await(editor()->updateModifiers(modifierOf("m-feta"), QStringLiteral("q-extra")));
        editor()->setTagText(QStringLiteral("WINDOW"));

        editor()->save(QStringLiteral("view"));
        // save() is not awaited. The line appears in the order first and the editor is emptied
        // afterwards, possibly on a later turn, so each has its own polling wait.
        QTRY_VERIFY(localLine(cartId));
        const auto line = localLine(cartId);
        QCOMPARE(line->productSizeId, QStringLiteral("s-large"));
        QCOMPARE(line->tagText, QStringLiteral("WINDOW"));
        // Large salad 9.0 plus feta 1.5 at factor 2.0 makes 12.0.
        QCOMPARE(line->tmpPrice, 9.0 + 1.5 * 2.0);
        QTRY_VERIFY(!editor()->cartProduct()); // the order store empties the editor
        const auto priced = backend.requestsTo(QStringLiteral("Takeaway/PricingOrderProduct"));
        QVERIFY(!priced.empty());
        QCOMPARE(priced.front().json()["OrderProductModifiers"][0].value("QualifierId", ""), "q-extra");
    }

    // Mode "edit": changes stay on the copy until SAVE, which puts the copy in the line's place.
    void editedLineReplacesItsOriginalOnlyOnSave() {
        selectTable(backend, QStringLiteral("T1"));
        putLocalLines(QStringLiteral("T1"), {unsentLine("c-1", "s-small")});
        QVERIFY(load("edit", "p-salad", {.cartId = QStringLiteral("c-1")}));
        editor()->updateQuantity(3);
        editor()->setComments(QStringLiteral("changed"));
        editor()->setTagText(QStringLiteral("NEW"));
        // Closing without SAVE: the order's line is as it was.
        const auto original = localLine(QStringLiteral("c-1"));
        QCOMPARE(original->quantity, 1);
        QCOMPARE(original->comments, QStringLiteral("no salt"));
        QCOMPARE(original->tagText, QStringLiteral("VIP"));

        editor()->save(QStringLiteral("edit"));
        QTRY_VERIFY(!editor()->cartProduct());
        // An emptied editor alone does not show that the order store has finished, so its loading
        // flag is awaited before the order is read.
        QTRY_VERIFY(!order()->isLoading());
        const auto local = order()->tableLocalOrder();
        // Still one line: the edited copy took the original's place and was not added beside it.
        QCOMPARE(local->orderProducts->size(), size_t(1));
        const auto edited = local->orderProducts->front();
        QCOMPARE(edited->quantity, 3);
        QCOMPARE(edited->comments, QStringLiteral("changed"));
        QCOMPARE(edited->tagText, QStringLiteral("NEW"));
        // The price covers the full quantity: 6.0 for the small size times 3 is 18.0.
        QCOMPARE(edited->tmpPrice, 6.0 * 3);
    }

    void closingWithoutSaveLeavesTheOrder() {
        selectTable(backend, QStringLiteral("T1"));
        putLocalLines(QStringLiteral("T1"), {unsentLine("c-1", "s-small")});
        // A snapshot by value of every field written to JSON, so a change to any of them shows up
        // at the end, including ones this test does not name.
        const auto before = order()->tableLocalOrder()->orderProducts->front()->toJson();
        QVERIFY(load("edit", "p-salad", {.cartId = QStringLiteral("c-1")}));
        TestSupport::await(editor()->updateSize(QStringLiteral("s-large")));
        TestSupport::await(editor()->updateModifiers(modifierOf("m-feta"), std::nullopt));
        editor()->setComments(QString());
        // A new load (the next editor) replaces the copy; the order's line never saw the changes.
        QVERIFY(load("view", "p-water"));
        QCOMPARE(order()->tableLocalOrder()->orderProducts->size(), size_t(1));
        QCOMPARE(order()->tableLocalOrder()->orderProducts->front()->toJson(), before);
    }

    void listsForTheScreens() {
        QVERIFY(load("view", "p-salad"));
        auto *sizes = editor()->sizesModel();
        // Stays attached until the test ends, so it also watches the rows being exchanged by the
        // second load. Broken model signals are reported as test failures.
        QAbstractItemModelTester tester(sizes, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(sizes->count(), 2);
        QCOMPARE(sizes->get(1).value("name").toString(), QStringLiteral("Large"));
        QCOMPARE(sizes->get(1).value("priceText").toString(), string_helper::formatCurrency(9.0));
        // The text is a single space here, not an empty string.
        QCOMPARE(editor()->modifiersModel()->get(1).value("priceText").toString(), QStringLiteral(" "));
        QCOMPARE(editor()->qualifiersModel()->count(), 2);
        QCOMPARE(editor()->orderTypesModel()->count(), 2);
        QCOMPARE(editor()->plateOrdersModel()->get(1).value("name").toString(), QStringLiteral("Second"));
        QCOMPARE(editor()->productInfo().value("allergens").toString(), QStringLiteral("Milk"));
        // A missing key gives an invalid value, so this checks that the entry is left out and not
        // merely empty.
        QVERIFY(!editor()->productInfo().value("mayContain").isValid());
        QVERIFY(load("view", "p-water"));
        QVERIFY(!editor()->hasModifierList());
        // The salad's rows must be gone, not just hidden behind hasModifierList().
        QCOMPARE(editor()->modifiersModel()->count(), 0);
    }
};

QTEST_MAIN(TestProductViewModel)
#include "tst_product_viewmodel.moc"
