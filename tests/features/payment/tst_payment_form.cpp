// The payment form's rules: due amount, change, tip, when each pay button may pay and what it sends, the
// choice of payment type and terminal, the views, and the layout of the payment-type buttons.
#include <QtTest>

#include <cmath>

#include "amount_keypad.h"
#include "app_viewmodel.h"
#include "auth_state_manager.h"
#include "format_helpers.h"
#include "lang.h"
#include "manual_clock.h"
#include "order_viewmodel.h"
#include "payment_amounts.h"
#include "payment_form.h"
#include "tag_sheet.h"
#include "payment_viewmodel.h"
#include "table_category_viewmodel.h"
#include "test_server.h"
#include "test_support.h"

using nlohmann::json;

namespace {
// Tests the payment form on the real stores, with a scripted server and a manual clock, so a case
// sees both what the form shows and the request it sends. The small builders make payment types
// and terminals. init lays down one occupied table with an order of 42.30 and three payment types;
// openForm opens a form over it and typeKeys feeds it through the real keypad rules. Cases change
// the order or the server's routes before openForm, since opening already reads them. cleanup then
// lets pending payments run out.
PaymentTypeModel type(const char *id, const char *name, bool card, bool change) {
    PaymentTypeModel t;
    t.id = QString(id);
    t.text = std::vector<LanguageTextModel>{{.language = 1, .text = QString(name)}};
    t.isCreditCard = card;
    t.allowChange = change;
    return t;
}

// The order matters, as cases pick types by row: 0 is cash with change, 1 is the card, 2 is the
// voucher, which is neither a card nor gives change.
std::vector<PaymentTypeModel> threeTypes() {
    return {type("pt-cash", "Cash", false, true), type("pt-card", "Card", true, false),
            type("pt-voucher", "Voucher", false, false)};
}

// A null name leaves friendlyText unset, which is not the same as an empty text; the label cases
// use this for nameless terminals.
PosModel pos(const char *id, const char *name, const char *terminal, bool available = true) {
    PosModel p;
    p.id = QString(id);
    if (name) p.friendlyText = QString(name);
    p.terminalId = QString(terminal);
    p.isAvailable = available;
    return p;
}

// The placeholder takes index 0, so real terminals count from 1. The list is taken by value and
// the caller's own stays as it was.
std::vector<PosModel> withPlaceholder(std::vector<PosModel> real) {
    real.insert(real.begin(), PosModel{.id = QString(""), .friendlyText = QString("Select terminal")});
    return real;
}
} // namespace

// The stores come from the service locator and outlive every case, so whatever a case changes in
// them must be reset by init or by the case itself. The clock and the table's order are made new
// for each case.
class TestPaymentForm : public QObject {
    Q_OBJECT

    TestServer server;
    PaymentViewModel *pay = nullptr;
    AppViewModel *app = nullptr;
    OrderViewModel *orders = nullptr;
    TableCategoryViewModel *tables = nullptr;
    std::shared_ptr<ManualClock> clock;
    // The same object that sits in the selected table, not a copy. A case can change its price or
    // lines after init and the form sees the change.
    OrderModelPtr tableOrder;

    // Opens a form for the host's total and lets its opening steps finish.
    std::unique_ptr<PaymentForm> openForm(double hostTotal, bool partial = false) {
        // The total and the partial flag are set before open(), so the opening steps already work
        // with them.
        auto form = std::make_unique<PaymentForm>();
        form->setHostTotal(hostTotal);
        form->setIsPartialPayment(partial);
        form->open();
        clock->advance(50); // the status reset
        // The manual clock only ends pauses; requests sent on opening still need the real event
        // loop to run for a moment.
        QTest::qWait(50);
        return form;
    }

    void typeKeys(PaymentForm &form, const QString &keys) {
        for (const QString &key : keys.split(' ', Qt::SkipEmptyParts)) {
            // The options are read from the form again for every key, because they depend on its
            // current type and on whether the tip is being edited. Typing starts on the text "0",
            // so "5 0" gives 050.
            const auto next = AmountKeypad::press(form.keypadText(), key,
                                                  {.total = form.hostTotal(), .isTip = form.isTipSelected(),
                                                   .isDisabled = form.keypadDisabled(),
                                                   .allowChange = form.allowChange()});
            if (next) form.setKeypadText(*next);
        }
    }

private slots:
    void initTestCase() {
        QVERIFY(TestSupport::useTestServer(server));
        // The language is fixed because some cases compare translated texts, such as the label of
        // a terminal that isn't available.
        Lang::instance().load(QStringLiteral("en"));
        pay = ServiceLocator::get<PaymentViewModel>();
        app = ServiceLocator::get<AppViewModel>();
        orders = ServiceLocator::get<OrderViewModel>();
        tables = ServiceLocator::get<TableCategoryViewModel>();
    }

    void cleanup() {
        // No request or pause of one case may reach the next.
        clock->advance(1000);
        // A payment still loading would go on using the shared store and could send its request
        // into the next case's record.
        QTRY_VERIFY(!pay->paymentIsLoading());
        QTest::qWait(20);
    }

    void init() {
        server.clearRoutes();
        server.clearRequests();
        // No terminals unless a case sets its own answer; that is why TerminalId is null in the
        // plain cash case.
        server.on("GET", "Pos/GetAllPos", ScriptedReply::json(json::array()));
        server.onPrefix("GET", "Table/GetById", [](const RecordedRequest &) { return ScriptedReply::json(json::object()); });
        // Payments are refused by default. The cases look at the request that was sent, and a
        // refusal keeps the order from being settled along the way.
        server.on("POST", "Payment/OrderPayment", ScriptedReply::json({{"ErrorCode", "E"}}, 500));
        clock = std::make_shared<ManualClock>();
        pay->setClock(clock);
        pay->getPaymentMethods();
        pay->setCardPaymentStatus(std::nullopt);
        // Terminals loaded by an earlier case would otherwise still be in the store, and a card
        // could be paid without any being set up.
        pay->setPosDevices(std::nullopt);
        app->setModeValue(QStringLiteral("dineIn"));
        app->setIsMobile(false);
        InitialDataModel data;
        data.paymentType = threeTypes();
        app->setInitialData(data);
        tableOrder = std::make_shared<OrderModel>();
        tableOrder->id = "o-1";
        tableOrder->totalPrice = 42.3;
        TableModel table;
        table.id = "t-1";
        table.dineInOrder = tableOrder;
        tables->setSelectedTableValue(QStringLiteral("t-1"));
        tables->setSelectedTableData(table);
        orders->setCurrentTakeawayOrdersValue({});
        orders->setPartialPaymentProductsValue({});
    }

    void changeAndWhatIsSent() {
        auto form = openForm(42.3);
        QCOMPARE(form->paymentMethod(), QString("pt-cash"));
        QCOMPARE(form->totalPrice(), 42.3);
        // The leading zero stays in the text but not in the value: 05000 is 50.00, and 50.00 -
        // 42.30 leaves 7.70 of change.
        typeKeys(*form, "5 0 0 0");
        QCOMPARE(form->amount(), QString("05000"));
        QVERIFY(form->showChange());
        QCOMPARE(form->changeText(), string_helper::formatCurrency(7.7));
        QVERIFY(form->canPay());
        form->pay();
        QTRY_VERIFY(server.lastRequest("Payment/OrderPayment"));
        const json body = server.lastRequest("Payment/OrderPayment")->json();
        QCOMPARE(body["Amount"], json(50.0)); // change included, sent as typed
        QCOMPARE(body["TipAmount"], json(0.0));
        QCOMPARE(body["PaymentTypeId"], json("pt-cash"));
        QVERIFY(body["TerminalId"].is_null());
    }

    void whenPaymentMayPay_data() {
        QTest::addColumn<int>("typeRow");     // chosen through PaymentMethods
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("canPay");
        QTest::addColumn<QString>("tone");
        QTest::addColumn<bool>("showChange");
        QTest::newRow("nothing typed") << 0 << "" << false << "secondary" << false;
        // The text becomes 0000, which is still zero cents, so it is the value and not the length
        // of the text that counts.
        QTest::newRow("0 and 00 are nothing") << 0 << "0 00" << false << "secondary" << false;
        // Less than the due amount may be paid, as a part payment; only zero is refused.
        QTest::newRow("one cent is enough") << 0 << "1" << true << "secondary" << false;
        QTest::newRow("exact amount") << 0 << "4 2 3 0" << true << "secondary" << false;
        // 4231 cents against 4230 due: one cent over is enough for the change to show.
        QTest::newRow("more than due gives change") << 0 << "4 2 3 1" << true << "secondary" << true;
        QTest::newRow("no change: equal is fine") << 2 << "4 2 3 0" << true << "secondary" << false;
        // The voucher gives no change, so the same extra cent blocks the payment and turns the
        // button to the error tone.
        QTest::newRow("no change: more than due is refused") << 2 << "4 2 3 1" << false << "error" << false;
        // The amount is right, but init offers no terminals and a card payment needs one.
        QTest::newRow("card without a terminal") << 1 << "4 2 3 0" << false << "secondary" << false;
        // The keypad takes nine digits and refuses the other eleven presses, so the text ends as
        // 0999999999.
        const QString twentyNines = QStringLiteral("9 ").repeated(20).trimmed();
        QTest::newRow("twenty nines stop at 9,999,999.99: change") << 0 << twentyNines << true << "secondary" << true;
        QTest::newRow("twenty nines stop at 9,999,999.99: no change") << 2 << twentyNines << false << "error" << false;
    }

    void whenPaymentMayPay() {
        QFETCH(int, typeRow);
        QFETCH(QString, keys);
        QFETCH(bool, canPay);
        QFETCH(QString, tone);
        QFETCH(bool, showChange);
        auto form = openForm(42.3);
        form->setPaymentMethod(threeTypes()[size_t(typeRow)].id.value());
        typeKeys(*form, keys);
        QCOMPARE(form->canPay(), canPay);
        QCOMPARE(form->amountButtonTone(), tone);
        QCOMPARE(form->showChange(), showChange);
        // Called even where the button would be disabled: pay() has to refuse by itself and not
        // rely on the button.
        form->pay();
        if (canPay) {
            QTRY_COMPARE(server.count("Payment/OrderPayment"), 1);
        } else {
            // There is no event to wait for when nothing should happen, so a request gets a fixed
            // time in which it would show up.
            QTest::qWait(100);
            QCOMPARE(server.count("Payment/OrderPayment"), 0);
        }
        // The payment ends before the next case starts.
        QTRY_VERIFY(!pay->paymentIsLoading());
    }

    void tipPercentages_data() {
        QTest::addColumn<double>("due");
        QTest::addColumn<int>("percent");
        QTest::addColumn<QString>("tip");
        // 20% of 1000 cents is 200 cents, written as a double with its point, like the text of the
        // keypad's total key.
        QTest::newRow("20% of 10.00") << 10.0 << 20 << "200.0";
        QTest::newRow("5% of 10.00") << 10.0 << 5 << "50.0";
        // 15% of 1250 cents is 187.5. The text keeps the half, while the request carries it
        // rounded to 188 cents, 1.88.
        QTest::newRow("15% of 12.50") << 12.5 << 15 << "187.5"; // the text keeps a fraction of a cent
    }

    void tipPercentages() {
        QFETCH(double, due);
        QFETCH(int, percent);
        QFETCH(QString, tip);
        // The price is set on the order before the form opens, and the host's total is given the
        // same value, so both agree on what is due.
        tableOrder->totalPrice = due;
        auto form = openForm(due);
        // While the tip is selected the keypad works on the tip's text, which is why keypadText
        // equals tipAmount below. It has to be switched off again before the amount is typed.
        form->setIsTipSelected(true);
        QCOMPARE(form->amountButtonTone(), QString("neutral"));
        form->applyTipPercentage(percent);
        QCOMPARE(form->tipAmount(), tip);
        QCOMPARE(form->keypadText(), tip);
        // The tip goes separately; the amount stays what was typed.
        form->setIsTipSelected(false);
        typeKeys(*form, "1 0 0 0");
        form->pay();
        QTRY_VERIFY(server.lastRequest("Payment/OrderPayment"));
        const json body = server.lastRequest("Payment/OrderPayment")->json();
        // The server gets whole cents.
        QCOMPARE(body["TipAmount"].get<double>(), std::round(tip.toDouble()) / 100);
        // 01000 is 10.00; neither the tip nor its percentage is added to the amount.
        QCOMPARE(body["Amount"], json(10.0));
    }

    // The keypad's texts may hold fractions of a cent (the total key writes total x 100 as a double, digits
    // then append after its point); what goes to the server is always a whole number of cents.
    void amountsSentInWholeCents_data() {
        QTest::addColumn<double>("due");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");   // the keypad's text, as typed
        QTest::addColumn<QByteArray>("sent"); // "Amount" as the body carries it
        // 1250.05 cents round to 1250, so the digit typed after the point has no effect on what is
        // sent.
        QTest::newRow("total key, then 5") << 12.5 << "quick1 5" << "1250.05" << QByteArray("12.5");
        QTest::newRow("total key, then 9") << 12.5 << "quick1 9" << "1250.09" << QByteArray("12.5");
        // Rounding gives 29 cents. Cutting the fraction off would give 28 and send one cent too
        // little.
        QTest::newRow("total key of 0.29") << 0.29 << "quick1" << "28.999999999999996" << QByteArray("0.29");
        QTest::newRow("plain cents") << 20.0 << "1 2 3 4" << "01234" << QByteArray("12.34");
    }

    void amountsSentInWholeCents() {
        QFETCH(double, due);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(QByteArray, sent);
        tableOrder->totalPrice = due;
        auto form = openForm(due);
        typeKeys(*form, keys);
        QCOMPARE(form->amount(), text);
        QVERIFY(form->canPay());
        form->pay();
        QTRY_VERIFY(server.lastRequest("Payment/OrderPayment"));
        const QByteArray body = server.lastRequest("Payment/OrderPayment")->body;
        // The raw body is searched, not the parsed number. The comma at the end closes the value,
        // so 12.5005 would not pass for 12.5.
        QVERIFY2(body.contains("\"Amount\":" + sent + ","), body.constData());
    }

    // A text no keypad makes (an owner's, or one kept from before) still compares as a huge amount, never as a
    // negative one: no change, no payment for a type without change.
    void amountsPastTheKeypadNeverWrap_data() {
        QTest::addColumn<QString>("text");
        // Twenty nines are about 1e20, past the largest 64-bit integer of about 9.2e18, so a plain
        // conversion to whole cents could not hold them.
        QTest::newRow("twenty nines") << QStringLiteral("9").repeated(20);
        QTest::newRow("thirty digits") << QStringLiteral("123456789").repeated(3) + QStringLiteral("123");
    }

    void amountsPastTheKeypadNeverWrap() {
        QFETCH(QString, text);
        auto form = openForm(42.3);
        // Sets the text directly and so goes around the nine-digit cap that the keypad's press
        // applies.
        form->setKeypadText(text);
        // The form starts on cash, which gives change, so a huge amount shows some. Had the value
        // wrapped to a negative one, it would lie below the due amount and no change would show.
        QVERIFY(form->showChange());
        form->setPaymentMethod(QStringLiteral("pt-voucher"));
        QVERIFY(!form->canPay());
        QCOMPARE(form->amountButtonTone(), QString("error"));
        // As with the typed amounts, the refusal must come from pay() itself.
        form->pay();
        QTest::qWait(100);
        QCOMPARE(server.count("Payment/OrderPayment"), 0);
    }

    void wholeCentsSaturate_data() {
        QTest::addColumn<double>("euros");
        QTest::addColumn<qint64>("cents");
        constexpr qint64 top = std::numeric_limits<qint64>::max();
        constexpr qint64 bottom = std::numeric_limits<qint64>::min();
        QTest::newRow("12.34") << 12.34 << qint64(1234);
        QTest::newRow("9,999,999.99") << 9999999.99 << qint64(999999999);
        // 1e17 euros are 1e19 cents, already above the largest 64-bit value of about 9.2e18,
        // although the euros alone would still fit.
        QTest::newRow("1e17 euros") << 1e17 << top;
        QTest::newRow("1e18 euros") << 1e18 << top;
        QTest::newRow("-1e18 euros") << -1e18 << bottom;
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << top;
        // Not a number compares false with every limit, so a clamp alone would not catch it; it
        // has to come out as 0.
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << qint64(0);
    }

    void wholeCentsSaturate() {
        QFETCH(double, euros);
        QFETCH(qint64, cents);
        QCOMPARE(payment_amounts::toCents(euros), cents);
    }

    void centSumsSaturate() {
        constexpr qint64 top = std::numeric_limits<qint64>::max();
        // The true sum would be top + 5. Signed overflow is undefined in C++, so the limit must be
        // checked before adding, not after.
        QCOMPARE(payment_amounts::addCents(top - 5, 10), top);
        // -top is one above the smallest value, so taking away 10 goes past the bottom and stops
        // there.
        QCOMPARE(payment_amounts::addCents(-top, -10), std::numeric_limits<qint64>::min());
        QCOMPARE(payment_amounts::addCents(150, -200), qint64(-50));
    }

    void payNowPaysTheDueAmount() {
        auto form = openForm(42.3);
        QVERIFY(form->canPayNow());
        // Nothing has been typed: payNow takes the due amount and not the keypad's text, which is
        // still "0".
        form->payNow();
        QTRY_VERIFY(server.lastRequest("Payment/OrderPayment"));
        QCOMPARE(server.lastRequest("Payment/OrderPayment")->json()["Amount"], json(42.3));
    }

    void terminals() {
        // Set before the form opens, because opening loads the terminals. With the placeholder in
        // front, T1 is at index 1 and T2 at index 2.
        server.on("GET", "Pos/GetAllPos",
                  ScriptedReply::json(json::array({{{"Id", "p1"}, {"FriendlyText", "Bar"}, {"TerminalId", "T1"}, {"IsAvailable", true}},
                                                   {{"Id", "p2"}, {"FriendlyText", "Door"}, {"TerminalId", "T2"}, {"IsAvailable", false}}})));
        auto form = openForm(42.3);
        // The first real terminal is chosen when the form opens, and goes with a cash payment too.
        QTRY_COMPARE(form->selectedPOS(), QString("T1"));
        typeKeys(*form, "1");
        form->pay();
        QTRY_VERIFY(server.lastRequest("Payment/OrderPayment"));
        QCOMPARE(server.lastRequest("Payment/OrderPayment")->json()["TerminalId"], json("T1"));

        form->setPaymentMethod("pt-card");
        QVERIFY(form->isCard());
        form->tapTerminalTile(2); // unavailable: ignored
        QCOMPARE(form->selectedPOS(), QString("T1"));
        form->tapTerminalTile(0); // the placeholder is never available
        QCOMPARE(form->selectedPOS(), QString("T1"));
        // The list and the tiles treat row 0 differently: a tap on the tile is ignored, while the
        // same row in the list clears the terminal, and a card can't be paid then.
        form->chooseTerminalFromList(0); // the narrow placeholder removes the choice
        QCOMPARE(form->selectedPOS(), QString(""));
        QVERIFY(!form->canPayNow());
        // Setting the id directly does not look at availability, so T2 is taken although its tile
        // was refused above. Index 2 counts the placeholder.
        form->setTerminalId("T2");
        QVERIFY(form->canPayNow());
        QCOMPARE(form->posIndex(), 2);
        // Closing the terminal list also drops the payment type, and without a type nothing may be
        // paid.
        form->closeTerminalList();
        QCOMPARE(form->paymentMethod(), QString(""));
        QVERIFY(!form->canPayNow());
    }

    void aSingleTerminalIsAlwaysChosen() {
        server.on("GET", "Pos/GetAllPos",
                  ScriptedReply::json(json::array({{{"Id", "p1"}, {"FriendlyText", "Bar"}, {"TerminalId", "T1"}, {"IsAvailable", true}}})));
        // Must be set before openForm, as the form takes its opening steps for the narrow layout
        // from it.
        app->setIsMobile(true);
        auto form = openForm(42.3);
        // Row 1 is the card, and choosing it from the list opens the terminal list as well.
        form->chooseTypeFromList(1);
        QVERIFY(form->posIsOpen());
        QTRY_COMPARE(form->selectedPOS(), QString("T1"));
        // The placeholder row would clear the choice, but with a single real terminal T1 is chosen
        // again. The check polls because that may happen a moment later.
        form->chooseTerminalFromList(0);
        QTRY_COMPARE(form->selectedPOS(), QString("T1"));
    }

    void typeChoiceNarrowResetsWideKeeps() {
        app->setIsMobile(true);
        auto form = openForm(42.3);
        typeKeys(*form, "5 0");
        // Choosing from the list starts the amount over, so the 050 typed before is gone. Setting
        // the type directly, as below, keeps what was typed.
        form->chooseTypeFromList(2);
        QCOMPARE(form->amount(), QString("0"));
        QCOMPARE(form->paymentMethod(), QString("pt-voucher"));
        QVERIFY(!form->allowChange());
        typeKeys(*form, "5 0");
        form->setPaymentMethod("pt-cash");
        QCOMPARE(form->amount(), QString("050"));
        QVERIFY(form->allowChange());
        // With no type chosen, change counts as allowed: the voucher's ban belongs to the type and
        // goes away with it.
        form->setPaymentMethod("");
        QVERIFY(form->allowChange());
    }

    void openingPicksTheFirstTypeAndATakeawayPreset() {
        app->setModeValue(QStringLiteral("Takeaway"));
        auto order = std::make_shared<OrderModel>();
        // The preset is the second type of the list, so it can be told apart from the usual choice
        // of the first one.
        order->paymentTypeID = "pt-voucher";
        order->orderStatus = 1;
        orders->setCurrentTakeawayOrdersValue({order});
        server.on("POST", "Takeaway/Pricing", ScriptedReply::json({{"RemainingPrice", 18.5}}));
        InitialDataModel data;
        // The two types have opposite flags: the first is a card without change, the second no
        // card but with change. The checks below can therefore tell which of them the flags came
        // from.
        data.paymentType = {type("pt-card", "Card", true, false), type("pt-voucher", "Voucher", false, true)};
        app->setInitialData(data);
        app->setIsMobile(true);
        auto form = openForm(20.0);
        // The takeaway order's type is preselected; card and change flags still come from the first type.
        QCOMPARE(form->paymentMethod(), QString("pt-voucher"));
        QVERIFY(form->isCard());
        QVERIFY(form->posIsOpen());
        QVERIFY(!form->allowChange());
        // The server's remaining price becomes the form's due amount; the host's total is still shown.
        QTRY_COMPARE(form->totalPrice(), 18.5);
        QCOMPARE(form->hostTotalText(), string_helper::formatCurrency(20.0));
    }

    void partialPaymentSumsUnitPrices() {
        auto lineA = std::make_shared<OrderProductModel>();
        lineA->id = "l-a";
        // Two units for 9.00 make a unit price of 4.50, which is what each entry of the partial
        // payment pays.
        lineA->quantity = 2;
        lineA->totalProductsPrice = 9.0;
        auto lineB = std::make_shared<OrderProductModel>();
        lineB->id = "l-b";
        lineB->quantity = 1;
        lineB->totalProductsPrice = 3.2;
        tableOrder->orderProducts = std::vector<OrderProductModelPtr>{lineA, lineB};
        // Two units of line A, one of B, and an entry naming no line.
        orders->setPartialPaymentProductsValue({{QString("l-a"), 1}, {QString("l-a"), 1}, {QString("l-b"), 1}, {QString("zz"), 1}});
        // Partial payments have a route of their own, so the refusal set up in init does not cover
        // them.
        server.on("POST", "DineIn/OrderPartialPayment", ScriptedReply::json({{"ErrorCode", "E"}}, 500));
        auto form = openForm(42.3, true);
        // 4.50 + 4.50 + 3.20 = 12.20. The entry "zz" matches no line and adds nothing, and the
        // host's 42.30 is not used for a partial payment.
        QCOMPARE(form->totalPrice(), 12.2);
        QCOMPARE(form->totalAmount(), QString("12.2"));
        // Four entries but three rows: units of the same line are not joined, and the entry
        // without a line is left out.
        QCOMPARE(form->partialLinesModel()->rowCount(), 3);
        QCOMPARE(form->partialLinesModel()->lines().front().unitPrice, 4.5);
        QVERIFY(form->canPayPartial());
        form->payPartial();
        QTRY_VERIFY(server.lastRequest("DineIn/OrderPartialPayment"));
        QCOMPARE(server.lastRequest("DineIn/OrderPartialPayment")->json()["Amount"], json(12.2));
    }

    // The tag sheet hands whole lines to the payment: each entry pays its quantity of units, per line in cents.
    void tagSheetDueCountsEachLinesQuantity() {
        // Lines get status 3 unless told otherwise. One line below is given 0 to show that it is
        // listed but not paid.
        auto line = [](const char *id, const char *cartId, qint64 quantity, double total, int status = 3) {
            auto l = std::make_shared<OrderProductModel>();
            l->id = QString::fromLatin1(id);
            l->cartId = QString::fromLatin1(cartId);
            l->tagText = QStringLiteral("A1");
            l->quantity = quantity;
            l->totalProductsPrice = total;
            l->orderProductStatus = status;
            return l;
        };
        // A12 begins with A1, so a match by prefix or by part of the text would wrongly bring this
        // line in.
        auto other = line("l-x", "c-x", 1, 7.0);
        other->tagText = QStringLiteral("A12");
        const std::vector<OrderProductModelPtr> lines{line("l-a", "c-a", 1, 3.35), line("l-b", "c-b", 2, 9.0),
                                                      other, line("l-c", "c-c", 1, 10.0 / 3.0),
                                                      line("l-d", "c-d", 1, 4.0, 0)};
        // The same line objects go to the table's order and to the order store, so the sheet and
        // the form work on one set of lines.
        tableOrder->orderProducts = lines;
        orders->setOrderProducts(lines);
        TagSheet sheet;
        sheet.setTagText(QStringLiteral("A1"));
        QCOMPARE(sheet.lines()->rowCount(), 4); // not the A12 line
        const auto products = sheet.products();
        // Four lines are listed but three can be paid: the one with status 0 is left out, and its
        // 4.00 is missing from the balance as well.
        QCOMPARE(products.size(), size_t(3));
        QCOMPARE(products[0].quantity, std::optional<qint64>(1));
        QCOMPARE(products[1].quantity, std::optional<qint64>(2));
        QCOMPARE(products[2].quantity, std::optional<qint64>(1));
        QCOMPARE(sheet.balance(), 3.35 + 9.0 + 10.0 / 3.0);
        orders->setPartialPaymentProductsValue(products);
        auto form = openForm(42.3, true);
        // Here each line is rounded to cents first, so 10.00 / 3 counts as 3.33 and the total is
        // 15.68. The sheet's balance above keeps the whole fraction.
        QCOMPARE(form->totalPrice(), 3.35 + 9.0 + 3.33);
        // init doesn't reset the store's product list, so the case has to empty it itself.
        orders->setOrderProducts({});
    }

    void views_data() {
        QTest::addColumn<int>("status"); // -1 none
        QTest::addColumn<bool>("button");
        QTest::addColumn<bool>("loading");
        QTest::addColumn<int>("view");
        QTest::newRow("no payment") << -1 << false << false << int(PaymentForm::Input);
        QTest::newRow("pending") << int(CardPaymentEnum::pending) << false << false << int(PaymentForm::Processing);
        // The only row with the button flag set; it goes with the manual status and leads to the
        // manual confirmation view.
        QTest::newRow("manual") << int(CardPaymentEnum::payManually) << true << false << int(PaymentForm::ManualConfirmation);
        QTest::newRow("success") << int(CardPaymentEnum::success) << false << false << int(PaymentForm::Success);
        // The success view waits until the result has been applied. While that is loading, the
        // input view stays even though the status already says success.
        QTest::newRow("success still being applied") << int(CardPaymentEnum::success) << false << true << int(PaymentForm::Input);
        QTest::newRow("failed") << int(CardPaymentEnum::failed) << false << false << int(PaymentForm::Failure);
    }

    void views() {
        QFETCH(int, status);
        QFETCH(bool, button);
        QFETCH(bool, loading);
        QFETCH(int, view);
        // Rows can't hold an empty optional as an int, so a negative number stands for "no payment
        // under way".
        const auto value = status < 0 ? std::nullopt : std::optional(CardPaymentEnum::Value(status));
        QCOMPARE(int(PaymentForm::viewFor(value, button, loading)), view);
    }

    void resultButtons() {
        auto form = openForm(42.3);
        QSignalSpy host(form.get(), &PaymentForm::hostCloseRequested);
        QSignalSpy screen(form.get(), &PaymentForm::screenCloseRequested);
        QVERIFY(form->showContinue());
        // Continuing only makes sense while something is left to pay, so the button goes once the
        // payment is finished.
        pay->setPaymentFinished(true);
        QVERIFY(!form->showContinue());
        form->close();
        QCOMPARE(host.count(), 1);
        QCOMPARE(screen.count(), 0);
        // The mode decides who is asked to close: with a table it is the host, with a takeaway
        // order it is the screen. The form only emits the signal.
        app->setModeValue(QStringLiteral("Takeaway"));
        form->close();
        QCOMPARE(screen.count(), 1);
        // CONTINUE starts again from zero.
        typeKeys(*form, "5");
        // The amount was 05. The check polls because the reset need not be done when
        // continuePayment returns.
        form->continuePayment();
        QTRY_COMPARE(form->amount(), QString("0"));
    }

    void methodsLayout_data() {
        QTest::addColumn<int>("types");      // the first n of cash, card, voucher, card2, gift
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("terminals");  // real terminals; -1: no terminal list
        QTest::addColumn<QString>("cells");  // index:span, T for the terminal row
        // The first two types span both columns and those after them take one each, so the third
        // fills half a row.
        QTest::newRow("three types: two stacked, one half") << 3 << "pt-cash" << 2 << "0:2 1:2 2:1";
        QTest::newRow("one type") << 1 << "pt-cash" << 2 << "0:2";
        QTest::newRow("five types") << 5 << "pt-cash" << 2 << "0:2 1:2 2:1 3:1 4:1";
        // The terminal row comes right after the chosen card type and pushes the voucher behind
        // it.
        QTest::newRow("chosen card type shows its terminals") << 3 << "pt-card" << 2 << "0:2 1:2 T 2:1";
        // Being a card isn't enough: in fourth place the type has a half-width button, and the
        // layout is the same as with cash chosen.
        QTest::newRow("a card type in fourth place gets no terminal row") << 5 << "pt-card2" << 2 << "0:2 1:2 2:1 3:1 4:1";
        QTest::newRow("no terminal list, no row") << 3 << "pt-card" << -1 << "0:2 1:2 2:1";
    }

    void methodsLayout() {
        QFETCH(int, types);
        QFETCH(QString, chosen);
        QFETCH(int, terminals);
        QFETCH(QString, cells);
        std::vector<PaymentTypeModel> all = {type("pt-cash", "Cash", false, true), type("pt-card", "Card", true, false),
                                             type("pt-voucher", "Voucher", false, false),
                                             type("pt-card2", "Card 2", true, false), type("pt-gift", "Gift", false, false)};
        all.resize(size_t(types));
        std::optional<std::vector<PosModel>> list;
        // -1 leaves the optional empty, meaning no list has been loaded; 0 or more gives a list
        // that always has at least the placeholder.
        if (terminals >= 0) {
            std::vector<PosModel> real;
            for (int i = 0; i < terminals; ++i) real.push_back(pos("p", "Bar", "T"));
            list = withPlaceholder(real);
        }
        QStringList seen;
        for (const auto &cell : PaymentMethodsModel::layout(all, chosen, list, 1))
            seen << (cell.kind == PaymentMethodCell::Terminals ? QStringLiteral("T")
                                                               : QString("%1:%2").arg(cell.typeIndex).arg(cell.columnSpan));
        QCOMPARE(seen.join(' '), cells);
    }

    void methodLabels_data() {
        QTest::addColumn<QStringList>("terminals"); // name|terminal id; "" name for none
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("cash");
        // With exactly one real terminal the card's label also tells where the payment goes. The
        // placeholder is in the list too but doesn't count as a second one.
        QTest::newRow("one named terminal") << QStringList{"Bar|T1"} << "Card - Bar" << "Cash";
        // Without a name the terminal id stands in for it, after the word POS.
        QTest::newRow("one nameless terminal") << QStringList{"|T1"} << "Card - POS T1" << "Cash";
        QTest::newRow("two terminals: the name alone") << QStringList{"Bar|T1", "Door|T2"} << "Card" << "Cash";
        QTest::newRow("no terminals") << QStringList{} << "Card" << "Cash";
    }

    void methodLabels() {
        QFETCH(QStringList, terminals);
        QFETCH(QString, card);
        QFETCH(QString, cash);
        std::vector<PosModel> real;
        for (const QString &t : terminals) {
            PosModel p = pos("p", nullptr, "");
            // Set only when the part before the bar isn't empty, so a nameless terminal has no
            // text at all and not an empty one.
            if (!t.section('|', 0, 0).isEmpty()) p.friendlyText = t.section('|', 0, 0);
            p.terminalId = t.section('|', 1, 1);
            real.push_back(p);
        }
        // No terminals means no list, not a list holding just the placeholder.
        const auto list = terminals.isEmpty() ? std::optional<std::vector<PosModel>>() : withPlaceholder(real);
        QCOMPARE(PaymentMethodsModel::typeLabel(type("c", "Card", true, false), list, 1), card);
        // A cash type never names a terminal, not even when there is a single one.
        QCOMPARE(PaymentMethodsModel::typeLabel(type("m", "Cash", false, true), list, 1), cash);
    }

    void columnWidths_data() {
        QTest::addColumn<double>("window");
        QTest::addColumn<double>("max");
        // Above 820 the column may take a quarter of the window: 1200 / 4 = 300, and 821 / 4 =
        // 205.25.
        QTest::newRow("wide") << 1200.0 << 300.0;
        QTest::newRow("821") << 821.0 << 205.25;
        // From 820 down to 612 it is half the window, so the limit jumps from 205.25 to 410 as the
        // window gets one pixel narrower.
        QTest::newRow("820") << 820.0 << 410.0;
        QTest::newRow("612") << 612.0 << 306.0;
        // 611 is a step of its own: the window less 120, which is 491. One pixel narrower, at 610,
        // 140 is taken off and 470 is left.
        QTest::newRow("611") << 611.0 << 491.0;
        QTest::newRow("610") << 610.0 << 470.0;
        // The last width with 140 taken off, 401 - 140 = 261. At 400 only 50 is taken off, so the
        // limit grows to 350.
        QTest::newRow("401") << 401.0 << 261.0;
        QTest::newRow("400") << 400.0 << 350.0;
    }

    void columnWidths() {
        QFETCH(double, window);
        QFETCH(double, max);
        QCOMPARE(PaymentForm::amountColumnMaxWidth(window), max);
    }

    void tileLabels() {
        QCOMPARE(PaymentForm::terminalTileLabel("Bar", true), QString(" Bar "));
        // The name keeps its space on each side and the note brings one of its own, hence the two
        // spaces before the dash.
        QCOMPARE(PaymentForm::terminalTileLabel("Door", false), QString(" Door  - Not available"));
    }
};

QTEST_GUILESS_MAIN(TestPaymentForm)
#include "tst_payment_form.moc"
