// The order store's takeaway stories against the local test server: quick adds and editor lines, line and
// order pricing, holding under a call name or the customer's name, re-holding, removing lines, and the
// server's copy after a payment. Requests are checked as they go out.
#include <QUuid>

#include "lang.h"
#include "order_settings_viewmodel.h"
#include "payment_viewmodel.h"
#include "takeaway_order_panel.h"

#include "order_fixture.h"

using namespace OrderFixture;

namespace {
// The body as sent, with the values the client makes up itself replaced by a name.
QString sentBody(const RecordedRequest &request) {
    // Parsed as ordered_json so that the keys keep the order they were sent in. The whole-body
    // comparison in firstQuickAddMakesTheOrderAndPricesIt therefore checks field order as well as
    // values; plain json would sort the keys.
    auto body = nlohmann::ordered_json::parse(request.body.toStdString());
    // Held in a named std::function and captured by reference so that the lambda can call itself
    // for nested objects and arrays.
    const std::function<void(nlohmann::ordered_json &)> mask = [&](nlohmann::ordered_json &node) {
        if (node.is_object()) {
            for (auto &[key, value] : node.items()) {
                // The match is on the full key and on string values. A null CartId stays null and
                // shows up in the comparison, and TempCartId is left as sent.
                if (key == "CartId" && value.is_string()) value = "<cart>";
                else if ((key == "DTInitial" || key == "DtInitial") && value.is_string()) value = "<now>";
                else mask(value);
            }
        } else if (node.is_array()) {
            for (auto &value : node) mask(value);
        }
    };
    // Masking works in place, so body has to be dumped after this call.
    mask(body);
    return QString::fromStdString(body.dump());
}
} // namespace

// Each story runs against a store put back by init(). The usual course is to act through order()
// or the panel, wait with settle(), then compare the order, the requests the backend recorded and
// the collected notices. Many store actions go on after their call returns, so reading before
// settle() can catch a half-finished state. A story steers the server by replacing pricingReply or
// holdReply.
class TestTakeawayOrders : public QObject {
    Q_OBJECT

    OrderBackend backend;
    // The reply to "Takeaway/Pricing"; by default a total of the lines' unit prices.
    std::function<ScriptedReply(const RecordedRequest &)> pricingReply;
    // The reply to "Takeaway/CreateOnHoldTakeAwayOrder"; by default the order comes back with an id.
    std::function<ScriptedReply(const RecordedRequest &)> holdReply;

    // Runs before each story. The two routes registered here look up pricingReply and holdReply
    // when a request arrives, not when the route is set, so a story can assign a new reply at any
    // point and the next request gets it.
    void install() {
        reset(backend);
        // Set again for each story because a row of serverCopyOnlyForAHeldTakeawayOrder switches
        // the mode to dineIn.
        app()->setModeValue(QStringLiteral("Takeaway"));
        // The total is the unit price times the quantities, a line without a quantity counting as
        // one: at 2.5, lines of 2 and 1 give 7.5. The discount percentage goes out as the number
        // 10, while the model holds text, so stories expect "10.0" after a pricing.
        pricingReply = [this](const RecordedRequest &r) {
            double total = 0;
            for (const auto &line : r.json().value("OrderProducts", json::array()))
                total += backend.unitPrice * line.value("Quantity", 1);
            return ScriptedReply::json({{"TotalPrice", total},
                                        {"DiscountPercentage", "0.0"},
                                        {"TotalDiscountPercentage", 10},
                                        {"TotalDiscountAmount", 0},
                                        {"RemainingPrice", total},
                                        {"PaidAmount", 0}});
        };
        // Plays a server that accepts the hold: it echoes the posted order, gives it the id tk-1
        // unless it brought its own, and leaves out lines whose quantity is 0. That last step is
        // how a removed line disappears from the copy the client reads back.
        holdReply = [](const RecordedRequest &r) {
            json stored = r.json();
            if (!stored.contains("Id")) stored["Id"] = "tk-1";
            json lines = json::array();
            for (const auto &line : stored.value("OrderProducts", json::array()))
                if (line.value("Quantity", 1) > 0) lines.push_back(line);
            stored["OrderProducts"] = lines;
            return ScriptedReply::json(stored);
        };
        backend.server.on("POST", "Takeaway/Pricing", [this](const RecordedRequest &r) { return pricingReply(r); });
        backend.server.on("POST", "Takeaway/CreateOnHoldTakeAwayOrder",
                          [this](const RecordedRequest &r) { return holdReply(r); });
        // A failed check in buttonsWhileACardPaymentRuns returns before that story clears the
        // status itself, so it is cleared here too. Otherwise the hold and payment buttons could
        // stay blocked in later stories.
        if (auto *p = ServiceLocator::get<PaymentViewModel>()) p->setCardPaymentStatus(std::nullopt);
    }

    // Gives the first current order or null. Stories call it again after an action instead of
    // keeping the pointer, since a save may put the server's copy in place of the object; where
    // they do keep it, it is to check whether the object was replaced.
    OrderModelPtr current() const {
        return order()->currentTakeawayOrders().empty() ? nullptr : order()->currentTakeawayOrders().front();
    }

    // Returns a copy of the list, but the pointers lead to the order's own lines: changing a line
    // through it changes the order, while adding or clearing entries does not. No order and an
    // order without a product list both give an empty vector, so check the size before using
    // front() or an index.
    std::vector<OrderProductModelPtr> lines() const {
        const auto o = current();
        return o && o->orderProducts ? *o->orderProducts : std::vector<OrderProductModelPtr>{};
    }

    // The requests that the actions start without waiting have come back.
    void settle() {
        // Polls while the event loop runs, which is what lets the replies arrive. On a timeout the
        // macro marks the test failed and returns from settle() alone, so the calling story
        // carries on with its next line.
        QTRY_VERIFY(!order()->isLoading() && !order()->loadingOrder() && !order()->isCalculating() &&
                    cart()->loadItemPrice().isEmpty());
        // One finished request can start another, as when a line's price leads to pricing the
        // order. The short wait gives such follow-up work time to raise its flags before they are
        // checked a second time.
        QTest::qWait(20);
        QTRY_VERIFY(!order()->isLoading() && !order()->loadingOrder() && cart()->loadItemPrice().isEmpty());
    }

    // Adds one product and waits until its pricing is over. Without a size the product's first one
    // is used, which for p-salad is s-small.
    void quickAdd(const char *productId, std::optional<QString> size = std::nullopt,
                  std::optional<double> weight = std::nullopt) {
        TestSupport::await(order()->quickAddToTakeawayCart(QString::fromLatin1(productId), size, weight));
        settle();
    }

    // Builds a line as the editor would hand it over: a fresh cart id, status 0 and quantity 1. It
    // carries a plate order on purpose, so that editorLinesAreNeverMerged can see it taken off a
    // takeaway line.
    OrderProductModelPtr editorLine(const char *productId, const char *sizeId) {
        auto line = std::make_shared<OrderProductModel>();
        line->productId = QString::fromLatin1(productId);
        line->cartId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        line->orderProductStatus = 0;
        line->quantity = 1;
        line->productSizeId = QString::fromLatin1(sizeId);
        line->dineInOrderProductData = DineInOrderProductDataModel{.plateOrder = 1};
        return line;
    }

    // A held order as the on-hold list recalls it.
    OrderModelPtr heldOrder(const QString &callName, int lineCount) {
        // The lines get predictable ids, line-0 and c-0 upwards, so stories can name a line by its
        // cart id. They have status 1, where newly added lines have 0, and the total fits the
        // usual unit price: three lines give 7.5.
        auto o = std::make_shared<OrderModel>();
        o->id = QStringLiteral("tk-9");
        o->orderOrigin = 1;
        o->orderStatus = 1;
        o->takeAwayData = TakeAwayDataModel{.onHold = true, .orderNumber = 1009, .callName = callName};
        o->totalPrice = 2.5 * lineCount;
        std::vector<OrderProductModelPtr> held;
        for (int i = 0; i < lineCount; ++i) {
            auto l = std::make_shared<OrderProductModel>();
            l->id = QStringLiteral("line-%1").arg(i);
            l->cartId = QStringLiteral("c-%1").arg(i);
            l->productId = QStringLiteral("p-water");
            l->orderProductStatus = 1;
            l->quantity = 1;
            held.push_back(l);
        }
        o->orderProducts = held;
        return o;
    }

    // Makes the order current as if picked from the on-hold list, then forgets the requests made
    // so far. Request counts in the stories that use it therefore cover just the action under
    // test.
    void recall(const OrderModelPtr &o) {
        TestSupport::await(order()->setCurrentTakeawayOrders({o}));
        settle();
        backend.server.clearRequests();
    }

    // The notices posted since the story began.
    std::vector<SnackMessageModel> notices;
    // Empty until something is posted, so a story can use it both to wait for a notice and to
    // check that none came.
    std::optional<SnackMessageModel> lastNotice() const {
        return notices.empty() ? std::nullopt : std::optional(notices.back());
    }

private slots:
    void initTestCase() {
        TestSupport::initApp();
        QVERIFY(backend.server.start() != 0);
        // Copies each message as it appears and ignores the change back to none. A notice that is
        // replaced or cleared soon afterwards can still be checked, and posting two shows up as
        // two.
        connect(app(), &AppViewModel::snackMessageChanged, this, [this] {
            if (app()->snackMessage()) notices.push_back(*app()->snackMessage());
        });
    }

    // The notices are cleared after install(), so anything posted while the store is being reset
    // does not count for the story.
    void init() {
        install();
        notices.clear();
    }

    // ---- adding

    void firstQuickAddMakesTheOrderAndPricesIt() {
        quickAdd("p-salad");

        const auto o = current();
        QVERIFY(o);
        QCOMPARE(order()->currentTakeawayOrders().size(), size_t(1));
        QCOMPARE(o->orderOrigin, std::optional<qint64>(1));
        QCOMPARE(o->orderStatus, std::optional<qint64>(1));
        QCOMPARE(o->language, std::optional<qint64>(2));
        QCOMPARE(o->offline, std::optional(false));
        // An order made by adding exists in the client alone: it has neither an id nor takeaway
        // data until it is held. The holding stories further down rest on this difference.
        QVERIFY(!o->id && !o->takeAwayData);

        const auto linePricing = backend.requestsTo("Takeaway/PricingOrderProduct");
        QCOMPARE(linePricing.size(), size_t(2)); // the new line, then the line as it sits in the order
        // The size is filled in although the add named none. tmpPrice and TempCartId are sent as
        // explicit nulls, so leaving them out would also fail this comparison.
        QCOMPARE(sentBody(linePricing[0]),
                 QStringLiteral(R"({"ProductSizeId":"s-small","ProductId":"p-salad","CartId":"<cart>","tmpPrice":null,)"
                                R"("TempCartId":null,"OrderProductStatus":0,"Quantity":1,"OrderTypeId":"ot-take",)"
                                R"("DtInitial":"<now>"})"));
        const auto pricing = backend.requestsTo("Takeaway/Pricing");
        QCOMPARE(pricing.size(), size_t(1));
        const json posted = pricing[0].json();
        QCOMPARE(posted["OrderOrigin"], 1);
        QCOMPARE(posted["OrderProducts"].size(), size_t(1));
        QVERIFY(!posted.contains("TakeAwayData"));

        const auto line = lines().front();
        QCOMPARE(line->finalProductPrice, std::optional(2.5));
        QCOMPARE(line->totalProductsPrice, std::optional(2.5));
        QCOMPARE(o->totalPrice, std::optional(2.5));
        QCOMPARE(o->calculatedPrice, std::optional(2.5));
        QCOMPARE(o->remainingPrice, std::optional(2.5));
        // The server sent the number 10; the model stores the percentage as text with one decimal.
        QCOMPARE(o->totalDiscountPercentage, std::optional<QString>("10.0"));
        QCOMPARE(order()->totalTakeawayItems(), 1);
    }

    // Which quick adds share a line: same product, same weight (0 counting as none) and the same size.
    void quickAddsMerge_data() {
        QTest::addColumn<QString>("secondSize"); // null: the product's first size
        QTest::addColumn<double>("firstWeight");  // -1: none
        QTest::addColumn<double>("secondWeight");
        // The list gives the number of lines as well as their quantities: {2} is one merged line,
        // {1, 1} is two separate ones.
        QTest::addColumn<QList<qint64>>("quantities");

        QTest::newRow("same product twice") << QString() << -1.0 << -1.0 << QList<qint64>{2};
        QTest::newRow("another size") << "s-large" << -1.0 << -1.0 << QList<qint64>{1, 1};
        QTest::newRow("same size given") << "s-small" << -1.0 << -1.0 << QList<qint64>{2};
        QTest::newRow("same weight") << QString() << 0.5 << 0.5 << QList<qint64>{2};
        QTest::newRow("another weight") << QString() << 0.5 << 1.0 << QList<qint64>{1, 1};
        QTest::newRow("weight 0 is kept but never matched") << QString() << 0.0 << 0.0 << QList<qint64>{1, 1};
    }

    void quickAddsMerge() {
        QFETCH(QString, secondSize);
        QFETCH(double, firstWeight);
        QFETCH(double, secondWeight);
        QFETCH(QList<qint64>, quantities);
        // Turns the -1 of the table into no weight at all, while 0 passes through as a real
        // weight. The last row depends on that difference.
        const auto weight = [](double w) { return w < 0 ? std::nullopt : std::optional(w); };

        quickAdd("p-salad", std::nullopt, weight(firstWeight));
        // A null size means the argument is left out; "s-small" passes the same size explicitly.
        // Both have to end in the same line.
        quickAdd("p-salad", secondSize.isNull() ? std::nullopt : std::optional(secondSize), weight(secondWeight));

        QList<qint64> got;
        // A line without a quantity becomes -1, which no row expects, so it fails the comparison
        // instead of passing for a valid number.
        for (const auto &l : lines()) got << l->quantity.value_or(-1);
        QCOMPARE(got, quantities);
        QCOMPARE(lines().front()->productSizeId, std::optional<QString>("s-small"));
        if (firstWeight >= 0) QCOMPARE(lines().front()->weight, std::optional(firstWeight));
        // The item count adds up quantities, not lines, so it is 2 whether or not the adds were
        // merged.
        QCOMPARE(order()->totalTakeawayItems(), 2);
        // Every add asks for the built line's price and then the price of the line it ended in.
        QCOMPARE(backend.requestsTo("Takeaway/PricingOrderProduct").size(), size_t(4));
        const auto last = backend.requestsTo("Takeaway/PricingOrderProduct").back().json();
        // A merged line is priced again with its new quantity of 2, a separate one with 1.
        QCOMPARE(last["Quantity"], quantities.size() == 1 ? 2 : 1);
        // Both outcomes cost the same: one line of 2 at 2.5, or two lines of 1 at 2.5.
        QCOMPARE(current()->totalPrice, std::optional(5.0));
    }

    // The first tapped line stays first when the price of the second comes back before its own.
    void overlappingAddsKeepTheTappedOrder() {
        // The salad's price is held back while the water's is answered at once, so the replies
        // come in the opposite order to the taps.
        backend.priceDelayFor = {{"p-salad", 300}, {"p-water", 0}};
        // Both adds are started before either is awaited. Awaiting the first straight away would
        // run them one after the other and the overlap would be gone.
        auto first = order()->quickAddToTakeawayCart(QStringLiteral("p-salad"));
        auto second = order()->quickAddToTakeawayCart(QStringLiteral("p-water"));
        TestSupport::await(std::move(first));
        TestSupport::await(std::move(second));
        settle();

        // Both adds start while there is no order yet; they have to share one instead of making
        // one each.
        QCOMPARE(order()->currentTakeawayOrders().size(), size_t(1));
        QStringList products;
        for (const auto &l : lines()) products << l->productId.value_or(QString());
        QCOMPARE(products, (QStringList{"p-salad", "p-water"}));
    }

    // Adds the same product in the same size twice. Quick adds would turn this into one line of 2,
    // but a line from the editor stays on its own.
    void editorLinesAreNeverMerged() {
        for (int i = 0; i < 2; ++i) {
            // The line has to be in the editor first, because the add takes it from there and
            // leaves the editor empty afterwards.
            editor()->setCartProduct(editorLine("p-salad", "s-large"));
            TestSupport::await(order()->addEditedProductToTakeawayCart());
            settle();
            QVERIFY(!editor()->cartProduct());
        }
        const auto all = lines();
        QCOMPARE(all.size(), size_t(2));
        QVERIFY(all[0]->cartId != all[1]->cartId);
        for (const auto &l : all) {
            QCOMPARE(l->tmpPrice, std::optional(2.5));
            QCOMPARE(l->totalProductsPrice, std::optional(2.5));
            QVERIFY(!l->dineInOrderProductData); // no plate order on a takeaway line
        }
        // The last pricing is the one made after the second add, so it has to carry both lines.
        const auto posted = backend.requestsTo("Takeaway/Pricing").back().json();
        QCOMPARE(posted["OrderProducts"].size(), size_t(2));
        QVERIFY(!posted["OrderProducts"][0].contains("DineInOrderProductData"));
        QCOMPARE(order()->totalTakeawayItems(), 2);
    }

    void editedLineReplacesItsOwnLine() {
        quickAdd("p-salad");
        quickAdd("p-salad", QStringLiteral("s-large"));
        const auto second = lines()[1];
        // A separate object with the same cart id. The cart id ties it to its line, and comparing
        // pointers further down shows that the object itself was put in, not that its values were
        // copied over.
        auto edited = std::make_shared<OrderProductModel>(*second);
        edited->quantity = 3;
        editor()->setCartProduct(edited);

        // This call gives nothing to await, so settle() is what waits for the pricing it starts.
        order()->updateEditedTakeawayProduct();
        settle();

        QCOMPARE(lines().size(), size_t(2));
        QCOMPARE(lines()[1], edited);
        QCOMPARE(lines()[1]->cartId, second->cartId);
        QCOMPARE(lines()[0]->quantity, std::optional<qint64>(1));
        QCOMPARE(lastNotice()->message, Lang::instance().message_product_updated());
        QCOMPARE(lastNotice()->duration, 800);
        // One small salad plus three large ones. The count is polled because it may follow a
        // little after the flags that settle() watches.
        QTRY_COMPARE(order()->totalTakeawayItems(), 4);
    }

    // ---- pricing one line

    void linePriceLandsOnItsOwnLineOnly() {
        quickAdd("p-salad");
        quickAdd("p-salad", QStringLiteral("s-large"));
        const auto first = lines()[0];
        const auto second = lines()[1];
        // Changed after both lines were priced at 2.5, so any line priced from here on shows it:
        // the second becomes 2 x 4.0 = 8.0, while the first keeps 2.5 unless it is touched by
        // mistake.
        backend.unitPrice = 4.0;
        second->quantity = 2;

        TestSupport::await(order()->calculatePrice(second));
        QCOMPARE(second->totalProductsPrice, std::optional(8.0));
        QCOMPARE(first->totalProductsPrice, std::optional(2.5));

        // A table's line being edited shares the product but not the cart id: no takeaway line changes.
        auto tableLine = std::make_shared<OrderProductModel>(*first);
        // The copy still has the first line's product and size. If lines were matched by those
        // instead of by cart id, the price would land on the first takeaway line.
        tableLine->cartId = QStringLiteral("c-table");
        tableLine->weight = 1.5;
        TestSupport::await(order()->calculatePrice(tableLine));
        QCOMPARE(first->totalProductsPrice, std::optional(2.5));
        QCOMPARE(second->totalProductsPrice, std::optional(8.0));
        // The mark that a line is being priced has to go away even when no takeaway line took the
        // price.
        QVERIFY(cart()->loadItemPrice().isEmpty());
    }

    void repeatBumpsTheSwipedLine() {
        quickAdd("p-salad");
        quickAdd("p-salad", QStringLiteral("s-large"));

        // The line is named by its cart id, since both lines hold the same product. Its quantity
        // goes from 1 to 2 and its total from 2.5 to 5.0.
        order()->copyTakeawayProduct(*lines()[1]->cartId);
        settle();

        QCOMPARE(lines()[0]->quantity, std::optional<qint64>(1));
        QCOMPARE(lines()[1]->quantity, std::optional<qint64>(2));
        QCOMPARE(lines()[1]->totalProductsPrice, std::optional(5.0));
        QTRY_COMPARE(order()->totalTakeawayItems(), 3);
    }

    // ---- pricing the order

    void refusedPricingKeepsTheAmounts() {
        quickAdd("p-salad");
        const auto o = current();
        // These amounts differ from the 2.5 that the add produced, so a reset or a recalculation
        // on the client would be noticed. They also fit together: 20 less 5 paid leaves 15.
        o->totalPrice = 20.0;
        o->paidAmount = 5.0;
        o->remainingPrice = 15.0;
        pricingReply = [](const RecordedRequest &) { return ScriptedReply::json({{"ErrorCode", "Pricing"}}, 500); };

        TestSupport::await(order()->reCaclulateTakeawayOrder());

        QCOMPARE(o->totalPrice, std::optional(20.0));
        QCOMPARE(o->paidAmount, std::optional(5.0));
        QCOMPARE(o->remainingPrice, std::optional(15.0));
        QVERIFY(!order()->isCalculating() && !order()->loadingOrder());
        QVERIFY(!lastNotice()); // the whole-order repricing reports nothing
    }

    void pricingAGivenOrder_data() {
        QTest::addColumn<bool>("refused");
        QTest::newRow("priced") << false;
        QTest::newRow("refused: notice, discount cleared, priced once more") << true;
    }

    // Prices an order handed in by the caller. When the server refuses, the store posts a notice
    // and prices a second time, and that second reply settles the amounts.
    void pricingAGivenOrder() {
        QFETCH(bool, refused);
        quickAdd("p-salad");
        const auto o = current();
        o->totalDiscountAmount = 1.0;
        o->totalDiscountPercentage = QStringLiteral("0.1");
        // An impossible price used as a marker: it survives a successful pricing of the given
        // order and is replaced by 2.5 when the refusal leads to the second pricing.
        o->calculatedPrice = 99.0;
        int calls = 0;
        if (refused)
            pricingReply = [&calls](const RecordedRequest &) {
                // The counter is captured by reference, so the pricing requests must be answered
                // before this function ends. The first call is refused; later ones succeed and
                // mention no discount.
                return ++calls == 1 ? ScriptedReply::json({{"ErrorCode", "Pricing"}}, 500)
                                    : ScriptedReply::json({{"TotalPrice", 2.5}, {"RemainingPrice", 2.5}});
            };
        backend.server.clearRequests();

        TestSupport::await(order()->caclulateTakeawayOrder(o));
        settle();

        QCOMPARE(current(), o);
        if (refused) {
            QCOMPARE(lastNotice()->message, Lang::instance().error_action());
            QCOMPARE(lastNotice()->duration, 4000);
            // The second pricing can start after the awaited call has returned, so its request is
            // polled for and then given its own settle() before the amounts are read.
            QTRY_COMPARE(backend.requestsTo("Takeaway/Pricing").size(), size_t(2));
            settle();
            QCOMPARE(o->totalDiscountPercentage, std::optional<QString>("0.0")); // from the second pricing
            QCOMPARE(o->calculatedPrice, std::optional(2.5));
        } else {
            QVERIFY(!lastNotice());
            QCOMPARE(o->totalDiscountPercentage, std::optional<QString>("10.0"));
            QCOMPARE(o->totalDiscountAmount, std::optional(0.0));
            QCOMPARE(o->calculatedPrice, std::optional(99.0)); // not changed by this pricing
        }
    }

    void orderTypeForEveryLine() {
        // The initial data is replaced by a copy whose one order type has a default payment type.
        // Choosing ot-pick has to bring pt-card to the order, which needs the type to be found in
        // this list.
        auto data = sampleInitialData();
        OrderTypesModel type;
        type.id = QStringLiteral("ot-pick");
        type.defaultPaymentTypeId = QStringLiteral("pt-card");
        data.orderTypes = std::vector<OrderTypesModel>{type};
        app()->setInitialData(data);
        quickAdd("p-salad");
        quickAdd("p-water");
        backend.server.clearRequests();

        TestSupport::await(order()->updateTakeawayOrderType(QStringLiteral("ot-pick")));
        settle();

        QCOMPARE(current()->paymentTypeID, std::optional<QString>("pt-card"));
        for (const auto &l : lines()) QCOMPARE(l->orderTypeId, std::optional<QString>("ot-pick"));
        const auto priced = backend.requestsTo("Takeaway/PricingOrderProduct");
        QCOMPARE(priced.size(), size_t(2));
        QCOMPARE(priced[1].json()["OrderTypeId"], "ot-pick");
        // Two lines are priced one by one, but the order is priced once at the end and not once
        // per line.
        QCOMPARE(backend.requestsTo("Takeaway/Pricing").size(), size_t(1));
    }

    // ---- holding

    void firstHoldUnderATypedCallName() {
        quickAdd("p-salad");
        TakeawayOrderPanel panel;
        // The QML engine makes this call for a panel declared in QML; a panel built in C++ needs
        // it made by hand. It starts the store's short loader, so settle() has to follow before
        // the view is read.
        panel.componentComplete();
        settle();
        QCOMPARE(panel.view(), QStringLiteral("lines"));
        QVERIFY(!panel.isReHold());
        backend.server.clearRequests();

        // For an order not yet held, hold() merely opens the form for the name. The request goes
        // out from saveOnHold().
        panel.hold();
        QVERIFY(order()->showOnHold());
        QCOMPARE(panel.view(), QStringLiteral("onHold"));
        QCOMPARE(backend.server.requests().size(), size_t(0));

        panel.saveOnHold(QStringLiteral("Maria"));
        QVERIFY(!order()->showOnHold());
        QTRY_VERIFY(!current());
        settle();

        const auto holds = backend.requestsTo("Takeaway/CreateOnHoldTakeAwayOrder");
        QCOMPARE(holds.size(), size_t(1));
        const json body = holds[0].json();
        // The comparison covers the whole object, so an order number or any other extra field
        // would fail it.
        QCOMPARE(body["TakeAwayData"], json({{"OnHold", true}, {"CallName", "Maria"}}));
        QVERIFY(!body.contains("Id"));
        QCOMPARE(body["OrderProducts"].size(), size_t(1));
        QCOMPARE(lastNotice()->message, Lang::instance().message_order_saved());
        QCOMPARE(lastNotice()->type, QStringLiteral("success"));
        QCOMPARE(lastNotice()->duration, 1000);
        QCOMPARE(panel.view(), QStringLiteral("empty"));
        QCOMPARE(order()->totalTakeawayItems(), 1); // kept; the bar hides it without an order
    }

    void holdWithALinkedCustomerAsksForNoName_data() {
        QTest::addColumn<bool>("withCustomerId");
        QTest::newRow("customer linked") << true;
        QTest::newRow("customer record without id: the form") << false;
    }

    void holdWithALinkedCustomerAsksForNoName() {
        // Both rows carry the customer's record and differ in customerId alone. That id, not the
        // presence of a name, decides whether the form is skipped.
        QFETCH(bool, withCustomerId);
        quickAdd("p-salad");
        CustomerModel customer;
        customer.lastName = QStringLiteral("Papadopoulou");
        customer.firstName = QStringLiteral("Maria");
        current()->customer = customer;
        if (withCustomerId) current()->customerId = QStringLiteral("cu-1");
        TakeawayOrderPanel panel;
        backend.server.clearRequests();

        panel.hold();

        if (withCustomerId) {
            QVERIFY(!order()->showOnHold());
            QTRY_VERIFY(!current());
            // The call name is made of the last name followed by the first name.
            QCOMPARE(backend.requestsTo("Takeaway/CreateOnHoldTakeAwayOrder")[0].json()["TakeAwayData"]["CallName"],
                     "Papadopoulou Maria");
        } else {
            QVERIFY(order()->showOnHold());
            QCOMPARE(backend.server.requests().size(), size_t(0));
        }
    }

    void reHoldSavesTheRecalledOrderAsItIs() {
        const auto held = heldOrder(QStringLiteral("Nikos"), 2);
        // Written out before the order is recalled, so a change made to it by recalling or by the
        // panel would show up as a difference from the body sent.
        const QByteArray unchanged = QByteArray::fromStdString(held->toJson().dump());
        recall(held);
        TakeawayOrderPanel panel;
        QVERIFY(panel.isReHold());
        // The label tells the two cases apart: here it is the re-hold text with a space in front,
        // while a first hold uses another text with a space on both sides.
        QCOMPARE(panel.holdLabel(), QStringLiteral(" ") + Lang::instance().action_hold());

        panel.hold();
        QTRY_VERIFY(!current());
        settle();

        QVERIFY(!order()->showOnHold());
        const auto holds = backend.requestsTo("Takeaway/CreateOnHoldTakeAwayOrder");
        QCOMPARE(holds.size(), size_t(1));
        // Compared byte for byte, so a re-hold may not even reorder or add a field.
        QCOMPARE(holds[0].body, unchanged);
        QCOMPARE(holds[0].json()["TakeAwayData"], json({{"OnHold", true}, {"OrderNumber", 1009}, {"CallName", "Nikos"}}));
    }

    void pendingOrderIsHeldUnderANewName() {
        // The order has an id and a number, yet the call name PENDING makes the panel treat it as
        // not held before and ask for a name.
        recall(heldOrder(QStringLiteral("PENDING"), 1));
        TakeawayOrderPanel panel;
        QVERIFY(!panel.isReHold());
        panel.hold();
        QVERIFY(order()->showOnHold());
        // An empty name is accepted and sent as an empty string. The id stays in the body, so the
        // order is saved under tk-9 and not filed as a new one.
        panel.saveOnHold(QString());
        QTRY_VERIFY(!current());
        const json body = backend.requestsTo("Takeaway/CreateOnHoldTakeAwayOrder")[0].json();
        QCOMPARE(body["TakeAwayData"], json({{"OnHold", true}, {"CallName", ""}})); // the numbers go with it
        QCOMPARE(body["Id"], "tk-9");
    }

    // Only the held order read back under an id of its own (the order's, once it has one) counts as held.
    void refusedHoldsKeepTheOrderAndSaySo_data() {
        QTest::addColumn<bool>("reHold");
        QTest::addColumn<QString>("reply");
        // Eight replies for both kinds of hold, less the one combination skipped below, make
        // fifteen rows.
        for (const bool reHold : {false, true})
            for (const char *reply : {"400", "empty id", "record without id", "numbers as text", "another id", "null",
                                      "true", "cut"}) {
                // A first hold of an order never held may be given any id.
                if (!reHold && QByteArray(reply) == "another id") continue;
                QTest::addRow("%s, %s", reHold ? "re-hold" : "first hold", reply) << reHold << QString::fromLatin1(reply);
            }
    }

    void refusedHoldsKeepTheOrderAndSaySo() {
        QFETCH(bool, reHold);
        QFETCH(QString, reply);
        // The handler runs later, when the request arrives, so it keeps its own copy of the
        // reply's name.
        holdReply = [reply](const RecordedRequest &r) {
            json echoed = r.json();
            // This refusal is shown by the status code. The replies below give no error status, so
            // the store has to find out from the body that the order was not held.
            if (reply == "400") return ScriptedReply::json({{"ErrorCode", "HoldRefused"}}, 400);
            if (reply == "empty id") return ScriptedReply::json({{"Id", ""}});
            if (reply == "record without id") {
                echoed.erase("Id");
                return ScriptedReply::json(echoed);
            }
            if (reply == "numbers as text") {
                // The id is acceptable for both kinds of hold, which leaves the total sent as text
                // as the one reason to reject the record.
                echoed["Id"] = "tk-9";
                echoed["TotalPrice"] = "2.50";
                return ScriptedReply::json(echoed);
            }
            if (reply == "another id") {
                echoed["Id"] = "tk-other";
                return ScriptedReply::json(echoed);
            }
            if (reply == "null") return ScriptedReply::json(nullptr);
            if (reply == "true") return ScriptedReply::json(true);
            return ScriptedReply::cut(200, QByteArray::fromStdString(echoed.dump()), 20);
        };
        TakeawayOrderPanel panel;
        if (reHold) {
            recall(heldOrder(QStringLiteral("Nikos"), 1));
            QVERIFY(panel.isReHold());
            panel.hold();
        } else {
            quickAdd("p-salad");
            backend.server.clearRequests();
            panel.hold();
            panel.saveOnHold(QStringLiteral("Eleni"));
        }
        // panel.hold() and saveOnHold() are not awaited. Waiting for the notice first makes sure
        // that the attempt has ended; settle() on its own could find the store idle too early.
        QTRY_VERIFY(lastNotice());
        settle();

        QCOMPARE(backend.requestsTo("Takeaway/CreateOnHoldTakeAwayOrder").size(), size_t(1));
        // One request in all: a failed hold is neither repeated nor followed by a pricing.
        QCOMPARE(backend.server.requests().size(), size_t(1));
        QVERIFY(current());
        QCOMPARE(lines().size(), size_t(1));
        QCOMPARE(current()->id, reHold ? std::optional<QString>("tk-9") : std::nullopt);
        // After a failed first hold the typed name stays on the order although it has no id, so
        // the order still counts as not held.
        QCOMPARE(current()->takeAwayData->callName, std::optional<QString>(reHold ? "Nikos" : "Eleni"));
        QCOMPARE(panel.view(), QStringLiteral("lines"));
        QCOMPARE(notices.size(), size_t(1));
        QCOMPARE(lastNotice()->message, Lang::instance().error_action());
        QCOMPARE(lastNotice()->type, QStringLiteral("error"));
        QCOMPARE(lastNotice()->duration, 4000);
        QVERIFY(!order()->isLoading() && !order()->loadingOrder() && !order()->isHolding());
    }

    // Linking a customer names an order that was never held: HOLD holds it for the first time under the
    // customer's name, and once held and recalled it is saved again under its id.
    void orderNamedByItsCustomerIsHeldForTheFirstTime() {
        quickAdd("p-salad");
        CustomerModel acme;
        acme.id = QStringLiteral("cu-acme");
        acme.firstName = QStringLiteral("Acme");
        acme.lastName = QStringLiteral("S.A.");
        acme.isCompany = true;
        current()->customerId = acme.id;
        current()->customer = acme;
        // There is a call name but no id and no hold flag. A check for a name alone would take
        // this order for one held before.
        current()->takeAwayData = TakeAwayDataModel{.callName = QStringLiteral("S.A.")};
        TakeawayOrderPanel panel;
        QVERIFY(!panel.isReHold());
        QCOMPARE(panel.holdLabel(), QStringLiteral(" ") + Lang::instance().takeaway_hold() + QStringLiteral(" "));
        backend.server.clearRequests();

        panel.hold();
        QTRY_VERIFY(!current());
        settle();
        const auto holds = backend.requestsTo("Takeaway/CreateOnHoldTakeAwayOrder");
        QCOMPARE(holds.size(), size_t(1));
        QVERIFY(!holds[0].json().contains("Id"));
        // The name is built anew from the customer, last name then first name, and replaces the
        // "S.A." that stood on the order.
        QCOMPARE(holds[0].json()["TakeAwayData"], json({{"OnHold", true}, {"CallName", "S.A. Acme"}}));
        QCOMPARE(holds[0].json()["CustomerId"], "cu-acme");
        QCOMPARE(lastNotice()->message, Lang::instance().message_order_saved());
    }

    // An order the server does not hold is never saved "again": that would file a copy under a new id.
    void orderWithoutIdIsNotSavedAgain() {
        quickAdd("p-salad");
        // Everything but the id makes this order look held. updateOrderOnHold() has to stop at the
        // missing id, before a request is sent.
        current()->takeAwayData = TakeAwayDataModel{.onHold = true, .callName = QStringLiteral("Maria")};
        backend.server.clearRequests();
        TestSupport::await(order()->updateOrderOnHold());
        QCOMPARE(backend.server.requests().size(), size_t(0));
        QVERIFY(current());
        QCOMPARE(lastNotice()->message, Lang::instance().error_action());
    }

    void aSecondHoldWaitsForTheFirst() {
        quickAdd("p-salad");
        // Copied before the assignment below. A lambda that called the member holdReply would call
        // itself, because by then the member holds that lambda.
        auto inner = holdReply;
        holdReply = [inner](const RecordedRequest &r) {
            auto reply = inner(r);
            // The delay keeps the first hold under way while the second is started.
            reply.delayMs = 150;
            return reply;
        };
        TakeawayOrderPanel panel;
        // isHolding() is already true when this call returns, before anything is awaited. The
        // second call and the panel's button both depend on that.
        auto first = order()->setOrderOnHold(QStringLiteral("A"));
        QVERIFY(order()->isHolding());
        QVERIFY(!panel.holdEnabled());
        auto second = order()->setOrderOnHold(QStringLiteral("B"));
        TestSupport::await(std::move(first));
        TestSupport::await(std::move(second));
        // The hold under the name B sends nothing of its own, and the order is gone after the
        // first.
        QCOMPARE(backend.requestsTo("Takeaway/CreateOnHoldTakeAwayOrder").size(), size_t(1));
        QVERIFY(!current());
    }

    void holdWithoutAnOrderSendsNothing() {
        TestSupport::await(order()->setOrderOnHold(QStringLiteral("X")));
        QCOMPARE(backend.server.requests().size(), size_t(0));
        QVERIFY(!lastNotice());
    }

    // A pending or manually confirmed card payment blocks both buttons; other states do not.
    void buttonsWhileACardPaymentRuns_data() {
        QTest::addColumn<int>("status"); // -1: none
        QTest::addColumn<bool>("enabled");
        QTest::newRow("none") << -1 << true;
        QTest::newRow("pending") << int(CardPaymentEnum::pending) << false;
        QTest::newRow("manual confirmation") << int(CardPaymentEnum::payManually) << false;
        QTest::newRow("failed") << int(CardPaymentEnum::failed) << true;
    }

    void buttonsWhileACardPaymentRuns() {
        QFETCH(int, status);
        QFETCH(bool, enabled);
        quickAdd("p-salad");
        auto *pay = ServiceLocator::get<PaymentViewModel>();
        // The rows use -1 for no payment because a test column of type int cannot be empty; it is
        // turned back into no status here.
        pay->setCardPaymentStatus(status < 0 ? std::nullopt : std::optional(CardPaymentEnum::Value(status)));
        TakeawayOrderPanel panel;
        QCOMPARE(panel.holdEnabled(), enabled);
        QCOMPARE(panel.paymentEnabled(), enabled);
        // The amount due drops to 0.0 for all three statuses, even the failed one that leaves the
        // buttons enabled; without a status it is the order's 2.5.
        QCOMPARE(panel.orderDue(), status < 0 ? 2.5 : 0.0);
        pay->setCardPaymentStatus(std::nullopt);
    }

    // ---- removing lines

    void lineOfAnOrderNeverHeldIsDropped() {
        quickAdd("p-salad");
        quickAdd("p-water");
        backend.server.clearRequests();

        // The order has no id, so the line is taken out on the client and the rest is priced
        // again. No hold request is needed, as the server has nothing to update.
        TestSupport::await(order()->removeFromCart(*lines()[0]->cartId, true));
        settle();

        QCOMPARE(productIds(lines()), QStringList{"p-water"});
        QCOMPARE(backend.requestsTo("Takeaway/CreateOnHoldTakeAwayOrder").size(), size_t(0));
        // At least one, because the number of pricings is not part of what is checked; the total
        // below shows that the last one counted the water alone.
        QVERIFY(backend.requestsTo("Takeaway/Pricing").size() >= 1);
        QCOMPARE(current()->totalPrice, std::optional(2.5));
    }

    void heldOrderSavedAgainWithoutTheLine() {
        recall(heldOrder(QStringLiteral("Nikos"), 3));

        TestSupport::await(order()->removeFromCart(QStringLiteral("c-1"), true));
        settle();

        const auto holds = backend.requestsTo("Takeaway/CreateOnHoldTakeAwayOrder");
        QCOMPARE(holds.size(), size_t(1));
        QList<int> quantities;
        const json body = holds[0].json();
        for (const auto &l : body["OrderProducts"]) quantities << l["Quantity"].get<int>();
        // The removed line stays in the body at its old place with quantity 0, which tells the
        // server to drop it. Removing c-1 of three lines gives 1, 0, 1.
        QCOMPARE(quantities, (QList<int>{1, 0, 1}));
        QCOMPARE(cartIds(lines()), (QStringList{"c-0", "c-2"})); // the server's copy
        QVERIFY(!lastNotice());
    }

    // A swiped sent line of a held order goes the selection's way: the first id only, the held order saved again.
    void selectionRemovesItsFirstLineOnly() {
        recall(heldOrder(QStringLiteral("Nikos"), 3));

        // Two ids are passed, c-2 first. The body then shows 1, 1, 0: c-2 is removed, while c-0
        // keeps its quantity although it was selected too.
        TestSupport::await(order()->removeSelectedFromCart({QStringLiteral("c-2"), QStringLiteral("c-0")}));
        settle();

        const auto holds = backend.requestsTo("Takeaway/CreateOnHoldTakeAwayOrder");
        QCOMPARE(holds.size(), size_t(1));
        QList<int> quantities;
        const json body = holds[0].json();
        for (const auto &l : body["OrderProducts"]) quantities << l["Quantity"].get<int>();
        QCOMPARE(quantities, (QList<int>{1, 1, 0}));
        QCOMPARE(cartIds(lines()), (QStringList{"c-0", "c-1"}));
        // Removing a selection of takeaway lines must not go to the route for tables.
        QCOMPARE(backend.requestsTo("DineIn/Order").size(), size_t(0));
    }

    void heldOrderNotSavedAgainStays() {
        const auto held = heldOrder(QStringLiteral("Nikos"), 2);
        recall(held);
        holdReply = [](const RecordedRequest &) { return ScriptedReply::json({{"ErrorCode", "E"}}, 500); };

        TestSupport::await(order()->removeFromCart(QStringLiteral("c-1"), true));
        settle();

        // The same object as before, not a copy: a refused save leaves the order, its lines and
        // their quantities in place.
        QCOMPARE(current(), held);
        QCOMPARE(cartIds(lines()), (QStringList{"c-0", "c-1"}));
        QCOMPARE(lines()[1]->quantity, std::optional<qint64>(1));
        QCOMPARE(lastNotice()->message, Lang::instance().error_action());
    }

    void onlyLineOfAHeldOrderCancelsIt_data() {
        QTest::addColumn<bool>("accepted");
        QTest::newRow("cancelled") << true;
        QTest::newRow("refused: the line keeps its quantity") << false;
    }

    void onlyLineOfAHeldOrderCancelsIt() {
        QFETCH(bool, accepted);
        const auto held = heldOrder(QStringLiteral("Nikos"), 1);
        // Set to 2 instead of the usual 1, so the refused row can tell a quantity that was kept
        // from one that fell back to a default.
        held->orderProducts->front()->quantity = 2;
        recall(held);
        // The accepted row uses the normal reply, which drops lines of quantity 0 and so sends
        // back an order without lines. The store then has no current order.
        if (!accepted) holdReply = [](const RecordedRequest &) { return ScriptedReply::json({{"ErrorCode", "E"}}, 500); };

        TestSupport::await(order()->removeFromCart(QStringLiteral("c-0"), true));
        settle();

        const auto holds = backend.requestsTo("Takeaway/CreateOnHoldTakeAwayOrder");
        QCOMPARE(holds.size(), size_t(1));
        QCOMPARE(holds[0].json()["OrderProducts"][0]["Quantity"], 0);
        if (accepted) {
            QVERIFY(!current());
        } else {
            QCOMPARE(current(), held);
            QCOMPARE(lines().front()->quantity, std::optional<qint64>(2));
            // Unlike a refused removal from an order with more lines, this one posts no notice.
            QVERIFY(!lastNotice());
        }
    }

    // ---- the server's copy after a payment, and taking over an order

    void serverCopyOnlyForAHeldTakeawayOrder_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("withId");
        QTest::addColumn<bool>("asked");
        QTest::newRow("takeaway, held") << "Takeaway" << true << true;
        QTest::newRow("takeaway, never held") << "Takeaway" << false << false;
        QTest::newRow("a table was paid") << "dineIn" << true << false;
    }

    void serverCopyOnlyForAHeldTakeawayOrder() {
        QFETCH(QString, mode);
        QFETCH(bool, withId);
        QFETCH(bool, asked);
        const auto o = heldOrder(QStringLiteral("Nikos"), 1);
        if (!withId) o->id.reset();
        recall(o);
        // Switched after recall(), which makes the order current in Takeaway mode. In the dineIn
        // row a held order is therefore present, yet it must not be asked for.
        app()->setModeValue(mode);

        TestSupport::await(order()->getTakeawayOrder());

        // The server's copy is fetched by posting the order to the hold route again, so without an
        // id or in another mode nothing may be sent, as that would store an order.
        QCOMPARE(backend.requestsTo("Takeaway/CreateOnHoldTakeAwayOrder").size(), size_t(asked ? 1 : 0));
        QVERIFY(current());
        // Compares pointers: when the server was asked, another object stands in the order's
        // place; otherwise it is the same one.
        QCOMPARE(current() != o, asked); // the server's copy replaces it
        // Page 1, the catalogue (shown at once as page 4 for a table on a wide window).
        QCOMPARE(app()->selectedIndex(), mode == "Takeaway" ? 1 : 4);
        QVERIFY(!order()->isLoading() && !order()->isCalculating() && !order()->loadingOrder());
    }

    void takingOverAnOrderByItsStatus_data() {
        QTest::addColumn<int>("status");
        QTest::newRow("open: current and priced") << 1;
        QTest::newRow("paid: none") << 2;
    }

    void takingOverAnOrderByItsStatus() {
        QFETCH(int, status);
        const auto o = heldOrder(QStringLiteral("PENDING"), 1);
        o->orderStatus = status;

        TestSupport::await(order()->setCurrentTakeawayOrder(o));

        // Works in both directions: an order with status 1 becomes the current object itself, and
        // one with status 2 must not.
        QCOMPARE(current() == o, status == 1);
        QCOMPARE(backend.requestsTo("Takeaway/Pricing").size(), size_t(status == 1 ? 1 : 0));
        QVERIFY(!order()->isLoading() && !order()->loadingOrder());
    }

    void screenShowsTheRightPart() {
        TakeawayOrderPanel panel;
        QCOMPARE(panel.view(), QStringLiteral("empty"));
        panel.componentComplete(); // the store's loader for 50 ms
        // Read directly after componentComplete(), while the loader is still on; waiting here
        // first would miss it.
        QCOMPARE(panel.view(), QStringLiteral("loading"));
        QTRY_COMPARE(panel.view(), QStringLiteral("empty"));
        quickAdd("p-salad");
        QCOMPARE(panel.view(), QStringLiteral("lines"));
        QCOMPARE(panel.rows()->count(), 1);
        // Clears the order's own list, not the copy that lines() returns. The order itself stays,
        // so this checks an order without lines, which differs from having no order as at the
        // start.
        current()->orderProducts->clear();
        order()->setShowOnHold(true);
        QCOMPARE(panel.view(), QStringLiteral("empty")); // no lines: not even the form
        order()->setShowOnHold(false);
    }
};

// Supplies main(). The moc file included below is needed because the class with Q_OBJECT is
// defined in this source file and not in a header.
QTEST_MAIN(TestTakeawayOrders)
#include "tst_takeaway_orders.moc"
