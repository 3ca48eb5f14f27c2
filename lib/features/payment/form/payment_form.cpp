/*
 * Turns user actions and store signals into a due amount, button states and calls that start
 * payments. A store signal runs scheduleBuild(), which refreshes the lists and emits changed() at
 * once, then queues one build() for the next turn of the event loop; build() reprices on request
 * and sees to the terminals. calculatePrice() starts from m_hostTotal, so the host has to set that
 * before open(), and a later host total reaches m_totalPrice only with the next pricing. The typed
 * amount and tip stay texts of cents until a getter or a pay action converts them to euros.
 */
#include "payment_form.h"
#include "task_helpers.h"

#include <cmath>

#include <QTimer>

#include "app_viewmodel.h"
#include "format_helpers.h"
#include "lang.h"
#include "logger.h"
#include "order_viewmodel.h"
#include "payment_amounts.h"
#include "payment_viewmodel.h"
#include "product_category_viewmodel.h"
#include "service_locator.h"
#include "table_category_viewmodel.h"

using payment_amounts::centsToEuros;
using payment_amounts::toCents;

namespace {
using task_helpers::detach;

AppViewModel *app() { return ServiceLocator::get<AppViewModel>(); }
OrderViewModel *orders() { return ServiceLocator::get<OrderViewModel>(); }

// Null when no table is selected or the selected table has no order; callers have to cope with
// both.
OrderModelPtr selectedTableOrder() {
    auto *tables = ServiceLocator::get<TableCategoryViewModel>();
    if (!tables || !tables->selectedTableData()) return nullptr;
    return tables->selectedTableData()->dineInOrder;
}

// The first order of the store's list counts as the current one; null when the list is empty.
OrderModelPtr currentTakeawayOrder() {
    auto *store = orders();
    if (!store || store->currentTakeawayOrders().empty()) return nullptr;
    return store->currentTakeawayOrders().front();
}

// Lines without an id never match, and an order without lines gives null just as an unknown id
// does.
OrderProductModelPtr lineById(const OrderModelPtr &order, const QString &id) {
    if (!order || !order->orderProducts) return nullptr;
    for (const auto &line : *order->orderProducts)
        if (line && line->id && *line->id == id) return line;
    return nullptr;
}

// The line's total spread over its units: 7.50 for 3 units gives 2.50. A missing quantity counts
// as 1, and 0 divides by 1 so that the result stays finite.
double unitPrice(const OrderProductModel &line) {
    const qint64 quantity = line.quantity.value_or(1);
    return line.totalProductsPrice.value_or(0.0) / double(quantity == 0 ? 1 : quantity);
}

qint64 langId() { return app() ? app()->langId() : 0; }

// Returns a copy, empty until the initial data holds payment types. Pointers taken into it live
// only as long as the caller keeps that copy.
std::vector<PaymentTypeModel> paymentTypes() {
    auto *store = app();
    if (!store || !store->initialData() || !store->initialData()->paymentType) return {};
    return *store->initialData()->paymentType;
}

// The result points into `types`, so it must not outlive that vector; null when no type has the
// id.
const PaymentTypeModel *typeById(const std::vector<PaymentTypeModel> &types, const QString &id) {
    for (const auto &type : types)
        if (type.id && *type.id == id) return &type;
    return nullptr;
}
} // namespace

namespace {
// What the user can change of a takeaway order: its lines (the pricing itself writes the totals back).
std::string pricedLines(const OrderModel &order) {
    // One JSON text per line, so that a changed, added, removed or reordered line makes the text
    // differ. An order without lines gives an empty text.
    std::string out;
    if (order.orderProducts)
        for (const auto &line : *order.orderProducts) out += line->toJson().dump() + '\n';
    return out;
}
} // namespace

// The three list models are children of the form, which owns them; they exist before the first
// rebuildLists() call below fills them.
PaymentForm::PaymentForm(QObject *parent)
    : QObject(parent), m_types(new PaymentTypeListModel(this)), m_methods(new PaymentMethodsModel(this)),
      m_partialLines(new PartialLinesModel(this)) {
    // All the signals share this one reaction. Several in one turn of the event loop refresh the
    // lists each time but lead to a single build().
    const auto rebuild = [this] { scheduleBuild(); };
    if (auto *pay = store()) {
        connect(pay, &PaymentViewModel::cardPaymentStatusChanged, this, rebuild);
        connect(pay, &PaymentViewModel::showCardPaymentButtonChanged, this, rebuild);
        connect(pay, &PaymentViewModel::isLoadingChanged, this, rebuild);
        connect(pay, &PaymentViewModel::paymentIsLoadingChanged, this, rebuild);
        connect(pay, &PaymentViewModel::paymentFinishedChanged, this, rebuild);
        connect(pay, &PaymentViewModel::shouldRefreshChanged, this, rebuild);
        connect(pay, &PaymentViewModel::posDevicesChanged, this, rebuild);
    }
    if (auto *store = orders()) {
        connect(store, &OrderViewModel::isCalculatingChanged, this, rebuild);
        connect(store, &OrderViewModel::currentTakeawayOrdersChanged, this, rebuild);
        connect(store, &OrderViewModel::partialPaymentProductsChanged, this, rebuild);
    }
    if (auto *store = app()) {
        connect(store, &AppViewModel::modeChanged, this, rebuild);
        connect(store, &AppViewModel::initialDataChanged, this, rebuild);
        connect(store, &AppViewModel::isMobileChanged, this, rebuild);
        connect(store, &AppViewModel::langIdChanged, this, rebuild);
    }
    if (auto *tables = ServiceLocator::get<TableCategoryViewModel>())
        connect(tables, &TableCategoryViewModel::selectedTableDataChanged, this, rebuild);
    if (auto *catalogue = ServiceLocator::get<ProductCategoryViewModel>())
        connect(catalogue, &ProductCategoryViewModel::productListChanged, this, rebuild);
    connect(&Lang::instance(), &Lang::languageChanged, this, rebuild);
    // The signals only tell of later changes, so the lists are filled once here from what the
    // stores already hold.
    rebuildLists();
}

PaymentForm::~PaymentForm() = default;

PaymentViewModel *PaymentForm::store() const { return ServiceLocator::get<PaymentViewModel>(); }

// False for any mode when there is no app store, which sends pricing, paying and closing down the
// branch that is not dine-in.
bool PaymentForm::modeIs(const char *mode) const {
    return app() && app()->mode() == QLatin1String(mode);
}

// The check for an equal value keeps a binding that writes the same total again from raising
// changed(). m_totalPrice is left alone here.
void PaymentForm::setHostTotal(double value) {
    if (m_hostTotal == value) return;
    m_hostTotal = value;
    notify();
}

// The partial lines are filled only while this flag is set, so the lists have to be rebuilt before
// the screen hears of the change.
void PaymentForm::setIsPartialPayment(bool value) {
    if (m_isPartialPayment == value) return;
    m_isPartialPayment = value;
    rebuildLists();
    notify();
}

void PaymentForm::setIsTipSelected(bool value) {
    if (m_isTipSelected == value) return;
    m_isTipSelected = value;
    notify();
}

// ---- what the screen shows ---------------------------------------------------------------------------------

PaymentForm::View PaymentForm::viewFor(std::optional<CardPaymentEnum::Value> status, bool showCardPaymentButton,
                                       bool isLoading) {
    // The order of these tests decides the view. A pending payment whose card button is shown
    // falls through to Input, and so does a success while the store is still loading. An empty
    // status equals none of the values and ends at Input too.
    if (status == CardPaymentEnum::pending && !showCardPaymentButton) return Processing;
    if (status == CardPaymentEnum::payManually) return ManualConfirmation;
    if (!isLoading && status == CardPaymentEnum::success) return Success;
    if (status == CardPaymentEnum::failed) return Failure;
    return Input;
}

PaymentForm::View PaymentForm::view() const {
    auto *pay = store();
    return pay ? viewFor(pay->cardPaymentStatus(), pay->showCardPaymentButton(), pay->isLoading()) : Input;
}

// True while either store is busy; the total texts then show a placeholder instead of a number
// that may still change.
bool PaymentForm::isCalculating() const {
    auto *pay = store();
    return (pay && pay->paymentIsLoading()) || (orders() && orders()->isCalculating());
}

QString PaymentForm::hostTotalText() const {
    return isCalculating() ? QStringLiteral("calculating...") : string_helper::formatCurrency(m_hostTotal);
}

double PaymentForm::amountEuros() const { return centsToEuros(m_amount); }
double PaymentForm::tipEuros() const { return centsToEuros(m_tipAmount); }

// Compares whole cents and strictly: 20.00 typed for 12.50 due shows change, exactly 12.50 shows
// none.
bool PaymentForm::showChange() const {
    auto *pay = store();
    return !(pay && pay->paymentIsLoading()) && m_allowChange && toCents(amountEuros()) > toCents(m_totalPrice);
}

// Negative while less than the due amount is typed; showChange() tells whether there is change to
// show.
QString PaymentForm::changeText() const { return string_helper::formatCurrency(amountEuros() - m_totalPrice); }
QString PaymentForm::amountText() const { return string_helper::formatCurrency(amountEuros()); }
QString PaymentForm::tipText() const { return string_helper::formatCurrency(tipEuros()); }

QString PaymentForm::partialTotalText() const {
    return isCalculating() ? QStringLiteral("calculating...")
                           : string_helper::formatCurrency(payment_amounts::parseDecimal(m_totalAmount).value_or(0));
}

QString PaymentForm::payNowAmountText() const { return string_helper::formatCurrency(m_totalPrice); }

// Tip editing comes first and hides the error tone. Otherwise the limit is the one canPay()
// applies, so an amount refused for being too high also shows as an error.
QString PaymentForm::amountButtonTone() const {
    if (m_isTipSelected) return QStringLiteral("neutral");
    if (!m_allowChange && toCents(amountEuros()) > toCents(m_hostTotal)) return QStringLiteral("error");
    return QStringLiteral("secondary");
}

bool PaymentForm::keypadDisabled() const {
    auto *pay = store();
    return pay && pay->paymentIsLoading();
}

std::optional<QString> PaymentForm::terminalChoice() const {
    if (m_selectedPOS.isEmpty()) return std::nullopt;
    return m_selectedPOS;
}

// A type that gives no change may not exceed the host total: with 12.50, "1250" passes and "1251"
// does not. The tip is not part of that limit. A card type also needs a chosen terminal.
bool PaymentForm::canPay() const {
    auto *pay = store();
    const bool withinTotal = m_allowChange || toCents(amountEuros()) <= toCents(m_hostTotal);
    const double typed = payment_amounts::parseDecimal(m_amount).value_or(0);
    // The text counts cents: "1" is one cent, the least that can be paid.
    return withinTotal && !(pay && pay->paymentIsLoading()) && !m_paymentMethod.isEmpty() && typed > 0.01 &&
           (!m_isCard || terminalChoice());
}

// Needs no check of the typed text, because payNow() takes the due amount and ignores what was
// typed.
bool PaymentForm::canPayNow() const {
    auto *pay = store();
    return !(pay && pay->paymentIsLoading()) && !m_paymentMethod.isEmpty() && (!m_isCard || terminalChoice());
}

bool PaymentForm::canPayPartial() const {
    auto *pay = store();
    return !(pay && pay->paymentIsLoading()) && !m_paymentMethod.isEmpty() && (!m_posIsOpen || terminalChoice());
}

bool PaymentForm::showContinue() const {
    auto *pay = store();
    return pay && !pay->paymentFinished();
}

// Counts every entry of the store's list, those with an empty id included, so that the rows agree
// with chooseTerminalFromList(). A terminal that is no longer in the list also gives 0.
int PaymentForm::posIndex() const {
    auto *pay = store();
    if (!pay || !pay->posDevices() || m_selectedPOS.isEmpty()) return 0;
    const auto &devices = *pay->posDevices();
    for (size_t i = 0; i < devices.size(); ++i)
        if (devices[i].terminalId && *devices[i].terminalId == m_selectedPOS) return int(i);
    return 0;
}

bool PaymentForm::showPosChooser() const {
    auto *pay = store();
    return m_posIsOpen && pay && pay->posDevices() && !pay->posDevices()->empty();
}

QString PaymentForm::terminalTileLabel(const QString &friendlyText, bool isAvailable) {
    return QStringLiteral(" ") + friendlyText + QStringLiteral(" ") +
           (isAvailable ? QString() : QStringLiteral(" - Not available"));
}

// The tests run from the widest down, each relying on the ones above having failed: 1000 gives
// 250, 700 gives 350, 500 gives 360 and 300 gives 250. The limits are exclusive, so 820 still
// takes half.
double PaymentForm::amountColumnMaxWidth(double width) {
    if (width > 820) return width / 4;
    if (width > 611) return width / 2;
    if (width > 610) return width - 120;
    if (width > 400) return width - 140;
    return width - 50;
}

// ---- rebuilding ----------------------------------------------------------------------------------------------

void PaymentForm::scheduleBuild() {
    // Done at once rather than in build(), so that the screen never waits a turn for values that
    // have already changed.
    rebuildLists();
    notify();
    // One waiting build() serves all requests made before it runs, since it reads the stores only
    // then.
    if (m_buildQueued) return;
    m_buildQueued = true;
    // With the form as context object the timer does not fire after the form is gone. The flag is
    // lowered before build(), so a change that build() itself causes can queue another one.
    QTimer::singleShot(0, this, [this] {
        m_buildQueued = false;
        build();
    });
}

void PaymentForm::build() {
    auto *pay = store();
    if (!pay) return;
    // While a pricing runs the request is left alone: calculatePrice() answers it with the same
    // setShouldRefresh() call at its end, and a second pricing would run beside the first.
    if (!pay->paymentIsLoading() && pay->shouldRefresh() && !m_priceRunning) {
        const OrderModelPtr takeaway = m_openingPricedOrder ? currentTakeawayOrder() : nullptr;
        const bool answered = takeaway && pricedLines(*takeaway) == *m_openingPricedOrder;
        // The snapshot serves one refresh only, whether it matched or not; later requests price
        // again.
        m_openingPricedOrder.reset();
        if (answered) pay->setShouldRefresh();
        else detach(calculatePrice());
    }
    if (m_isCard) {
        if (!pay->posDevices()) {
            // The flag keeps repeated builds from asking again while a request is out. It is
            // lowered on any reply, even an empty one, so a later build may retry. The reply can
            // arrive after the form is gone, hence the QPointer.
            if (!m_posRequestRunning) {
                m_posRequestRunning = true;
                QPointer<PaymentForm> self(this);
                pay->getPosDevices().then([self](auto &&) {
                    if (self) self->m_posRequestRunning = false;
                });
            }
        } else {
            // A single terminal is always the chosen one.
            const PosModel *only = nullptr;
            int real = 0;
            // Entries with an empty id do not count as terminals. `only` ends at the last real
            // one, which is the sole one when the count is 1.
            for (const auto &pos : *pay->posDevices())
                if (!pos.id.value_or(QString()).isEmpty()) {
                    ++real;
                    only = &pos;
                }
            // Comparing first keeps each build from raising changed() again. For a card type this
            // also puts the single terminal back after the user picked the placeholder.
            if (real == 1 && only->terminalId && m_selectedPOS != *only->terminalId) {
                m_selectedPOS = *only->terminalId;
                rebuildLists();
                notify();
            }
        }
    }
}

void PaymentForm::rebuildLists() {
    const auto types = paymentTypes();
    // Reset the list only when it really changes, so that an open drop-down stays open.
    QString key = QString::number(langId());
    for (const auto &type : types)
        key += QLatin1Char('|') + type.id.value_or(QString()) + QLatin1Char(':') + string_helper::getLangText(type.text, langId()) +
               (type.isCreditCard ? QLatin1Char('c') : QLatin1Char('-')) + (type.allowChange ? QLatin1Char('a') : QLatin1Char('-'));
    if (key != m_typesKey) {
        m_typesKey = key;
        m_types->setTypes(types, langId());
    }
    auto *pay = store();
    // Called every time, because setCells() itself ignores cells equal to the present ones.
    m_methods->setCells(PaymentMethodsModel::layout(types, m_paymentMethod, pay ? pay->posDevices() : std::nullopt,
                                                    langId()));

    // Stays empty outside partial payment, which clears rows left from before.
    std::vector<PartialLine> lines;
    auto *orderStore = orders();
    if (orderStore && m_isPartialPayment) {
        const OrderModelPtr order = selectedTableOrder();
        auto *catalogue = ServiceLocator::get<ProductCategoryViewModel>();
        const QString code =
            app() && app()->defaultLanguage() ? app()->defaultLanguage()->code.value_or(QString()) : QString();
        // One row per entry at the price of one unit, so a line entered twice shows twice. Entries
        // whose line is not in the table's order are skipped, as they are in the due amount.
        for (const auto &entry : orderStore->partialPaymentProducts()) {
            const OrderProductModelPtr line = lineById(order, entry.orderProductId.value_or(QString()));
            if (!line) continue;
            PartialLine row;
            row.time = string_helper::formatDate(line->dtInitial.value_or(QString()), QString(), code);
            if (line->dineInOrderProductData && line->dineInOrderProductData->plateOrder)
                row.plateOrder = string_helper::getPlateOrder(*line->dineInOrderProductData->plateOrder,
                                                             app() ? app()->initialData() : std::nullopt, langId());
            // The title stays empty when the catalogue is absent, lacks the product or has no text
            // for it; the row is still shown with its price.
            if (const auto *product = catalogue && line->productId ? catalogue->findProduct(*line->productId) : nullptr)
                if (const auto text = string_helper::getText(product->text, langId()))
                    row.title = text->text().value_or(QString());
            row.unitPrice = unitPrice(*line);
            lines.push_back(row);
        }
    }
    m_partialLines->setLines(std::move(lines));
}

// ---- actions -------------------------------------------------------------------------------------------------

void PaymentForm::open() {
    // Runs until the terminal request has to wait; the rest of open() does not depend on its
    // result.
    detach(initPayment());
    const auto types = paymentTypes();
    if (!types.empty()) {
        const PaymentTypeModel &first = types.front();
        m_isCard = first.isCreditCard;
        m_posIsOpen = app() && app()->isMobile() && first.isCreditCard;
        m_allowChange = first.allowChange;
        const OrderModelPtr takeaway = currentTakeawayOrder();
        // A payment type already stored in the takeaway order goes before the first of the list.
        m_paymentMethod = takeaway && takeaway->paymentTypeID ? *takeaway->paymentTypeID : first.id.value_or(QString());
    }
    rebuildLists();
    notify();
    // Held from before the pricing starts, so that the snapshot below is of that order even if the
    // store's list changes. In dine-in mode there is none, and build() then prices on each
    // refresh.
    const OrderModelPtr opening = modeIs("dineIn") ? nullptr : currentTakeawayOrder();
    detach(calculatePrice());
    // In time for the refresh check, since build() runs only from a timer and never inside open().
    if (opening) m_openingPricedOrder = pricedLines(*opening);
    if (auto *pay = store()) detach(pay->resetPaymentStatus());
}

// Chooses the first terminal with a non-empty id once the list has arrived. Without a list the
// present choice stays.
QCoro::Task<> PaymentForm::initPayment() {
    QPointer<PaymentForm> self(this);
    auto *pay = store();
    if (!pay) co_return;
    const auto devices = co_await pay->getPosDevices();
    // The form may have been destroyed during the wait, so this test has to come before any member
    // is touched.
    if (!self || !devices || devices->empty()) co_return;
    for (const auto &pos : *devices)
        if (!pos.id.value_or(QString()).isEmpty()) {
            m_selectedPOS = pos.terminalId.value_or(QString());
            break;
        }
    rebuildLists();
    notify();
}

// Sets the due amount and starts a fresh entry. Dine-in sums the entries of a partial payment
// without waiting; otherwise the order service is asked for the remaining price of the takeaway
// order.
QCoro::Task<> PaymentForm::calculatePrice() {
    QPointer<PaymentForm> self(this);
    m_priceRunning = true;
    // The fallback that stands when there are no partial entries, no takeaway order or no usable
    // reply.
    m_totalPrice = m_hostTotal;
    auto *orderStore = orders();
    if (modeIs("dineIn")) {
        // The store's entries decide here, not m_isPartialPayment.
        if (orderStore && !orderStore->partialPaymentProducts().empty()) {
            const OrderModelPtr order = selectedTableOrder();
            const double sum = payment_amounts::partialPaymentDue(order.get(), orderStore->partialPaymentProducts());
            m_totalPrice = sum;
            // Unlike m_amount and m_tipAmount this text is in euros: 12.5 due is held as "12.5",
            // not "1250".
            m_totalAmount = payment_amounts::shortestDecimal(sum);
        }
    } else if (const OrderModelPtr takeaway = currentTakeawayOrder()) {
        // Shows the host total while the reply is awaited.
        notify();
        // The store's pricing of the same order starts while this one is in flight, so the two share one reply.
        auto own = m_orderService.calculateTakeawayPrice(*takeaway);
        if (auto *store = orders()) detach(store->reCaclulateTakeawayOrder());
        const auto reply = co_await std::move(own);
        // Nothing of the form may be used after the wait until this has been checked.
        if (!self) co_return;
        // A missing or zero remaining price leaves the host total in place.
        if (reply && reply->remainingPrice && *reply->remainingPrice != 0) m_totalPrice = *reply->remainingPrice;
    }
    if (auto *pay = store()) {
        pay->reset();
        pay->setShouldRefresh();
    }
    // Set after the wait, so whatever was typed during the pricing is dropped and the keypad is
    // back on the amount.
    m_amount = QStringLiteral("0");
    m_tipAmount = QStringLiteral("0");
    m_isTipSelected = false;
    m_priceRunning = false;
    rebuildLists();
    notify();
}

void PaymentForm::setAmountText(const QString &text) {
    if (m_amount == text) return;
    m_amount = text;
    notify();
}

// The keypad hands over its whole text, not a single digit, so it replaces the old one.
void PaymentForm::setKeypadText(const QString &text) {
    if (m_isTipSelected) {
        if (m_tipAmount == text) return;
        m_tipAmount = text;
        notify();
    } else {
        setAmountText(text);
    }
}

// 10 percent of 12.50 due is stored as "125.0", which tipEuros() reads as 1.25. Fractions of a
// cent stay in the text and are rounded only on conversion.
void PaymentForm::applyTipPercentage(int percent) {
    // The due amount in euros times the percentage is that share in cents, kept exactly as multiplied.
    m_tipAmount = payment_amounts::shortestDecimal(m_totalPrice * percent);
    notify();
}

void PaymentForm::chooseTypeFromList(int row) {
    const auto &types = m_types->types();
    if (row < 0 || row >= int(types.size())) return;
    // Refers into the model's list, which rebuildLists() may replace, so every field is read
    // before that call.
    const PaymentTypeModel &type = types[size_t(row)];
    // In a partial payment m_totalAmount is the computed sum that payPartial() charges, so
    // changing the type must not clear it.
    if (!m_isPartialPayment) {
        m_amount = QStringLiteral("0");
        m_totalAmount = QStringLiteral("0");
    }
    m_paymentMethod = type.id.value_or(QString());
    m_allowChange = type.allowChange;
    m_posIsOpen = type.isCreditCard;
    m_isCard = type.isCreditCard;
    rebuildLists();
    notify();
    // The queued build() asks for the terminals if a card type was chosen and none are loaded, or
    // takes the single one.
    scheduleBuild();
}

// An empty id removes the choice and allows change again. An id that is not in the list is still
// kept as the method; it leaves m_allowChange as it was and counts as not being a card.
void PaymentForm::setPaymentMethod(const QString &id) {
    const auto types = paymentTypes();
    const PaymentTypeModel *type = typeById(types, id);
    m_paymentMethod = id;
    if (id.isEmpty())
        m_allowChange = true;
    else if (type)
        m_allowChange = type->allowChange;
    if (type && type->isCreditCard) {
        m_isCard = true;
    } else {
        m_posIsOpen = false;
        m_isCard = false;
    }
    rebuildLists();
    notify();
    scheduleBuild();
}

void PaymentForm::setTerminalId(const QString &terminalId) {
    m_selectedPOS = terminalId;
    rebuildLists();
    notify();
}

// An entry without a terminal id clears the choice. Rows outside the list are ignored, as the list
// may have changed since it was drawn.
void PaymentForm::chooseTerminalFromList(int row) {
    auto *pay = store();
    if (!pay || !pay->posDevices() || row < 0 || row >= int(pay->posDevices()->size())) return;
    m_selectedPOS = (*pay->posDevices())[size_t(row)].terminalId.value_or(QString());
    rebuildLists();
    notify();
    scheduleBuild();
}

void PaymentForm::tapTerminalTile(int row) {
    auto *pay = store();
    if (!pay || !pay->posDevices() || row < 0 || row >= int(pay->posDevices()->size())) return;
    const PosModel &pos = (*pay->posDevices())[size_t(row)];
    // A terminal that does not state its availability counts as unavailable.
    if (!pos.isAvailable.value_or(false)) return;
    setTerminalId(pos.terminalId.value_or(QString()));
}

// With an empty method all three pay checks fail until a type is chosen again; the chosen terminal
// is kept.
void PaymentForm::closeTerminalList() {
    m_paymentMethod = QStringLiteral("");
    m_posIsOpen = false;
    rebuildLists();
    notify();
}

void PaymentForm::pay() {
    auto *payStore = store();
    // Checked again here, so a call that does not come from an enabled button starts nothing.
    if (!payStore || !canPay()) return;
    if (modeIs("dineIn"))
        payStore->startDineInOrderPayment(m_paymentMethod, m_selectedPOS, amountEuros(), tipEuros());
    else
        payStore->startTakeawayOrderPayment(m_paymentMethod, m_selectedPOS, amountEuros(), tipEuros());
}

// Charges the due amount without a tip, whatever the keypad holds, rounded to a whole cent to drop
// binary remainders.
void PaymentForm::payNow() {
    auto *payStore = store();
    if (!payStore || !canPayNow()) return;
    if (modeIs("dineIn"))
        payStore->startDineInOrderPayment(m_paymentMethod, m_selectedPOS, payment_amounts::wholeCents(m_totalPrice), 0);
    else
        payStore->startTakeawayOrderPayment(m_paymentMethod, m_selectedPOS, payment_amounts::wholeCents(m_totalPrice), 0);
}

void PaymentForm::payPartial() {
    auto *payStore = store();
    if (!payStore || !canPayPartial()) return;
    // The text is already in euros, so it is rounded but not divided by 100; an unreadable one
    // counts as 0.
    payStore->startPartialPayment(m_paymentMethod, m_selectedPOS,
                                  payment_amounts::wholeCents(payment_amounts::parseDecimal(m_totalAmount).value_or(0)));
}

void PaymentForm::confirmManually() {
    if (auto *pay = store()) pay->startPayManually();
}

// Resets the payment status first, then leaves closing to the host in dine-in mode and to the
// screen otherwise.
void PaymentForm::close() {
    if (auto *pay = store()) pay->startResetPaymentStatus();
    m_isTipSelected = false;
    m_posIsOpen = false;
    notify();
    if (modeIs("dineIn")) {
        emit hostCloseRequested();
        return;
    }
    // Read before the signal. After it only the app store is used and no member of the form, since
    // a handler may already have removed the screen.
    const bool narrow = app() && app()->isMobile();
    emit screenCloseRequested();
    if (narrow && app()) app()->startSetSelectedIndex(1);
}

// Keeps the screen open for another payment: the amount due is worked out afresh from the host
// total and the status is reset.
void PaymentForm::continuePayment() {
    detach(calculatePrice());
    if (auto *pay = store()) pay->startResetPaymentStatus();
    m_isTipSelected = false;
    m_posIsOpen = false;
    notify();
}
