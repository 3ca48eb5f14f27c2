/*
 * Joins the order, cart, table, payment, catalogue and application state into the panel's sorted
 * rows and footer values, and turns taps, swipes and buttons into store calls. A change in a
 * followed input runs rebuild(), which replaces the rows and emits changed(), whereupon QML reads
 * the other values again. Those are computed on reading, so the panel itself holds little more
 * than its rows, select mode and grouping key. Longer store actions run as coroutines and report
 * their end through signals. OrderPanelRules answers screens outside a panel from the same helpers
 * and the same inputs.
 */
#include "order_panel.h"

#include <QFile>
#include <QTimer>

#include "settings_rules.h"
#include "app_router.h"
#include "app_viewmodel.h"
#include "cart_state.h"
#include "format_helpers.h"
#include "lang.h"
#include "order_settings_viewmodel.h"
#include "order_viewmodel.h"
#include "payment_viewmodel.h"
#include "product_category_viewmodel.h"
#include "screen_host.h"
#include "store_calls.h"
#include "table_category_viewmodel.h"

namespace {
// These lookups are made anew at each use and may give null, so callers test the result and fall
// back to empty values.
AppViewModel *app() { return ServiceLocator::get<AppViewModel>(); }
OrderViewModel *orders() { return ServiceLocator::get<OrderViewModel>(); }
CartState *cart() { return ServiceLocator::get<CartState>(); }
TableCategoryViewModel *tables() { return ServiceLocator::get<TableCategoryViewModel>(); }

// The list is static so that storeLines() can hand out a reference to it when there is no order
// store.
const std::vector<OrderProductModelPtr> &noLines() {
    static const std::vector<OrderProductModelPtr> none;
    return none;
}
// Gives a reference, not a copy: do not keep it across a call that may change the store's lines.
const std::vector<OrderProductModelPtr> &storeLines() { return orders() ? orders()->orderProducts() : noLines(); }

QStringList hiddenCartIds() { return cart() ? cart()->cartIdsToHide() : QStringList(); }

// Rows pass only a cart id, so the line is looked up afresh on each tap or swipe. The result is
// null once the line has gone, and a line without a cart id matches nothing, not even an empty
// string.
OrderProductModelPtr storeLine(const QString &cartId) {
    for (const auto &line : storeLines())
        if (line && line->cartId == cartId) return line;
    return nullptr;
}

// Connects every change of the order screens' inputs to `slot`.
template <typename Slot>
void followInputs(QObject *receiver, Slot slot) {
    // `slot` takes no arguments, which lets it serve signals of any signature. A store that is
    // null now is skipped and not connected later, so the services must exist before the receiver
    // is built. The connections end with the receiver.
    if (auto *o = orders()) {
        QObject::connect(o, &OrderViewModel::orderProductsChanged, receiver, slot);
        // The store's model can change the content of lines in place, so its reset and data
        // signals are followed beside the list's own signal.
        QObject::connect(o->orderProductsModel(), &QAbstractItemModel::modelReset, receiver, slot);
        QObject::connect(o->orderProductsModel(), &QAbstractItemModel::dataChanged, receiver, slot);
        QObject::connect(o, &OrderViewModel::isLoadingChanged, receiver, slot);
        QObject::connect(o, &OrderViewModel::loadingOrderChanged, receiver, slot);
        QObject::connect(o, &OrderViewModel::isRemovingChanged, receiver, slot);
        QObject::connect(o, &OrderViewModel::needAccessChanged, receiver, slot);
        QObject::connect(o, &OrderViewModel::selectedCartItemsChanged, receiver, slot);
        QObject::connect(o, &OrderViewModel::currentOrdersChanged, receiver, slot);
        QObject::connect(o, &OrderViewModel::cartIdsToHideChanged, receiver, slot);
        QObject::connect(o, &OrderViewModel::currentTakeawayOrdersChanged, receiver, slot);
    }
    if (auto *c = cart()) QObject::connect(c, &CartState::cartIdsToHideChanged, receiver, slot);
    if (auto *catalogue = ServiceLocator::get<ProductCategoryViewModel>())
        QObject::connect(catalogue, &ProductCategoryViewModel::productListChanged, receiver, slot);
    if (auto *t = tables()) {
        QObject::connect(t, &TableCategoryViewModel::selectedTableChanged, receiver, slot);
        QObject::connect(t, &TableCategoryViewModel::selectedTableDataChanged, receiver, slot);
    }
    if (auto *payment = ServiceLocator::get<PaymentViewModel>())
        QObject::connect(payment, &PaymentViewModel::cardPaymentStatusChanged, receiver, slot);
    if (auto *a = app()) {
        QObject::connect(a, &AppViewModel::modeChanged, receiver, slot);
        QObject::connect(a, &AppViewModel::initialDataChanged, receiver, slot);
        QObject::connect(a, &AppViewModel::langIdChanged, receiver, slot);
        QObject::connect(a, &AppViewModel::userRightsChanged, receiver, slot);
    }
}

// The pointer is borrowed from the selected table's data: use it at once and do not keep it over a
// suspension or a change of table. Null without a table, its data or a dine-in order.
const OrderModel *selectedServerOrder() {
    auto *t = tables();
    if (!t || !t->selectedTableData()) return nullptr;
    return t->selectedTableData()->dineInOrder.get();
}
} // namespace

// ---- the panel ----------------------------------------------------------------------------------------------

OrderPanel::OrderPanel(QObject *parent) : QObject(parent), m_rows(new OrderLineListModel(this)) {
    followInputs(this, [this] { rebuild(); });
    // A bulk edit, a move or a new table ends the store's select mode; the header and the title leave it too.
    if (auto *o = orders()) {
        connect(o, &OrderViewModel::isSelectModeChanged, this, [this] {
            // Acts only when the store has left select mode and the panel has not.
            // toggleSelected() and deleteSelected() clear the panel's flag before they call the
            // store, so they return here early and the signal is not emitted twice.
            if (!m_isSelectMode || orders()->isSelectMode()) return;
            m_isSelectMode = false;
            emit isSelectModeChanged();
        });
    }
}

void OrderPanel::componentComplete() {
    // An empty key in the store means no grouping, which the panel writes as "-". The key is set
    // before rebuild() below, which sorts and heads the rows by it.
    if (auto *o = orders()) m_groupType = o->groupType().isEmpty() ? QStringLiteral("-") : o->groupType();
    emit groupTypeChanged();
    if (auto *c = cart()) c->emptySelectedCartItems();
    if (auto *settings = ServiceLocator::get<OrderSettingsViewModel>()) store_calls::start([&] { return settings->getDiscounts(); });
    rebuild();
}

std::vector<OrderProductModelPtr> OrderPanel::shownLines() const {
    // Without a local order for the table, or without lines in it, the empty list stands in for
    // its lines.
    const auto local = orders() ? orders()->tableLocalOrder() : nullptr;
    auto shown = order_panel::shownLines(storeLines(), hiddenCartIds(),
                                         local && local->orderProducts ? *local->orderProducts : noLines());
    order_panel::sortLines(shown, m_groupType);
    return shown;
}

// Works out all rows again from the current stores instead of patching them, so it may run after
// any change and in any order of signals.
void OrderPanel::rebuild() {
    const auto shown = shownLines();
    std::vector<OrderLineListModel::Row> rows;
    // No rows while the catalogue is missing: a row needs its line's product.
    auto *catalogue = ServiceLocator::get<ProductCategoryViewModel>();
    if (catalogue && catalogue->hasProductList()) {
        const auto &lang = Lang::current();
        // "-" means ungrouped, so no headings are worked out. Otherwise they are built once for
        // the whole sorted list, and each row then asks for its own.
        const auto headings = m_groupType == QLatin1String("-")
                                  ? std::vector<order_panel::Heading>{}
                                  : order_panel::groupHeadings(shown, m_groupType,
                                                               app() && app()->initialData()
                                                                   ? app()->initialData()->plateOrders
                                                                   : std::nullopt,
                                                               app() ? app()->langId() : 0,
                                                               {lang.to_be_sent(), lang.sent_items(), lang.paid_items()});
        rows.reserve(shown.size());
        for (const auto &line : shown) rows.push_back({line, order_panel::headingFor(headings, *line)});
    }
    // Runs for an empty list as well, which clears rows left from before the catalogue went
    // missing.
    m_rows->setRows(std::move(rows));
    // Comes after setRows(), so handlers that read the rows see the new ones. It is emitted on
    // every rebuild, without comparing the footer values with their former ones.
    emit changed();
}

bool OrderPanel::isLoading() const { return orders() && orders()->isLoading(); }
bool OrderPanel::showHeader() const { return !(orders() && orders()->needAccess()); }
bool OrderPanel::tagEntryOffered() const { return order_panel::tagEntryOffered(storeLines()); }

// `card` stays empty when there is no payment view model, so the rule can tell "no status known"
// from a real status.
bool OrderPanel::showFooter() const {
    std::optional<CardPaymentEnum::Value> card;
    if (auto *payment = ServiceLocator::get<PaymentViewModel>()) card = payment->cardPaymentStatus();
    return order_panel::footerShown(isLoading(), card, serverOrder() != nullptr);
}

const OrderModel *OrderPanel::serverOrder() const { return selectedServerOrder(); }
// Amounts read 0 both when there is no server order and when the order lacks the field, so a 0
// here does not prove that an order exists.
double OrderPanel::orderTotal() const { return serverOrder() ? serverOrder()->totalPrice.value_or(0.0) : 0.0; }
double OrderPanel::orderDue() const { return serverOrder() ? serverOrder()->remainingPrice.value_or(0.0) : 0.0; }
double OrderPanel::paid() const {
    return serverOrder() && serverOrder()->paymentTypeHistories
               ? string_helper::calculatePaid(*serverOrder()->paymentTypeHistories)
               : 0.0;
}
bool OrderPanel::showInfo() const {
    return serverOrder() && order_panel::footerShowInfo(serverOrder()->paymentTypeHistories);
}
double OrderPanel::unpaidTotal() const { return orders() ? orders()->calculateDineInOrder() : 0.0; }

// The enum becomes the strings QML compares with; changing one here means changing it in the
// screen parts too.
QString OrderPanel::barButton() const {
    switch (order_panel::barButton(storeLines())) {
    case order_panel::BarButton::PlaceItems: return QStringLiteral("place");
    case order_panel::BarButton::Payment: return QStringLiteral("payment");
    case order_panel::BarButton::None: break;
    }
    return QString();
}

int OrderPanel::selectedCount() const { return orders() ? int(orders()->selectedCartItems().size()) : 0; }

QString OrderPanel::orderFormWarning() const {
    return serverOrder() ? serverOrder()->warningMessage.value_or(QString()) : QString();
}

// ---- header and select mode ---------------------------------------------------------------------------------

void OrderPanel::toggleSelected() {
    // Flipped before the store's, which the panel follows when it leaves select mode; the store is brought
    // to the panel's mode rather than flipped, should the two have parted.
    m_isSelectMode = !m_isSelectMode;
    if (auto *o = orders(); o && o->isSelectMode() != m_isSelectMode) o->toggleSelectMode();
    emit isSelectModeChanged();
    // Leaving select mode drops the ticks, so the next selection starts with none.
    if (!m_isSelectMode) {
        if (auto *c = cart()) c->emptySelectedCartItems();
    }
}

void OrderPanel::chooseGroup(const QString &entry) {
    const auto choice = order_panel::chooseGroup(entry);
    if (auto *o = orders()) {
        // The store and the panel have separate keys for the same entry. The store's is kept
        // because componentComplete() reads it back when a panel is made again.
        o->setGroupMode(choice.groupMode);
        o->setGroupType(choice.storeKey);
    }
    // The signal is sent only for a real change, but the rebuild below runs even when the same
    // entry is chosen again.
    if (m_groupType != choice.panelKey) {
        m_groupType = choice.panelKey;
        emit groupTypeChanged();
    }
    rebuild();
}

void OrderPanel::deleteSelected() {
    // Copied before select mode ends, since leaving it may empty the store's selection; the
    // removal then works on this fixed list.
    const QStringList selection = orders() ? orders()->selectedCartItems() : QStringList();
    m_isSelectMode = false;
    emit isSelectModeChanged();
    if (auto *o = orders()) o->startRemoveSelectedFromCart(selection);
}

// ---- rows ---------------------------------------------------------------------------------------------------

void OrderPanel::tapRow(const QString &cartId) {
    const auto line = storeLine(cartId);
    // Paid lines (status 5) do not react to a tap, neither for ticking nor for editing.
    if (!line || line->orderProductStatus == 5) return;
    if (m_isSelectMode) {
        if (auto *c = cart()) c->setSelectedCartItems(cartId);
        return;
    }
    // A sent line leaves the list while it is edited.
    if (line->orderProductStatus != 0)
        if (auto *c = cart()) c->hideCartId(cartId);
    // Sent after the line has been hidden. Hiding may rebuild the rows at once, but `line` is held
    // here by its own pointer and stays readable.
    emit editorRequested(line->productId.value_or(QString()), cartId);
}

// Without an application view model the context keeps its defaults. Rights are read at each swipe,
// so a change of user counts from the next one.
order_panel::SwipeContext OrderPanel::swipeContext() const {
    order_panel::SwipeContext context;
    if (auto *a = app()) {
        context.mode = a->mode();
        context.mayDeleteSentLines = a->userRights().contains(QStringLiteral("AllowToDeleteSentProducts"));
    }
    return context;
}

bool OrderPanel::swipeRight(const QString &cartId) {
    const auto line = storeLine(cartId);
    if (!line) return false;
    // The rule decides both the action and whether the row slides out; this method only carries
    // the action out. Actions other than the two below start nothing here.
    const auto outcome = order_panel::swipeRight(order_panel::ListKind::Panel, *line, swipeContext());
    auto *o = orders();
    const QString productId = line->productId.value_or(QString());
    switch (outcome.action) {
    case order_panel::SwipeAction::QuickAdd:
        if (o) store_calls::start([&] { return o->quickAddToCart(productId); });
        break;
    case order_panel::SwipeAction::CopyExisting:
        if (o) store_calls::start([&] { return o->copyExistingProduct(cartId); });
        break;
    default: break;
    }
    return outcome.dismissed;
}

bool OrderPanel::swipeLeft(const QString &cartId) {
    const auto line = storeLine(cartId);
    auto *o = orders();
    if (!line || !o) return false;
    const auto outcome = order_panel::swipeLeft(order_panel::ListKind::Panel, *line, swipeContext());
    // Set only in the branches that begin a removal, so the answer to QML joins the rule's wish to
    // dismiss with what really happened.
    bool started = false;
    switch (outcome.action) {
    case order_panel::SwipeAction::Remove:
        store_calls::start([&] { return settleAfter(o->removeFromCart(cartId, true), cartId); });
        started = true;
        break;
    case order_panel::SwipeAction::RemoveSent:
        // A sent line goes through the bulk removal with a list of one, unlike an unsent line,
        // which removeFromCart() takes.
        store_calls::start([&] { return settleAfter(o->removeSelectedFromCart(QStringList{cartId}), cartId); });
        started = true;
        break;
    default: break;
    }
    // A row whose removal never started stays.
    return outcome.dismissed && started;
}

// Takes the task and the id by value because the coroutine outlives the swipe that called it; a
// reference to the caller's id could dangle after the first suspension.
QCoro::Task<> OrderPanel::settleAfter(QCoro::Task<> action, QString cartId) {
    QPointer<OrderPanel> self(this);
    co_await std::move(action);
    // The panel may have been destroyed while the action ran, so no member may be touched before
    // this check.
    if (!self) co_return;
    // After the store's changes of this turn have rebuilt the rows: a row still there comes back.
    QTimer::singleShot(0, this, [this, cartId] { emit swipeSettled(cartId); });
}

// A line that has left the store gives false.
bool OrderPanel::showsDeleteBackground(const QString &cartId) const {
    const auto line = storeLine(cartId);
    return line && order_panel::showsDeleteBackground(*line);
}

// ---- actions bar --------------------------------------------------------------------------------------------

QString OrderPanel::placeItems() {
    // The optional is always filled: without an application view model it holds false, not
    // "unset".
    const auto setting = std::optional<bool>(app() && settings_rules::effective(app()->appSettings(), settings_rules::AppSetting::SelectInvoicePrinter));
    // Nothing has been sent when "printer" is returned; the printer dialog's confirmation calls
    // placeOrder() later.
    if (order_panel::asksForPrinter(setting, serverOrder())) return QStringLiteral("printer");
    placeOrder();
    // Says that placing was requested, not that it succeeded: the task of placeOrder() is not
    // awaited here.
    return QStringLiteral("placed");
}

void OrderPanel::placeOrder() {
    if (auto *o = orders()) store_calls::start([o] { return o->placeOrder(); });
}

QString OrderPanel::payment() {
    // Comes before any question, so a partial payment chosen earlier does not carry over, even if
    // the user stops at the order form.
    if (auto *o = orders()) o->resetPartialPaymentProducts();
    if (order_panel::asksOrderForm(serverOrder())) return QStringLiteral("orderForm");
    return goToPayment();
}

void OrderPanel::answerOrderForm(bool mark) {
    const OrderModel *order = serverOrder();
    // A "yes" without a server order has nothing to mark and goes on like a "no".
    if (mark && order) {
        // The id is copied out of the borrowed order because the order may be replaced while the
        // marking runs. A QCoro task starts at once and goes on when its Task object is dropped,
        // so leaving this method does not cancel it.
        auto started = markOrderForm(order->id.value_or(QString()));
        return;
    }
    emit paymentStep(goToPayment());
}

QCoro::Task<> OrderPanel::markOrderForm(QString orderId) {
    QPointer<OrderPanel> self(this);
    if (auto *o = orders()) co_await o->updateStateOfOrderForm(orderId);
    // Guards against a panel closed during the marking; no step is reported then.
    if (!self) co_return;
    // The lines are checked only now, so items added or sent while the marking ran still decide
    // between "unsent" and "navigate".
    emit paymentStep(goToPayment());
}

QString OrderPanel::goToPayment() const {
    return order_panel::hasUnsentLines(storeLines()) ? QStringLiteral("unsent") : QStringLiteral("navigate");
}

void OrderPanel::navigateToPayment() {
    // On a narrow window the payment screen is a page of its own, left only by its close button; a dialog
    // there would close at a tap in its margin in the middle of a payment.
    if (app() && app()->isMobile())
        AppRouter::instance().push(QStringLiteral("/payment"));
    else
        ScreenHost::instance().open(QStringLiteral("PaymentDialog"));
}

// ---- shared rules -------------------------------------------------------------------------------------------

OrderPanelRules::OrderPanelRules(QObject *parent) : QObject(parent) {
    // All properties of this object share this one signal, so any followed change makes QML read
    // the titles, ids and heights again as well as the amount.
    followInputs(this, [this] { emit dineInAmountDueChanged(); });
}

double OrderPanelRules::dineInAmountDue() const {
    auto *o = orders();
    const auto local = o ? o->tableLocalOrder() : nullptr;
    const OrderModel *server = selectedServerOrder();
    order_panel::ServerAmounts amounts;
    // Without a server order the amounts keep their defaults, and the calculation rests on the
    // local lines.
    if (server) amounts = {server->remainingPrice, server->paymentTypeHistories};
    return order_panel::dineInAmountDue(local && local->orderProducts ? *local->orderProducts : noLines(),
                                        server && server->orderProducts ? *server->orderProducts : noLines(),
                                        hiddenCartIds(), amounts);
}

double OrderPanelRules::otherModeAmountDue(double orderDue, double orderTotal, const QVariant &unpaidTotal) const {
    // QML's undefined arrives as an invalid variant and null as a null one; both mean "no unpaid
    // total". A plain 0 is passed on as a real amount.
    return order_panel::otherModeAmountDue(orderDue, orderTotal,
                                           unpaidTotal.isValid() && !unpaidTotal.isNull()
                                               ? std::optional<double>(unpaidTotal.toDouble())
                                               : std::nullopt);
}

QUrl OrderPanelRules::partSource(const QString &name) const {
    // Every QML file of the library sits at qrc:/App/<file name>.
    const QString path = QStringLiteral(":/App/%1.qml").arg(name);
    // QFile takes the ":/" form and QML the "qrc:/" form. For "PaymentDialog" the check is on
    // ":/App/PaymentDialog.qml" and the answer is "qrc:/App/PaymentDialog.qml".
    return QFile::exists(path) ? QUrl(QStringLiteral("qrc") + path) : QUrl();
}

namespace {
// The first entry of the store's list counts as the current order; null when the list is empty.
// Returning the owning pointer keeps the order alive while the caller reads it.
OrderModelPtr currentTakeawayOrder() {
    auto *o = orders();
    return o && !o->currentTakeawayOrders().empty() ? o->currentTakeawayOrders().front() : nullptr;
}
} // namespace

QString OrderPanelRules::takeawayTitle() const {
    // The temporary pointer lives until the end of this statement, so the raw pointer stays valid
    // throughout the call. Do not store it in a variable.
    return order_panel::takeawayTitle(currentTakeawayOrder().get());
}

bool OrderPanelRules::takeawayInvoice() const {
    const auto order = currentTakeawayOrder();
    return order && order->customer && order->customer->hasInvoice;
}

int OrderPanelRules::orderBarHeight() const {
    const auto order = currentTakeawayOrder();
    // Only this case looks at the mode. A takeaway order with its data gives 75 in "Takeaway"; in
    // other cases a title gives 65 and no title 40.
    if (app() && app()->mode() == QLatin1String("Takeaway") && order && order->takeAwayData) return 75;
    return takeawayTitle().isEmpty() ? 40 : 65;
}

// An order without a customer and a table without an order both give "", so callers cannot tell
// the two apart.
QString OrderPanelRules::tableCustomerId() const {
    const OrderModel *server = selectedServerOrder();
    return server ? server->customerId.value_or(QString()) : QString();
}

QString OrderPanelRules::takeawayCustomerId() const {
    const auto order = currentTakeawayOrder();
    return order ? order->customerId.value_or(QString()) : QString();
}
