// A table's lines against the local test server: deleting chosen lines (the unsent ones locally, the sent
// ones on the server) and each answer to that deletion, the bulk edits of select mode and the change of the
// whole order's type, which must never write into the table store's copy of the server's order.
#include "bulk_edit_choices.h"
#include "lang.h"
#include "format_helpers.h"
#include "order_line_rules.h"
#include "order_panel.h"

#include "order_fixture.h"

using namespace OrderFixture;

// Drives the order view model through whole edits and reads the outcome in three places: the
// requests the test server recorded, the local order for table T1 and the line held by the table
// store. A test scripts T1's reply, selects the table, loads its order and settles before it acts,
// because the edits work on lines already loaded. The record of requests is usually cleared just
// before the action, so later counts cover that action alone. The backend is one member shared by
// the tests and is reset before each, since scripted replies and delays would otherwise carry
// over.
class TestOrderLines : public QObject {
    Q_OBJECT

    OrderBackend backend;

    // Counts by path prefix, so the table id that follows does not matter. A count above zero
    // after a clear is how the tests recognise a reload. The cast to int lets QCOMPARE take it
    // beside a plain 0, as both sides must have one type.
    int tableFetches() const {
        return int(std::count_if(backend.server.requests().begin(), backend.server.requests().end(),
                                 [](const RecordedRequest &r) { return r.path.startsWith("Table/GetById"); }));
    }
    // This member hides the fixture's function of the same name, so the qualified call is needed:
    // an unqualified one would find only this version, which takes no argument.
    void settle() { OrderFixture::settle(backend); }

    // Null while no local order exists for T1, which some tests use as proof that nothing was
    // written. A test that dereferences the result relies on an earlier step having created the
    // order.
    OrderModelPtr localOrder() {
        for (const auto &o : order()->currentOrders())
            if (o->dineInData && o->dineInData->tableId == QStringLiteral("T1")) return o;
        return nullptr;
    }

    // Searches the list the view model offers, where a cart id may belong to the sent line or to
    // its edited copy. The status tells them apart: 3 for the sent c-a and c-b, 0 for a copy still
    // to be sent.
    OrderProductModelPtr shown(const QString &cartId) {
        for (const auto &l : order()->orderProducts())
            if (l->cartId == cartId) return l;
        return nullptr;
    }

    // Looks past the view model into the selected table's own order, so a write that leaked into
    // the server's data shows here. Null is returned when any level on the way is absent.
    OrderProductModelPtr tableStoreLine(const QString &cartId) {
        const auto table = tables()->selectedTableData();
        if (!table || !table->dineInOrder || !table->dineInOrder->orderProducts) return nullptr;
        for (const auto &l : *table->dineInOrder->orderProducts)
            if (l->cartId == cartId) return l;
        return nullptr;
    }

    // T1 with the sent lines c-a and c-b, one line c-c being prepared, shown as the panel shows them.
    void openTable() {
        // The last two arguments are status and quantity: c-b is sent with status 3 and two units,
        // c-c has status 2. The item total checked later, 1 + 1 + 2 + 1, depends on these
        // quantities.
        backend.tables["T1"] = tableReply("T1", json::array({sentLine("srv-a", "c-a", "p-soup"),
                                                             sentLine("srv-b", "c-b", "p-water", 3, 2),
                                                             sentLine("srv-c", "c-c", "p-soup", 2)}));
        selectTable(backend, "T1");
        TestSupport::await(order()->getOrder());
        settle();
        // Loading the table made requests of its own. Dropping them here lets a test assert that
        // the record is empty or holds exactly one post.
        backend.server.clearRequests();
    }

    // Adds one product and returns the cart id it was given. The id is read from the end of the
    // local order, so this relies on a new line being appended and on no other add running
    // meanwhile.
    QString addUnsent(const char *productId) {
        // The first add on a table finds no local order yet, which counts as size 0; the wait
        // below then expects size 1.
        const auto before = localOrder() ? localOrder()->orderProducts->size() : 0;
        TestSupport::await(order()->quickAddToCart(QString::fromLatin1(productId)));
        // QTRY_VERIFY leaves its function with a plain return on failure, which does not compile
        // in a function that returns a QString. The void lambda gives that return somewhere to go.
        [&] { QTRY_VERIFY(localOrder() && localOrder()->orderProducts->size() == before + 1); }();
        settle();
        return *localOrder()->orderProducts->back()->cartId;
    }

private slots:
    void initTestCase() {
        TestSupport::initApp();
        QVERIFY(backend.server.start() != 0);
    }

    // The selected index starts at 4 so that a test can tell staying on the table, still 4, from
    // leaving it, which sets 0.
    void init() {
        reset(backend);
        app()->setSelectedIndexValue(4);
    }

    // ---- deleting chosen lines

    void unsentLinesGoLocallyAndSentLinesInOnePost() {
        // The two added lines exist only locally, while c-a, c-b and c-c came from the server, so
        // one call can be given every kind of line at once.
        openTable();
        const QString u1 = addUnsent("p-salad");
        const QString u2 = addUnsent("p-water");
        backend.server.clearRequests();

        // Unsent and sent ids alternate on purpose: the split must depend on each line's state and
        // not on its place in the list. Of the four, only c-b may reach the server.
        TestSupport::await(order()->removeSelectedFromCart({u1, "c-b", u2, "c-c"}));
        QTRY_COMPARE(backend.requestsTo("DineIn/Order").size(), size_t(1));
        settle();

        const json body = backend.requestsTo("DineIn/Order").front().json();
        QCOMPARE(body["Id"], "srv-T1");
        QCOMPARE(body["OrderProducts"].size(), size_t(1)); // the line being prepared stays out
        QCOMPARE(body["OrderProducts"][0]["CartId"], "c-b");
        QCOMPARE(body["OrderProducts"][0]["Id"], "srv-b");
        // A sent line is deleted by posting it with its server id and quantity 0, so the request
        // is an ordinary order post and not a separate delete call.
        QCOMPARE(body["OrderProducts"][0]["Quantity"], 0);
        // The local order outlives its last line: it is still found, with an empty list.
        QVERIFY(localOrder()->orderProducts->empty());
        QVERIFY(order()->selectedCartItems().isEmpty());
        QCOMPARE(backend.requestsTo("Takeaway/PricingOrderProduct").size(), size_t(0));
        // c-a and c-c remain on the table, so the selection must not jump away as it does when the
        // last line goes.
        QCOMPARE(app()->selectedIndex(), 4);
    }

    // The rows fall into three groups. A reply that reads as success reloads without a notice, 401
    // and 403 ask for access and keep the order pending without a reload, and other failures show
    // a notice and reload.
    void deletionAnswers_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("needAccess");
        QTest::addColumn<bool>("notice");
        QTest::addColumn<bool>("reloads");
        QTest::newRow("the order read back") << "order" << false << false << true;
        QTest::newRow("empty id") << "null" << false << false << true;
        QTest::newRow("400") << "400" << false << true << true;
        QTest::newRow("403") << "403" << true << false << false;
        QTest::newRow("401") << "401" << true << false << false;
        QTest::newRow("500") << "500" << false << true << true;
        QTest::newRow("dropped connection") << "drop" << false << true << true;
    }
    void deletionAnswers() {
        QFETCH(QString, answer);
        QFETCH(bool, needAccess);
        QFETCH(bool, notice);
        QFETCH(bool, reloads);
        // Two sent lines and no unsent ones, so the pending order after a refusal must hold
        // exactly these two.
        backend.tables["T1"] = tableReply("T1", json::array({sentLine("srv-a", "c-a", "p-soup"),
                                                             sentLine("srv-b", "c-b", "p-water")}));
        selectTable(backend, "T1");
        TestSupport::await(order()->getOrder());
        settle();
        // The deletion below gets its ids as an argument. Selecting the same lines first is what
        // gives the later check for an empty selection something to prove.
        order()->setSelectedCartItems("c-a");
        order()->setSelectedCartItems("c-b");
        // The answer is captured by value because the backend keeps this function beyond the
        // test's local variables, until the next reset.
        backend.placeReply = [answer](const RecordedRequest &r) {
            if (answer == "order") {
                // Echoes the posted order under the table order's id, so the reply reads as the
                // stored order whatever the request contained.
                json stored = r.json();
                stored["Id"] = "srv-T1";
                return ScriptedReply::json(stored);
            }
            if (answer == "null") return ScriptedReply::json({{"Id", ""}});
            if (answer == "drop") {
                ScriptedReply reply;
                reply.drop = true;
                return reply;
            }
            // The remaining rows are status codes written as text: "403" becomes a reply with
            // status 403 and an error body.
            return ScriptedReply::json({{"ErrorCode", "No"}}, answer.toInt());
        };
        backend.server.clearRequests();
        // Created after the setup, so a notice raised while the table loads is not counted.
        QSignalSpy notices(app(), &AppViewModel::snackMessageChanged);

        // Two lines: an empty id answers a deletion that left lines behind, so the order is reloaded.
        TestSupport::await(order()->removeSelectedFromCart({"c-a", "c-b"}));
        QVERIFY(!backend.requestsTo("DineIn/Order").empty());
        // With a dropped connection the test requires only that the post arrived and leaves the
        // number of attempts open.
        if (answer != "drop") QCOMPARE(backend.requestsTo("DineIn/Order").size(), size_t(1));
        // An expected reload is waited for. When none is expected there is nothing to wait on, so
        // a fixed pause gives an unwanted one time to appear before the fetches are counted.
        if (reloads) settle();
        else QTest::qWait(100);

        QCOMPARE(order()->needAccess(), needAccess);
        QCOMPARE(order()->accessType(), needAccess ? QStringLiteral("removeItem") : QString());
        // The order is kept pending exactly when access is needed, with both lines in it.
        QCOMPARE(order()->pendingOrder() != nullptr, needAccess);
        if (needAccess) QCOMPARE(order()->pendingOrder()->orderProducts->size(), size_t(2));
        QCOMPARE(!notices.isEmpty(), notice);
        if (notice) {
            QCOMPARE(app()->snackMessage()->message, Lang::instance().error_action());
            QCOMPARE(app()->snackMessage()->duration, 4000);
        }
        QCOMPARE(tableFetches() > 0, reloads);
        // The selection is emptied in each case, the refused and failed deletions included.
        QVERIFY(order()->selectedCartItems().isEmpty());
        QCOMPARE(app()->selectedIndex(), 4);

        // The access-required state lasts until something clears it, and a phone order screen does.
        if (needAccess) {
            order()->resetNeedAccess();
            QVERIFY(!order()->needAccess());
            QVERIFY(!order()->pendingOrder());
        }
    }

    // The same empty-id reply as in the table of answers, but the deleted line was the only one.
    // Here it means the table is free: the index goes to 0 and no table is fetched.
    void lastSentLineDeletedFreesTheTable() {
        backend.tables["T1"] = tableReply("T1", json::array({sentLine("srv-a", "c-a", "p-soup")}));
        selectTable(backend, "T1");
        TestSupport::await(order()->getOrder());
        settle();
        backend.placeReply = [](const RecordedRequest &) { return ScriptedReply::json({{"Id", ""}}); };
        backend.server.clearRequests();
        TestSupport::await(order()->removeSelectedFromCart({"c-a"}));
        QTRY_COMPARE(app()->selectedIndex(), 0);
        QCOMPARE(tableFetches(), 0);
    }

    // The table is opened first, so c-a really is a deletable sent line and only the mode stops
    // the deletion. The short pause lets a late request show up.
    void otherModesDeleteNothing() {
        openTable();
        app()->setModeValue(QStringLiteral("Delivery"));
        TestSupport::await(order()->removeSelectedFromCart({"c-a"}));
        QTest::qWait(50);
        QVERIFY(backend.server.requests().empty());
    }

    // ---- bulk edits

    void bulkEditsCopySentLines_data() {
        QTest::addColumn<QString>("edit");
        QTest::newRow("plate order") << "plate";
        QTest::newRow("order type") << "type";
        QTest::newRow("tag") << "tag";
    }
    // Follows one edit through its whole life: selection, copying into the local order, display in
    // the panel, a reload and finally the post. Each stage uses the state the previous one left,
    // so the order of the blocks matters.
    void bulkEditsCopySentLines() {
        QFETCH(QString, edit);
        openTable();
        const QString unsent = addUnsent("p-salad");
        // Taken before the edit because the edits differ here: a tag keeps the line's initial
        // time, while a new plate order or type gives the copy another one.
        const QString timeBefore = tableStoreLine("c-a")->dtInitial.value_or(QString());
        order()->toggleSelectMode();
        order()->setSelectedCartItems("c-a");
        order()->setSelectedCartItems("c-b");
        // Selecting a selected id takes it out again. After this second call only c-a is chosen,
        // and the call further down puts c-b back so that both lines are edited.
        order()->setSelectedCartItems("c-b");
        QVERIFY(order()->checkIfSelected("c-a"));
        QVERIFY(!order()->checkIfSelected("c-b"));
        order()->setSelectedCartItems("c-b");
        backend.server.clearRequests();

        // Each edit has two steps: the new value is stored in the view model first, then the
        // update call applies it to the selected lines.
        if (edit == "plate") {
            order()->setNewPlateOrder(qint64(2));
            TestSupport::await(order()->updatePartialPlateOrder());
        } else if (edit == "type") {
            order()->setNewOrderType("ot-new");
            TestSupport::await(order()->updateOrderType());
        } else {
            order()->setNewTag("VIP");
            TestSupport::await(order()->updatePartialOrderTag());
        }

        // The table store's copy is as the server sent it.
        for (const QString id : {"c-a", "c-b"}) {
            // Status 3, plate order 1, type ot-dine and no tag are the values from before the
            // edit. A copy that shared its data with the original would fail one of these checks.
            const auto original = tableStoreLine(id);
            QCOMPARE(original->orderProductStatus, std::optional<qint64>(3));
            QCOMPARE(original->dineInOrderProductData->plateOrder, std::optional<qint64>(1));
            QCOMPARE(original->orderTypeId, std::optional<QString>("ot-dine"));
            QVERIFY(original->tagText.value_or(QString()).isEmpty());
        }
        // The local order holds the unsent line, the edited copies (same ids) and the line being prepared.
        QCOMPARE(cartIds(*localOrder()->orderProducts), (QStringList{unsent, "c-a", "c-b", "c-c"}));
        // Position 1 is c-a, because the unsent line was in the local order before the edit added
        // the others.
        const auto copy = (*localOrder()->orderProducts)[1];
        QCOMPARE(copy->id, std::optional<QString>("srv-a"));
        // Status 0 marks a line still to be sent, while the server id above stays. Together they
        // let the later post update the existing line instead of adding a new one.
        QCOMPARE(copy->orderProductStatus, std::optional<qint64>(0));
        QCOMPARE(copy->tmpPrice, std::optional<double>(5.0)); // the server's price of the line
        if (edit == "plate") QCOMPARE(copy->dineInOrderProductData->plateOrder, std::optional<qint64>(2));
        if (edit == "type") QCOMPARE(copy->orderTypeId, std::optional<QString>("ot-new"));
        if (edit == "tag") {
            QCOMPARE(copy->tagText, std::optional<QString>("VIP"));
            QCOMPARE(copy->dtInitial.value_or(QString()), timeBefore);
        } else {
            QVERIFY(copy->dtInitial.value_or(QString()) != timeBefore);
        }
        QVERIFY(order()->selectedCartItems().isEmpty());
        QVERIFY(!order()->isSelectMode());
        // A bulk edit is purely local: no pricing and no post happens until the order is placed.
        QVERIFY(backend.server.requests().empty());
        // The panel hides the sent originals only: the edited copies share their cart ids and show.
        OrderPanel panel;
        // Demands exactly one line with this cart id and status, so a copy shown twice fails as
        // well as a missing one. The panel is asked anew on each call, which lets the same check
        // serve again after the reload.
        const auto panelShows = [&panel](const QString &cartId, qint64 status) {
            const auto lines = panel.shownLines();
            return std::count_if(lines.begin(), lines.end(), [&](const OrderProductModelPtr &l) {
                       return l->cartId == cartId && l->orderProductStatus == status;
                   }) == 1;
        };
        QVERIFY(panelShows("c-a", 0));
        QVERIFY(panelShows("c-b", 0));

        // After a reload every edited line shows once, as a line to be sent.
        TestSupport::await(order()->getOrder());
        settle();
        QCOMPARE(cartIds(order()->orderProducts()), (QStringList{unsent, "c-a", "c-b", "c-c"}));
        QVERIFY(panelShows("c-a", 0));
        QCOMPARE(panel.shownLines().size(), size_t(4));
        QCOMPARE(shown("c-a")->orderProductStatus, std::optional<qint64>(0));
        QCOMPARE(shown("c-b")->orderProductStatus, std::optional<qint64>(0));
        // Counts units, not lines: one unsent, one c-a, two of c-b and one c-c make 5, although
        // four lines are shown. Counting originals beside their copies would give more.
        QCOMPARE(order()->totalTableItems(), 1 + 1 + 2 + 1);

        // Placing sends both with their ids.
        backend.server.clearRequests();
        // The posted lines keep the local order's sequence, so index 1 is c-a and index 2 is c-b.
        TestSupport::await(order()->placeOrder());
        const auto post = backend.requestsTo("DineIn/Order");
        QCOMPARE(post.size(), size_t(1));
        const json lines = post[0].json()["OrderProducts"];
        QCOMPARE(lines[1]["Id"], "srv-a");
        QCOMPARE(lines[1]["OrderProductStatus"], 0);
        QCOMPARE(lines[2]["Id"], "srv-b");
    }

    // A second edit reaches a sent line the first one carried into the local order as it was: it is copied
    // as well, and its row shows the price the due counts, whichever edit comes second.
    void secondBulkEditShowsThePriceTheDueCounts_data() {
        QTest::addColumn<QString>("edit");
        QTest::newRow("order type") << "type";
        QTest::newRow("plate order") << "plate";
        QTest::newRow("tag") << "tag";
    }
    void secondBulkEditShowsThePriceTheDueCounts() {
        QFETCH(QString, edit);
        openTable();
        addUnsent("p-salad");
        // Performs one complete edit of a single line. Select mode is toggled on every time
        // because a finished edit switches it off.
        const auto bulk = [&edit](const QString &cartId) {
            order()->toggleSelectMode();
            order()->setSelectedCartItems(cartId);
            if (edit == "type") {
                order()->setNewOrderType("ot-new");
                TestSupport::await(order()->updateOrderType());
            } else if (edit == "plate") {
                order()->setNewPlateOrder(qint64(2));
                TestSupport::await(order()->updatePartialPlateOrder());
            } else {
                order()->setNewTag("VIP");
                TestSupport::await(order()->updatePartialOrderTag());
            }
        };
        // Editing c-a alone also brings c-b into the local order, unedited. The second call
        // therefore meets a sent line inside the local order, which is the case under test.
        bulk("c-a");
        QVERIFY(cartIds(*localOrder()->orderProducts).contains("c-b")); // carried as sent
        bulk("c-b");

        OrderPanel panel;
        double rows = 0.0;
        for (const auto &line : panel.shownLines()) {
            const auto price = order_line::price(*line, "dineIn", 0.0, false);
            // A line to be sent contributes its temporary price and a sent line its total from the
            // server. The sum must match what the panel states as due.
            rows += line->orderProductStatus == 0 ? line->tmpPrice.value_or(0.0) : line->totalProductsPrice.value_or(0.0);
            if (line->cartId == QStringLiteral("c-b")) { // two units at 5.00
                QCOMPARE(line->orderProductStatus, std::optional<qint64>(0));
                // c-b has two units at 5.00, so its row must read 10.00 and not the price of one
                // unit.
                QCOMPARE(price.text, string_helper::formatCurrency(10.0));
            }
        }
        QCOMPARE(panel.shownLines().size(), size_t(4));
        // Adding doubles can leave a tiny binary remainder, so the sum is rounded to cents before
        // it is compared with the due amount.
        QCOMPARE(OrderPanelRules().dineInAmountDue(), std::round(rows * 100.0) / 100.0);
        // The sent original of c-b must be listed as hidden, or it would appear beside its copy.
        QVERIFY(cart()->cartIdsToHide().contains("c-b"));
    }

    // The plate-order dialog opens on its first entry, and that entry's value is what UPDATE applies (plate
    // order 0 where values follow positions); a chosen entry is shown by its value, which need not follow the
    // list's order.
    void plateOrderDialogChoices_data() {
        QTest::addColumn<QList<qint64>>("values"); // -1: an entry without a value
        QTest::addColumn<int>("shownAtStart");
        QTest::addColumn<qint64>("choiceAtStart");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<qint64>("chosenValue");
        QTest::addColumn<int>("shownAfter");
        QTest::newRow("values follow positions") << QList<qint64>{0, 1, 2} << 0 << qint64(0) << 2 << qint64(2) << 2;
        QTest::newRow("values start at 1") << QList<qint64>{1, 2, 3} << 0 << qint64(1) << 1 << qint64(2) << 1;
        // Separates position from value: the first entry, at position 0, must yield 3, and picking
        // position 2 must yield 2. Using the position as the value would give 0 at the start.
        QTest::newRow("values out of order") << QList<qint64>{3, 1, 2} << 0 << qint64(3) << 2 << qint64(2) << 2;
        // An entry without a value counts as plate order 0, and choosing it still shows position
        // 0.
        QTest::newRow("an entry without a value") << QList<qint64>{-1, 5} << 0 << qint64(0) << 0 << qint64(0) << 0;
        // With an empty list there is no entry to show, so both positions are -1 while the choice
        // reads as 0.
        QTest::newRow("no plate orders") << QList<qint64>{} << -1 << qint64(0) << 0 << qint64(0) << -1;
    }
    void plateOrderDialogChoices() {
        QFETCH(QList<qint64>, values);
        QFETCH(int, shownAtStart);
        QFETCH(qint64, choiceAtStart);
        QFETCH(int, chosen);
        QFETCH(qint64, chosenValue);
        QFETCH(int, shownAfter);
        auto data = sampleInitialData();
        std::vector<PlateOrdersModel> plates(size_t(values.size()));
        for (int i = 0; i < values.size(); ++i) {
            plates[size_t(i)].id = QStringLiteral("po-%1").arg(i);
            // A negative number from the table leaves the optional unset, which is how an entry
            // without a value is made.
            if (values[i] >= 0) plates[size_t(i)].value = values[i];
        }
        data.plateOrders = plates;
        // Set before the table is opened and the dialog's choices are built, so both work with the
        // changed list.
        app()->setInitialData(data);
        openTable();

        BulkEditChoices choices;
        QCOMPARE(choices.plateOrderTexts().size(), values.size());
        QCOMPARE(choices.startPlateOrder(), shownAtStart);
        // Opening the dialog already writes the first entry's value, so confirming without
        // touching the list applies what is shown.
        QCOMPARE(order()->newPlateOrder().toLongLong(), choiceAtStart);
        QCOMPARE(choices.choosePlateOrder(chosen), shownAfter);
        QCOMPARE(order()->newPlateOrder().toLongLong(), chosenValue);
        // Cancelling clears the stored choice, so a later update cannot pick up a value from a
        // dismissed dialog.
        choices.cancelPlateOrder();
        QVERIFY(order()->newPlateOrder().isNull() || !order()->newPlateOrder().isValid());
    }

    // With no order types the order-type dialog writes nothing and UPDATE changes nothing.
    void orderTypeDialogWithoutTypes() {
        auto data = sampleInitialData();
        // The list is absent here, not merely empty.
        data.orderTypes = std::nullopt;
        app()->setInitialData(data);
        openTable();

        BulkEditChoices choices;
        order()->setSelectedCartItems("c-a");
        QCOMPARE(choices.startOrderType(), -1);
        QCOMPARE(choices.chooseOrderType(0), -1);
        QVERIFY(order()->newOrderType().isNull());
        // Confirming with no type chosen must leave everything as it was: no local order, the sent
        // line's old type and the selection still in place. The pause gives a late change time to
        // show.
        choices.confirmOrderType();
        QTest::qWait(50);
        QVERIFY(!localOrder());
        QCOMPARE(tableStoreLine("c-a")->orderTypeId, std::optional<QString>("ot-dine"));
        QCOMPARE(order()->selectedCartItems(), QStringList{"c-a"});
    }

    // The edited copy has status 0 like an unsent line but carries a server id. Removing it only
    // locally would leave the line on the server, so the deletion must also post srv-a with
    // quantity 0.
    void deletingAnEditedSentLineDeletesItOnTheServer() {
        openTable();
        order()->setSelectedCartItems("c-a");
        order()->setNewTag("VIP");
        TestSupport::await(order()->updatePartialOrderTag());
        QVERIFY(cart()->cartIdsToHide().contains("c-a"));

        TestSupport::await(order()->removeSelectedFromCart({"c-a"}));
        QTRY_COMPARE(backend.requestsTo("DineIn/Order").size(), size_t(1));
        settle();
        const json body = backend.requestsTo("DineIn/Order").front().json();
        QCOMPARE(body["OrderProducts"].size(), size_t(1));
        QCOMPARE(body["OrderProducts"][0]["Id"], "srv-a");
        QCOMPARE(body["OrderProducts"][0]["Quantity"], 0);
        QVERIFY(!cartIds(*localOrder()->orderProducts).contains("c-a"));
    }

    void droppingAnEditedCopyShowsTheSentLineAgain_data() {
        QTest::addColumn<bool>("leaveTable");
        QTest::newRow("the copy swiped away") << false;
        QTest::newRow("the table left without sending") << true;
    }
    // The edit gives the copy plate order 2. Once the copy is dropped, status 3 and plate order 1
    // must return, which shows that the original was only hidden. Nothing is posted, since the
    // server never learned of the edit.
    void droppingAnEditedCopyShowsTheSentLineAgain() {
        QFETCH(bool, leaveTable);
        openTable();
        order()->setSelectedCartItems("c-a");
        order()->setNewPlateOrder(qint64(2));
        TestSupport::await(order()->updatePartialPlateOrder());
        backend.server.clearRequests();

        if (leaveTable) {
            app()->removeUnsentProducts();
            TestSupport::await(order()->getOrder());
        } else {
            TestSupport::await(order()->removeFromCart("c-a", true));
        }
        settle();
        QTRY_VERIFY(shown("c-a"));
        QCOMPARE(shown("c-a")->orderProductStatus, std::optional<qint64>(3));
        QCOMPARE(shown("c-a")->dineInOrderProductData->plateOrder, std::optional<qint64>(1));
        QVERIFY(backend.requestsTo("DineIn/Order").empty());
    }

    void plateOrderEditOfALineWithoutDineInData() {
        json bare = sentLine("srv-a", "c-a", "p-soup");
        // Without this object the line has no place for a plate order. The update must then give
        // one notice and keep the selection and select mode, so the user can choose again.
        bare.erase("DineInOrderProductData");
        backend.tables["T1"] = tableReply("T1", json::array({bare}));
        selectTable(backend, "T1");
        TestSupport::await(order()->getOrder());
        settle();
        order()->toggleSelectMode();
        order()->setSelectedCartItems("c-a");
        order()->setNewPlateOrder(qint64(1));
        QSignalSpy notices(app(), &AppViewModel::snackMessageChanged);
        TestSupport::await(order()->updatePartialPlateOrder());
        QCOMPARE(notices.size(), 1);
        QCOMPARE(app()->snackMessage()->duration, 2000);
        QCOMPARE(order()->selectedCartItems(), QStringList{"c-a"});
        QVERIFY(order()->isSelectMode());
        // Loading must have ended on this early way out too.
        QVERIFY(!order()->isLoading());
    }

    // Closing the actions sheet reloads the table's order while the lines are priced: when that reload ends
    // first, the panel still shows every line of the table, with the new type, at once.
    void wholeOrderTypeShowsTheLinesWhenAReloadEndsFirst() {
        openTable();
        // Slows the pricing replies so that the reload started below finishes while the type
        // change is still waiting for prices.
        backend.priceDelayMs = 80;
        auto change = order()->updateDineInOrderType("ot-new");
        TestSupport::await(order()->getOrder());
        // Proves the intended overlap. Had the change finished already, the test would pass
        // without covering the case.
        QVERIFY(!change.isReady());
        TestSupport::await(std::move(change));
        settle();
        OrderPanel panel;
        const auto lines = panel.shownLines();
        QCOMPARE(cartIds(lines).size(), 3);
        for (const QString id : {"c-a", "c-b", "c-c"}) QVERIFY(cartIds(lines).contains(id));
        for (const auto &line : lines) {
            QCOMPARE(line->orderTypeId, std::optional<QString>("ot-new"));
            QCOMPARE(line->orderProductStatus, std::optional<qint64>(0));
        }
    }

    // Checks the posted bodies, not just the final lines: a type set after pricing would end with
    // the right type but with prices worked out for the old one.
    void wholeOrderTypeSetsTheTypeBeforePricing() {
        openTable();
        const QString unsent = addUnsent("p-salad");
        backend.server.clearRequests();

        TestSupport::await(order()->updateDineInOrderType("ot-new"));
        QTRY_VERIFY(!order()->isLoading());

        const auto prices = backend.requestsTo("Takeaway/PricingOrderProduct");
        QCOMPARE(prices.size(), size_t(4)); // three server lines, one local
        for (const auto &r : prices) QCOMPARE(r.json()["OrderTypeId"], "ot-new");
        QCOMPARE(tableStoreLine("c-a")->orderTypeId, std::optional<QString>("ot-dine"));

        // The sent lines' new type is in the local order and survives a reload.
        TestSupport::await(order()->getOrder());
        settle();
        QCOMPARE(order()->orderProducts().size(), size_t(4));
        for (const auto &line : order()->orderProducts())
            QCOMPARE(line->orderTypeId, std::optional<QString>("ot-new"));
        // The added line must still be unsent after the reload, so changing the type did not pass
        // it off as sent.
        QCOMPARE(shown(unsent)->orderProductStatus, std::optional<qint64>(0));
    }
};

// Runs the private slots as tests, and a slot ending in _data supplies the rows for its namesake.
// The moc file is included below because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestOrderLines)
#include "tst_order_lines.moc"
