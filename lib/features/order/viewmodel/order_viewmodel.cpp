/*
 * Carries out the ordering actions: it builds table and takeaway orders from catalogue or editor
 * lines, has them priced by the service, then sends, holds or trims them. Orders and lines are
 * shared pointers changed in place, so code that changes one must emit the list's signal itself.
 * Work that waits for the server runs in coroutines; state may change during a wait, so they look
 * orders up again, and they test a QPointer before touching this store. Selection, cart and access
 * details live in companion states that are reached through the locator.
 */
#include "order_viewmodel.h"

#include <QDateTime>
#include <QTimer>
#include <QCoroTimer>
#include <chrono>
#include <QUuid>
#include <algorithm>
#include <unordered_set>

#include "settings_rules.h"
#include "api_client.h"
#include "app_viewmodel.h"
#include "cart_state.h"
#include "dine_in_order_state.h"
#include "lang.h"
#include "logger.h"
#include "order_access_state.h"
#include "payment_amounts.h"
#include "payment_viewmodel.h"
#include "product_category_viewmodel.h"
#include "product_viewmodel.h"
#include "snack_message_model.h"
#include "table_categories_service.h"
#include "table_category_viewmodel.h"
#include "takeaway_order_state.h"

namespace {
// The mode is compared by exact text, and the two names differ in their capitals.
const QString kTakeaway = QStringLiteral("Takeaway");
const QString kDineIn = QStringLiteral("dineIn");

// Each of these lookups can give null, and the callers test for it.
AppViewModel *app() { return ServiceLocator::get<AppViewModel>(); }
TableCategoryViewModel *tables() { return ServiceLocator::get<TableCategoryViewModel>(); }
ProductViewModel *editor() { return ServiceLocator::get<ProductViewModel>(); }

QString currentMode() { return app() ? app()->mode() : QString(); }

// The selected table's id; null when no table is selected.
QString selectedTableId() {
    auto *t = tables();
    if (!t) return {};
    const QString id = t->selectedTable();
    // Callers test isNull, so an empty id is turned into a null one; otherwise it would pass for a
    // selected table.
    return id.isEmpty() ? QString() : id;
}

// The selected table as the table store last loaded it.
std::optional<TableModel> selectedTableData() {
    auto *t = tables();
    if (!t) return std::nullopt;
    return t->selectedTableData();
}

QString newCartId() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

// Local time to the millisecond, with no offset in the text.
QString nowIso() { return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")); }

// Every optional on the way is tested, so a null order or one without dine-in data simply does not
// match.
bool namesTable(const OrderModelPtr &order, const QString &tableId) {
    return order && order->dineInData && order->dineInData->tableId && *order->dineInData->tableId == tableId;
}

// Gives a copy, so the result does not depend on the catalogue's own storage afterwards. A
// catalogue without a product list gives none, just like an unknown product.
std::optional<CatalogueProductModel> findProduct(const QString &productId) {
    auto *catalogue = ServiceLocator::get<ProductCategoryViewModel>();
    if (!catalogue) return std::nullopt;
    if (!catalogue->productList()) return std::nullopt;
    if (const auto *product = catalogue->findProduct(productId)) return *product;
    return std::nullopt;
}

// The plate order a new line of the product starts with.
qint64 defaultPlateOrder(const std::optional<CatalogueProductModel> &product) {
    const auto initial = app() ? app()->initialData() : std::nullopt;
    if (!initial || !initial->plateOrders || initial->plateOrders->empty()) return 0;
    const auto &plates = *initial->plateOrders;
    // The product names a plate by id and the result is that plate's value. With plates a = 10 and
    // b = 20, a default of b gives 20, while an id that matches neither falls through to the first
    // plate, 10. A matching plate without a value gives 0, not the first plate's value.
    if (product && product->defaultPlateOrderId && !product->defaultPlateOrderId->isEmpty()) {
        for (const auto &plate : plates)
            if (plate.id && *plate.id == *product->defaultPlateOrderId) return plate.value.value_or(0);
    }
    return plates.front().value.value_or(0);
}

// The order type a new line starts with: the default of the order origin of the mode (2 for "dineIn", 1
// for every other mode), else the table's first order type.
std::optional<QString> defaultOrderType(const std::optional<TableModel> &table) {
    const auto initial = app() ? app()->initialData() : std::nullopt;
    if (initial && initial->orderOrigins) {
        const qint64 origin = currentMode() == kDineIn ? 2 : 1;
        for (const auto &o : *initial->orderOrigins)
            if (o.value == origin) return o.defaultOrderTypeId;
        // Once the initial data has origins, the table is not asked any more: with no matching
        // origin the line starts without an order type.
        return std::nullopt;
    }
    if (table && table->orderTypeIds && !table->orderTypeIds->empty()) return table->orderTypeIds->front();
    return std::nullopt;
}

// A takeaway line's order type: the default of the first order origin that names one, whatever its value.
QString takeawayOrderType() {
    // Unlike defaultOrderType, this ignores the mode and skips origins without a default: with
    // defaults none, x and y the result is x.
    const auto initial = app() ? app()->initialData() : std::nullopt;
    if (initial && initial->orderOrigins)
        for (const auto &o : *initial->orderOrigins)
            if (o.defaultOrderTypeId) return *o.defaultOrderTypeId;
    return QStringLiteral("");
}

// Records built outside the coroutines: this compiler destroys a braced temporary inside a coroutine twice.
TakeAwayDataModel heldPart(const QString &callName) { return TakeAwayDataModel{.onHold = true, .callName = callName}; }

// Origin 1 here and 2 in newLocalOrder are the values defaultOrderType searches for. Status 1 is
// what the takeaway add and setCurrentTakeawayOrder require of an order before they go on with it.
OrderModelPtr newTakeawayOrder(const OrderProductModelPtr &line) {
    auto order = std::make_shared<OrderModel>();
    order->offline = false;
    order->orderOrigin = 1;
    order->orderStatus = 1;
    order->language = 2;
    order->orderProducts = std::vector<OrderProductModelPtr>{line};
    return order;
}

// The priced totals written into the order; `calculatedPrice` only when the whole current order was priced.
void copyPricing(OrderModel &order, const OrderPriceResponseModel &reply, bool withCalculatedPrice) {
    // Absent amounts in the reply overwrite the order's too, so a caller must rule out a missing
    // or refused reply before coming here.
    order.totalPrice = reply.totalPrice;
    if (withCalculatedPrice) order.calculatedPrice = reply.totalPrice;
    order.totalDiscountAmount = reply.totalDiscountAmount;
    order.totalDiscountPercentage = reply.totalDiscountPercentage
                                        ? std::optional(payment_amounts::shortestDecimal(*reply.totalDiscountPercentage))
                                        : std::nullopt;
    order.discountPercentage = reply.discountPercentage;
    order.paidAmount = reply.paidAmount;
    order.remainingPrice = reply.remainingPrice;
}

// Takes its first line at creation, so a local order never starts empty. The person count of 0 is
// a placeholder that placeOrder overwrites when the table has a count.
OrderModelPtr newLocalOrder(const QString &tableId, const OrderProductModelPtr &line) {
    auto order = std::make_shared<OrderModel>();
    order->offline = false;
    order->orderOrigin = 2;
    order->orderStatus = 1;
    order->language = 2;
    order->dineInData = DineInDataModel{.tableId = tableId, .numberOfPersons = 0};
    order->orderProducts = std::vector<OrderProductModelPtr>{line};
    return order;
}
} // namespace

OrderViewModel::OrderViewModel(QObject *parent)
    : QObject(parent),
      m_tableService(std::make_unique<TableCategoriesService>()),
      m_orderProducts(new OrderProductListModel(this)),
      m_currentTakeawayOrdersModel(new OrderListModel(this)),
      m_onHoldOrdersModel(new OrderListModel(this)) {
    // The list models follow their vectors through the change signals. This is why an in-place
    // change to an order needs its signal emitted: without it the model would not be filled again
    // and views would keep the old values.
    connect(this, &OrderViewModel::currentTakeawayOrdersChanged, this,
            [this] { m_currentTakeawayOrdersModel->setOrders(m_currentTakeawayOrders); });
    connect(this, &OrderViewModel::onHoldOrdersChanged, this,
            [this] { m_onHoldOrdersModel->setOrders(m_onHoldOrders); });
    connectCompanionStates();
}

OrderViewModel::~OrderViewModel() = default;

// ---- companion states ---------------------------------------------------------------------------------

CartState *OrderViewModel::cart() const { return ServiceLocator::get<CartState>(); }
DineInOrderState *OrderViewModel::dineIn() const { return ServiceLocator::get<DineInOrderState>(); }
TakeawayOrderState *OrderViewModel::takeaway() const { return ServiceLocator::get<TakeawayOrderState>(); }
OrderAccessState *OrderViewModel::access() const { return ServiceLocator::get<OrderAccessState>(); }

// The states are registered before this store; the computed values forward their change signals.
void OrderViewModel::connectCompanionStates() {
    // The connections are made from the constructor, while the getters below look the state up on
    // each call. A state registered later would therefore be readable but its changes would not be
    // forwarded. A missing one is skipped here and read as an empty or false value there.
    if (auto *c = cart()) {
        connect(c, &CartState::selectedCartItemsChanged, this, &OrderViewModel::selectedCartItemsChanged);
        connect(c, &CartState::navigateToEditChanged, this, &OrderViewModel::navigateToEditChanged);
        connect(c, &CartState::productToCopyChanged, this, &OrderViewModel::productToCopyChanged);
        connect(c, &CartState::cartIdToCopyChanged, this, &OrderViewModel::cartIdToCopyChanged);
        connect(c, &CartState::isNavigateChanged, this, &OrderViewModel::isNavigateChanged);
        connect(c, &CartState::cartIdsToHideChanged, this, &OrderViewModel::cartIdsToHideChanged);
        connect(c, &CartState::loadItemPriceChanged, this, &OrderViewModel::loadItemPriceChanged);
    }
    if (auto *a = access()) {
        connect(a, &OrderAccessState::needAccessChanged, this, &OrderViewModel::needAccessChanged);
        connect(a, &OrderAccessState::accessDeniedChanged, this, &OrderViewModel::accessDeniedChanged);
        connect(a, &OrderAccessState::accessErrorChanged, this, &OrderViewModel::accessErrorChanged);
        connect(a, &OrderAccessState::accessTypeChanged, this, &OrderViewModel::accessTypeChanged);
        connect(a, &OrderAccessState::tempTokenChanged, this, &OrderViewModel::tempTokenChanged);
    }
    if (auto *d = dineIn()) {
        connect(d, &DineInOrderState::isSelectModeChanged, this, &OrderViewModel::isSelectModeChanged);
        connect(d, &DineInOrderState::totalTableItemsChanged, this, &OrderViewModel::totalTableItemsChanged);
    }
    if (auto *t = takeaway()) {
        connect(t, &TakeawayOrderState::showOnHoldChanged, this, &OrderViewModel::showOnHoldChanged);
        connect(t, &TakeawayOrderState::totalTakeawayItemsChanged, this, &OrderViewModel::totalTakeawayItemsChanged);
    }
}

QStringList OrderViewModel::selectedCartItems() const { return cart() ? cart()->selectedCartItems() : QStringList(); }
bool OrderViewModel::navigateToEdit() const { return cart() && cart()->navigateToEdit(); }
QString OrderViewModel::productToCopy() const { return cart() ? cart()->productToCopy() : QString(); }
QString OrderViewModel::cartIdToCopy() const { return cart() ? cart()->cartIdToCopy() : QString(); }
bool OrderViewModel::isNavigate() const { return cart() && cart()->isNavigate(); }
QStringList OrderViewModel::cartIdsToHide() const { return cart() ? cart()->cartIdsToHide() : QStringList(); }
QString OrderViewModel::loadItemPrice() const { return cart() ? cart()->loadItemPrice() : QString(); }
bool OrderViewModel::needAccess() const { return access() && access()->needAccess(); }
bool OrderViewModel::accessDenied() const { return access() && access()->accessDenied(); }
QString OrderViewModel::accessError() const { return access() ? access()->accessError() : QString(); }
QString OrderViewModel::accessType() const { return access() ? access()->accessType() : QString(); }
QString OrderViewModel::tempToken() const { return access() ? access()->tempToken() : QString(); }
bool OrderViewModel::isSelectMode() const { return dineIn() && dineIn()->isSelectMode(); }
int OrderViewModel::totalTableItems() const { return dineIn() ? dineIn()->totalTableItems() : 0; }
bool OrderViewModel::showOnHold() const { return takeaway() && takeaway()->showOnHold(); }
int OrderViewModel::totalTakeawayItems() const { return takeaway() ? takeaway()->totalTakeawayItems() : 0; }

void OrderViewModel::setOrderProducts(std::vector<OrderProductModelPtr> lines) {
    // The list model is filled before the signal, so a listener already reads the new lines.
    m_orderProducts->setLines(std::move(lines));
    emit orderProductsChanged();
}

// ---- local orders -------------------------------------------------------------------------------------

OrderModelPtr OrderViewModel::localOrderOf(const QString &tableId) const {
    // A null id finds nothing, and the first order naming the table wins. The adds look here
    // before making an order, which keeps one local order per table.
    if (tableId.isNull()) return nullptr;
    for (const auto &order : m_currentOrders)
        if (namesTable(order, tableId)) return order;
    return nullptr;
}

OrderModelPtr OrderViewModel::tableLocalOrder() const { return localOrderOf(selectedTableId()); }

void OrderViewModel::addLineToTable(const QString &tableId, const OrderProductModelPtr &line) {
    // Looked up again after the price came back: another add may have made the table's order meanwhile.
    if (auto order = localOrderOf(tableId)) {
        if (!order->orderProducts) order->orderProducts.emplace();
        // Goes with the begin and end calls around the price wait in finishAdding: begin before
        // the request, insert once the price is in, end after that. A new way of adding lines has
        // to keep this order.
        m_tapOrder.insert(*order->orderProducts, line);
        // The line went into a shared order, so the vector itself did not change and no setter
        // signals it.
        emit currentOrdersChanged();
        return;
    }
    // Copies the vector but not the orders: the pointers still lead to the same objects.
    auto orders = m_currentOrders;
    orders.push_back(newLocalOrder(tableId, line));
    setCurrentOrdersValue(std::move(orders));
}

void OrderViewModel::postError() {
    // Without the app store there is nowhere to show a message, so it is dropped.
    if (!app()) return;
    SnackMessageModel notice;
    notice.message = Lang::instance().error_action();
    notice.type = QStringLiteral("error");
    notice.duration = 4000;
    app()->setSnackMessage(notice);
}

// ---- loading a table's order --------------------------------------------------------------------------

QCoro::Task<> OrderViewModel::getOrder(std::optional<std::vector<OrderProductModelPtr>> extraLines) {
    Q_UNUSED(extraLines);
    QPointer<OrderViewModel> self(this);
    // Fills the shown lines of the selected table. The list is emptied first, the table comes from
    // an offered reply or from the server, and tableLines merges its order with the local one.
    // With no table selected the list just stays empty.
    setIsLoadingOrder(true);
    setIsLoadingValue(true);
    setOrderProducts({});

    const QString tableId = selectedTableId();
    if (!tableId.isNull()) {
        // The local order is taken from the list as it stood when the load began.
        const auto ordersAtStart = m_currentOrders;
        // Taken before the read starts, so that the comparison further down tells whether anything
        // was sent while the reply was on its way.
        const quint64 changesBefore = changesSent();
        std::optional<TableModel> table;
        // An offer counts only for the table it was made for; one for another table is left where
        // it is and the server is asked.
        const bool offered = m_offeredTable && m_offeredTable->first == tableId;
        if (offered) {
            table = std::move(m_offeredTable->second);
            // One offer serves one load: if it stayed, the next load of this table would show the
            // same old reply again.
            m_offeredTable.reset();
        } else {
            table = co_await m_tableService->fetchTableById(tableId);
            if (!self) co_return;
        }
        // A failed read is treated like a table without an order, so the local lines still show.
        const OrderModelPtr serverOrder = table ? table->dineInOrder : nullptr;
        OrderModelPtr local;
        for (const auto &order : ordersAtStart)
            if (namesTable(order, tableId)) {
                local = order;
                break;
            }
        setOrderProducts(tableLines(local, serverOrder));

        calculateTableItems();
        // The table store's reload of the table is the read just made: it takes that reply rather than asking
        // again, with order and line objects of its own, since the lines shown here are edited in place. A
        // failed read, or a change sent while it was on its way, leaves the store to read the table itself. A
        // table the store offered is the one it holds already.
        if (auto *t = tables(); t && !offered) {
            if (table && changesSent() == changesBefore) t->takeTableReply(tableId, table->withOwnOrder());
            else t->getTableById();
        }
    }
    setIsLoadingOrder(false);
    setIsLoadingValue(false);
}

void OrderViewModel::offerTableReply(const QString &tableId, const TableModel &table) {
    // Keeps a copy with an order of its own, since the shown lines are edited in place. There is
    // room for one offer, so a newer one replaces the older, whichever table that was for.
    m_offeredTable.emplace(tableId, table.withOwnOrder());
}

void OrderViewModel::withdrawTableReply() { m_offeredTable.reset(); }

std::vector<OrderProductModelPtr> OrderViewModel::tableLines(const OrderModelPtr &local,
                                                             const OrderModelPtr &serverOrder) const {
    // Merges two sources. The local order gives its unsent lines (status 0), and the server's
    // order then adds its lines, leaving out hidden ones except those of status 5. With local
    // lines A (0) and B (3) and server lines B and C, where C is hidden, the result is local A and
    // then the server's B.
    const bool serverHasLines = serverOrder && serverOrder->orderProducts;
    const QStringList hidden = cartIdsToHide();

    std::vector<OrderProductModelPtr> lines;
    if (local && local->orderProducts && !local->orderProducts->empty()) {
        for (const auto &line : *local->orderProducts)
            if (line->orderProductStatus == 0) lines.push_back(line);
    } else if (serverHasLines) {
        lines = *serverOrder->orderProducts;
    }
    if (serverHasLines) {
        for (const auto &line : *serverOrder->orderProducts)
            if (!line->cartId || !hidden.contains(*line->cartId) || line->orderProductStatus == 5)
                lines.push_back(line);
    }
    // Each line object once, at its first place.
    std::unordered_set<const OrderProductModel *> seen;
    // Objects are told apart by address, not by cart id. With no local lines both passes above
    // read the server's list, so [A, B, A, B] comes out as [A, B].
    std::vector<OrderProductModelPtr> shown;
    for (const auto &line : lines)
        if (seen.insert(line.get()).second) shown.push_back(line);
    return shown;
}

void OrderViewModel::calculateTableItems() {
    setIsCalculating(true);
    const QStringList hidden = cartIdsToHide();
    QStringList counted;
    // Counts units over the table's stored order and its local order, each cart id from the stored
    // one once. With stored a × 2 and b × 1, b hidden, and local a × 2, b × 3 and c × 1, the total
    // is 2 + 3 + 1 = 6: local a was counted already, and local b stands in for the hidden b.
    qint64 total = 0;

    const auto table = selectedTableData();
    if (table && table->dineInOrder && table->dineInOrder->orderProducts) {
        for (const auto &line : *table->dineInOrder->orderProducts) {
            if (line->cartId && hidden.contains(*line->cartId)) continue;
            if (line->cartId) counted << *line->cartId;
            // A line without a quantity counts as one unit here, whereas the takeaway count takes
            // it as 0.
            total += line->quantity.value_or(1);
        }
    }
    if (!m_currentOrders.empty()) {
        const auto local = tableLocalOrder();
        if (local && local->orderProducts) {
            for (const auto &line : *local->orderProducts)
                if (!line->cartId || !counted.contains(*line->cartId)) total += line->quantity.value_or(1);
        }
    }
    if (auto *d = dineIn()) d->setTotalTableItems(int(total));
    setIsCalculating(false);
    // Lowers the general loading flag as well, so a caller that needs it up for a later step must
    // raise it again.
    setIsLoadingValue(false);
}

QCoro::Task<> OrderViewModel::setCurrentOrders(std::vector<OrderModelPtr> orders) {
    setIsLoadingValue(true);
    setIsLoadingOrder(true);
    // The list is swapped 100 ms later, after this coroutine has already finished, so awaiting it
    // does not mean the new orders are in place. Passing this as the context drops the call if the
    // store is destroyed first.
    QTimer::singleShot(100, this, [this, orders = std::move(orders)]() mutable {
        setCurrentOrdersValue(std::move(orders));
        setIsLoadingValue(false);
        setIsLoadingOrder(false);
    });
    co_return;
}

// Sums the unsent, visible lines of the selected table's local order. The temporary price is added
// as it stands and not multiplied by the quantity: 4.5 on a line of 2 units adds 4.5. A line
// without a price adds 0.
double OrderViewModel::calculateDineInOrder() const {
    const auto local = tableLocalOrder();
    if (!local || !local->orderProducts) return 0.0;
    const QStringList hidden = cartIdsToHide();
    double total = 0.0;
    for (const auto &line : *local->orderProducts) {
        if (line->orderProductStatus != 0) continue;
        if (line->cartId && hidden.contains(*line->cartId)) continue;
        total += line->tmpPrice.value_or(0.0);
    }
    return total;
}

// ---- adding and editing dine-in lines ------------------------------------------------------------------

QCoro::Task<> OrderViewModel::quickAddToCart(QString productId, std::optional<QString> productSizeId,
                                             std::optional<double> weight) {
    setIsAddingProduct(true);
    setIsLoadingOrder(true);
    setIsLoadingValue(true);

    if (currentMode() == kTakeaway) {
        // Started but not awaited. It raises and lowers the loading flags itself, so only the
        // adding flag has to be lowered here.
        quickAddToTakeawayCart(productId, productSizeId, weight);
        setIsAddingProduct(false);
        co_return;
    }

    // Table and product are fixed before any wait, so the line goes to the table that was selected
    // at the tap even if the selection changes while the price is fetched.
    const QString tableId = selectedTableId();
    const auto table = selectedTableData();
    const auto product = findProduct(productId);
    if (tableId.isNull() || !product) {
        // Nothing to add to, or nothing to add.
        qCWarning(lcOrder) << "quick add without a selected table or catalogue product";
        setIsLoadingValue(false);
        setIsLoadingOrder(false);
        setIsAddingProduct(false);
        co_return;
    }

    const std::optional<SizeModel> firstSize =
        product->sizes && !product->sizes->empty() ? std::optional(product->sizes->front()) : std::nullopt;
    // The size asked for wins, then the product's first size. For a product without sizes this
    // stays empty, and it then matches existing lines that have no size either.
    const std::optional<QString> size = productSizeId ? productSizeId : (firstSize ? firstSize->productSizeId : std::nullopt);
    const auto local = localOrderOf(tableId);
    OrderProductModelPtr existing;
    if (local && local->orderProducts) {
        // Only a line not sent yet of the same product, size and weight takes one more unit: 0.5 kg and then
        // 1 kg of a product are two lines, and a sent line is never changed by an add.
        for (const auto &line : *local->orderProducts)
            if (line->orderProductStatus == 0 && line->productId == productId && line->productSizeId == size &&
                line->weight == weight) {
                existing = line;
                break;
            }
    }

    if (existing) {
        // The unit is added before pricing, so the service prices the line with its new quantity.
        existing->quantity = existing->quantity.value_or(0) + 1;
        // The line is in the order already, so finishAdding must only announce the change;
        // inserting it again would show it twice.
        const AddingTail tail{.lineIsInOrder = true, .lowersAdding = true};
        co_await finishAdding(tableId, existing, tail);
        co_return;
    }
    auto line = std::make_shared<OrderProductModel>();
    line->productId = productId;
    line->orderProductStatus = 0;
    // The cart id is what later edits, removals and price answers use to find this line, so each
    // new line gets its own.
    line->cartId = newCartId();
    line->orderTypeId = defaultOrderType(table);
    line->quantity = 1;
    line->productSizeId = size;
    line->dineInOrderProductData = DineInOrderProductDataModel{.plateOrder = defaultPlateOrder(product)};
    if (firstSize) line->totalProductsPrice = firstSize->price;
    line->dtInitial = nowIso();
    line->weight = weight;
    const AddingTail tail{.lowersAdding = true};
    co_await finishAdding(tableId, line, tail);
}

QCoro::Task<> OrderViewModel::addEditedProductToCart() {
    if (currentMode() == kTakeaway) {
        addEditedProductToTakeawayCart();
        co_return;
    }
    const QString tableId = selectedTableId();
    auto *e = editor();
    // Without an editor or a selected table the line is null. finishAdding accepts that: it skips
    // pricing and inserting but still ends the action and reloads the table.
    OrderProductModelPtr line = e && !tableId.isNull() ? e->cartProduct() : nullptr;
    if (line && !line->productSizeId) {
        const auto product = e->product();
        if (product && product->sizes && !product->sizes->empty())
            line->productSizeId = product->sizes->front().productSizeId;
    }
    // Always a line of its own, even for a product the order holds already.
    const AddingTail tail{.keepsPriceWhenNone = false, .completesEdit = false, .reloadsBeforeCounting = true};
    co_await finishAdding(tableId, line, tail);
}

QCoro::Task<> OrderViewModel::copyExistingProduct(QString cartId) {
    setIsLoadingOrder(true);
    setIsLoadingValue(true);
    const QString tableId = selectedTableId();
    const auto table = selectedTableData();
    OrderProductModelPtr sent;
    if (!tableId.isNull() && table && table->dineInOrder && table->dineInOrder->orderProducts) {
        for (const auto &line : *table->dineInOrder->orderProducts)
            if (line->cartId == cartId) {
                sent = line;
                break;
            }
    }
    if (sent) {
        // The table store's copy of the sent line becomes the new line; the reload below brings the sent
        // line back from the server.
        sent->cartId = newCartId();
        // The new line must not carry the id of the sent one. With status 0 and a cart id of its
        // own it counts as unsent from here on.
        sent->id.reset();
        sent->quantity = 1;
        sent->orderProductStatus = 0;
        co_await finishAdding(tableId, sent, AddingTail());
        co_return;
    }
    setIsLoadingValue(false);
    setIsLoadingOrder(false);
}

// The common end of the table adds: price the line, put it in the order, then recount and reload.
// The tail says whether the line is in the order already, what a missing price does, whether an
// edit ends here, which of count and reload goes first and whether the adding flag comes down.
QCoro::Task<> OrderViewModel::finishAdding(QString tableId, OrderProductModelPtr line, AddingTail tail) {
    QPointer<OrderViewModel> self(this);
    // A null line skips to the steps below, so that the flags are lowered in that case too.
    if (line) {
        if (!tail.lineIsInOrder) m_tapOrder.begin(line);
        const auto price = co_await m_service.calculateProductPrice(*line);
        if (!self) co_return;
        // When no price comes back, the tail decides between keeping the line's old price and
        // clearing it.
        if (price || !tail.keepsPriceWhenNone) line->tmpPrice = price;
        if (tail.lineIsInOrder) {
            emit currentOrdersChanged();
        } else {
            addLineToTable(tableId, line);
            m_tapOrder.end();
        }
    }
    if (tail.completesEdit) completeEdit();
    if (tail.reloadsBeforeCounting) {
        // Not awaited here or in the other branch: getOrder runs up to its table read and then
        // returns control. The flags below can therefore come down while the read is still going
        // on, and getOrder lowers them again when it ends.
        getOrder();
        calculateTableItems();
    } else {
        calculateTableItems();
        getOrder();
    }
    if (auto *e = editor()) e->clearProduct();
    setIsLoadingValue(false);
    setIsLoadingOrder(false);
    if (tail.lowersAdding) setIsAddingProduct(false);
}

QCoro::Task<> OrderViewModel::updateEditedProductDineIn() {
    QPointer<OrderViewModel> self(this);
    if (currentMode() == kTakeaway) {
        updateEditedTakeawayProduct();
        co_return;
    }
    // Replaces the line under edit instead of changing it. The edited line is priced, the old one
    // is dealt with according to its status, and the edited one joins the order as a new unsent
    // line.
    setIsLoadingValue(true);
    setIsLoadingOrder(true);
    const QString tableId = selectedTableId();
    // Read before the wait, like the id: the edit belongs to the table on which it began.
    const auto table = selectedTableData();
    auto *e = editor();
    const OrderProductModelPtr edited = e ? e->cartProduct() : nullptr;
    if (!edited || tableId.isNull()) {
        setIsLoadingValue(false);
        setIsLoadingOrder(false);
        co_return;
    }

    const auto price = co_await m_service.calculateProductPrice(*edited);
    if (!self) co_return;

    // Looked up after the price is back, because another add may have made the table's local order
    // in the meantime.
    OrderModelPtr local = localOrderOf(tableId);
    if (!local && table && table->dineInOrder) {
        // The server's order, with its sent and paid lines, becomes the table's local order.
        local = table->dineInOrder;
        auto orders = m_currentOrders;
        orders.push_back(local);
        setCurrentOrdersValue(std::move(orders));
    }
    if (local) {
        if (!local->orderProducts) local->orderProducts.emplace();
        auto &lines = *local->orderProducts;
        const auto it = std::find_if(lines.begin(), lines.end(),
                                     [&](const OrderProductModelPtr &l) { return l->cartId == edited->cartId; });
        // What happens to the old line depends on its status: 3 stays in the order with quantity 0
        // so that the next send reports it, 0 is erased as the server has not been told of it, and
        // any other status is left untouched. If no line has the cart id, the edited one is simply
        // added.
        if (it != lines.end()) {
            if ((*it)->orderProductStatus == 3)
                (*it)->quantity = 0; // sent: placing the order takes it away
            else if ((*it)->orderProductStatus == 0)
                lines.erase(it);
        }
        // Must come after the search above, which finds the old line by the cart id the edited one
        // still had. The new id keeps the two apart, and resetting the server id below makes this
        // a new line.
        edited->cartId = newCartId();
        edited->tmpPrice = price;
        edited->orderProductStatus = 0;
        edited->id.reset();
        lines.push_back(edited);
        auto shown = orderProducts();
        shown.push_back(edited);
        setOrderProducts(std::move(shown));
        emit currentOrdersChanged();
    } else {
        qCWarning(lcOrder) << "edited line for a table with neither a local nor a server order";
    }

    if (auto *ed = editor()) ed->clearProduct();
    calculateTableItems();
    // Awaited, unlike in finishAdding, so the flags stay meaningful until the reloaded lines are
    // shown.
    co_await getOrder();
    if (!self) co_return;
    setIsLoadingValue(false);
    setIsLoadingOrder(false);
}

void OrderViewModel::completeEdit() {
    setIsLoadingValue(true);
    // Ends the access need and takes back the token, but keeps a denial. placeOrder therefore has
    // to read the token before it calls this method. The list of hidden cart ids is not touched
    // either: sent lines being replaced must stay hidden until their edited copies are sent.
    if (auto *a = access()) a->changeNeedAccess();
    if (auto *c = cart()) {
        c->setProductToCopy(QString());
        c->setCartIdToCopy(QString());
    }
    setPendingOrder(nullptr);
    setIsLoadingValue(false);
    if (auto *c = cart()) {
        c->setNavigateToEdit(false);
        c->setIsNavigate(false);
    }
}

void OrderViewModel::resetNeedAccess() {
    setIsLoadingValue(true);
    // Gives up the waiting deletion. Unlike completeEdit this also lifts a denial, and it leaves
    // the cart's copy and navigation fields alone.
    setPendingOrder(nullptr);
    if (auto *a = access()) a->clearAccess();
    setIsLoadingValue(false);
}

void OrderViewModel::setIsNavigate() {
    if (auto *c = cart()) c->setIsNavigate(true);
}

QCoro::Task<std::optional<CustomerOrderModel>> OrderViewModel::getOrderCustomer(QString customerId) {
    QPointer<OrderViewModel> self(this);
    setIsLoadingCustomer(true);
    auto summary = co_await m_service.getOrderCustomer(customerId);
    // Only the flag belongs to the store; the answer goes to the caller even if the store is gone
    // by now.
    if (self) setIsLoadingCustomer(false);
    co_return summary;
}

// ---- placing the order --------------------------------------------------------------------------------

QCoro::Task<> OrderViewModel::placeOrder() {
    QPointer<OrderViewModel> self(this);
    setIsLoadingValue(true);
    setIsLoadingOrder(true);
    setIsCalculating(true);

    bool sendFailed = false;
    const auto table = selectedTableData();
    // Without a table, or without a local order for it, nothing is posted and the method goes
    // straight to the closing steps.
    if (table && table->id) {
        const QString tableId = *table->id;
        const OrderModelPtr local = localOrderOf(tableId);
        if (local && local->dineInData) {
            // What the table store knows replaces the order's values just before the send, such as
            // the 0 persons a local order starts with. Absent values leave the order's own in
            // place.
            if (table->tempText) local->dineInData->tableTempText = table->tempText;
            if (table->numberOfPersons) local->dineInData->numberOfPersons = table->numberOfPersons;
        }
        if (local) {
            // The body is the order as it stands now; lines added while the post runs stay for the next send.
            const OrderModel body = *local;
            // The body has its own list but shares the line objects with the local order. That
            // makes it possible to tell by pointer, after the wait, which lines were sent.
            const auto sentLines = body.orderProducts.value_or(std::vector<OrderProductModelPtr>{});
            // Copied before the wait. A null token is sent as none at all.
            const QString token = tempToken();
            const auto result =
                co_await m_service.placeOrder(body, token.isNull() ? std::nullopt : std::optional(token));
            if (!self) co_return;

            if (result.isLeft()) {
                // Stored: the sent lines leave the table's local order; lines added meanwhile stay in it.
                std::vector<OrderModelPtr> orders;
                // Other tables' orders are carried over as they are. For the sent order only the
                // lines that were not in the body remain: if A and B were sent and C was added
                // during the post, the table keeps an order with just C, and with no such line its
                // order disappears.
                for (const auto &order : m_currentOrders) {
                    if (order != local) {
                        if (order->dineInData) orders.push_back(order);
                        continue;
                    }
                    std::vector<OrderProductModelPtr> remaining;
                    if (order->orderProducts)
                        for (const auto &line : *order->orderProducts)
                            if (std::find(sentLines.begin(), sentLines.end(), line) == sentLines.end())
                                remaining.push_back(line);
                    if (!remaining.empty()) {
                        // A fresh order rather than the sent one cut down, so nothing that was set
                        // on the sent order, such as its printer, goes along with the leftover
                        // lines.
                        auto next = newLocalOrder(tableId, remaining.front());
                        next->orderProducts = remaining;
                        orders.push_back(next);
                    }
                }
                setCurrentOrdersValue(std::move(orders));

                // Without the app store the redirect is taken.
                const bool redirect = app() ? settings_rules::effective(app()->appSettings(), settings_rules::AppSetting::PlaceOrderRedirectToCategories) : true;
                if (redirect) {
                    // Leaves the table: the shown lines, the cart state, the item count and the
                    // selection are cleared before the app moves to index 0, so none of the old
                    // table's values are left for the next one.
                    setOrderProducts({});
                    if (auto *c = cart()) c->clearCart();
                    if (auto *d = dineIn()) {
                        d->setTotalTableItems(0);
                        d->setIsSelectMode(false);
                        d->setActiveTableId(QString());
                    }
                    if (auto *t = tables()) t->resetTableCategory();
                    if (auto *a = app()) a->setSelectedIndex(0);
                } else {
                    // Stays on the table: its order has just changed on the server, so the table
                    // store and the shown lines are both read again.
                    if (auto *t = tables()) t->getTableById();
                    calculateTableItems();
                    getOrder();
                }
            } else {
                // Refused or failed: the table keeps its local order, with every line added meanwhile.
                qCWarning(lcOrder) << "DineIn/Order failed:" << EitherX::asRight(result);
                // Keeps the hidden cart ids in place below. Showing the sent originals again while
                // their edited copies are still waiting would list both.
                sendFailed = true;
                postError();
            }
        }
    }

    // Lines opened for editing show again once their edited copies are sent (or there was nothing to send).
    if (!sendFailed)
        if (auto *c = cart()) c->setCartIdsToHide({});
    setIsLoadingValue(false);
    setIsLoadingOrder(false);
    setIsCalculating(false);
    // Comes after the send because it clears the token that the send needed.
    completeEdit();
}

// ---- removing lines -------------------------------------------------------------------------------------

QCoro::Task<> OrderViewModel::removeFromCart(QString cartId, bool dropLocally) {
    QPointer<OrderViewModel> self(this);
    setIsLoadingValue(true);
    setIsLoadingOrder(true);
    if (currentMode() == kTakeaway) {
        co_await removeTakeawayLine(cartId);
        if (!self) co_return;
    } else {
        const auto table = selectedTableData();
        // Read before anything is removed; it decides below whether the table still has something
        // to show.
        const bool serverHasLines = table && table->dineInOrder && table->dineInOrder->orderProducts &&
                                    !table->dineInOrder->orderProducts->empty();
        const OrderModelPtr local = tableLocalOrder();
        // With dropLocally false the local order is left alone and the table is only read again.
        if (dropLocally && local && local->orderProducts) {
            auto &lines = *local->orderProducts;
            const auto before = lines.size();
            std::erase_if(lines, [&cartId](const OrderProductModelPtr &l) { return l && l->cartId == cartId; });
            // The size tells whether a line was really removed. If none was, no cart id is shown
            // again and no change is announced.
            if (lines.size() != before) {
                // A dropped copy of a sent line (an edit not sent yet): the server's line shows again.
                if (auto *c = cart()) c->showCartId(cartId);
                emit currentOrdersChanged();
            }
            // Goes to index 0 only when the local order is empty and the server holds no lines, as
            // nothing is then left to show for the table.
            if (lines.empty() && !serverHasLines)
                if (auto *a = app()) a->setSelectedIndex(0);
        }
        if (auto *t = tables()) t->getTableById();
        getOrder();
        calculateTableItems();
    }
    // The takeaway order, if any, is priced again after any removal.
    reCaclulateTakeawayOrder();
    setIsLoadingValue(false);
    setIsLoadingOrder(false);
}

void OrderViewModel::startRemoveFromCart(const QString &cartId, bool dropLocally) { removeFromCart(cartId, dropLocally); }

void OrderViewModel::setCurrentOrderPrinter(const QString &printerId) {
    const QString tableId = selectedTableId();
    if (tableId.isNull()) return;
    // No signal is emitted. The printer travels with the next send, because placeOrder copies the
    // whole order into its body; without a local order the choice is dropped.
    if (auto order = localOrderOf(tableId)) order->printerId = printerId;
}

QCoro::Task<> OrderViewModel::updateStateOfOrderForm(QString orderId) {
    co_await m_service.updateStateOfOrderForm(orderId);
}

QCoro::Task<> OrderViewModel::resetOrders() {
    // Returns the store to its resting values but leaves currentOrders out, so the tables' local
    // orders and their unsent lines survive this call.
    setCurrentTakeawayOrdersValue({});
    setOnHoldOrdersValue({});
    setOrderProducts({});
    if (auto *c = cart()) c->clearCart();
    setPartialPaymentProductsValue({});
    setActiveOrderId(QString());
    if (auto *d = dineIn()) {
        d->setTotalTableItems(0);
        d->setIsSelectMode(false);
    }
    // Set to 0 directly, as calculateTakeawayItems keeps the old number when there is no order.
    if (auto *t = takeaway()) t->setTotalTakeawayItems(0);
    setIsGroupMode(QVariant());
    setSelectedPaid({});
    setGroupType(QStringLiteral("-"));
    setPendingItemsToDelete(std::nullopt);
    setPendingOrder(nullptr);
    if (auto *a = access()) a->clearAccess();
    setTotalSelected(0);
    setIsLoadingOrder(false);
    setNewPlateOrder(QVariant());
    setNewOrderType(QString());
    setNewTag(QString());
    setSelectedDiscount(std::nullopt);
    if (auto *t = takeaway()) t->setShowOnHoldValue(false);
    co_return;
}

// ---- takeaway lines and pricing -----------------------------------------------------------------------

OrderModelPtr OrderViewModel::currentTakeawayOrder() const {
    // The first entry is the current one; the other takeaway methods work on it alone.
    return m_currentTakeawayOrders.empty() ? nullptr : m_currentTakeawayOrders.front();
}

void OrderViewModel::postNotice(const QString &message, const QString &type, int duration) {
    if (!app()) return;
    SnackMessageModel notice;
    notice.message = message;
    notice.type = type;
    notice.duration = duration;
    app()->setSnackMessage(notice);
}

void OrderViewModel::addLineToTakeaway(const OrderProductModelPtr &line) {
    // Looked up when the line is ready rather than when the add began, so a line whose price came
    // late joins the order that is current then.
    if (const auto order = currentTakeawayOrder()) {
        if (!order->orderProducts) order->orderProducts.emplace();
        m_tapOrder.insert(*order->orderProducts, line);
        emit currentTakeawayOrdersChanged();
        return;
    }
    setCurrentTakeawayOrdersValue({newTakeawayOrder(line)});
}

void OrderViewModel::calculateTakeawayItems() {
    // These cases keep the last count instead of setting 0. A caller that has raised the loading
    // flag must lower it first, or the call does nothing.
    if (m_isLoading || m_loadingOrder || m_currentTakeawayOrders.empty()) return;
    const auto &order = m_currentTakeawayOrders.front();
    if (!order->orderProducts || order->orderProducts->empty()) return;
    qint64 units = 0;
    // An absent quantity counts as 0 here: 2, 1 and none give 3.
    for (const auto &line : *order->orderProducts) units += line->quantity.value_or(0);
    if (auto *t = takeaway()) t->setTotalTakeawayItems(int(units));
}

void OrderViewModel::resetPartialPaymentProducts() { setPartialPaymentProductsValue({}); }

QCoro::Task<> OrderViewModel::quickAddToTakeawayCart(QString productId, std::optional<QString> productSizeId,
                                                     std::optional<double> weight) {
    QPointer<OrderViewModel> self(this);
    // Prices a new line first, then either adds a unit to a matching line or puts the new one in
    // the order. Afterwards the whole order is priced, and last the line that took the unit.
    setIsLoadingOrder(true);
    setIsLoadingValue(true);
    // A weight of exactly 0 counts as none when looking for a line to merge with.
    const std::optional<double> weightKey = weight && *weight != 0.0 ? weight : std::nullopt;

    const auto product = findProduct(productId);
    auto line = std::make_shared<OrderProductModel>();
    line->productId = productId;
    line->orderProductStatus = 0;
    line->cartId = newCartId();
    line->orderTypeId = takeawayOrderType();
    line->quantity = 1;
    line->productSizeId = productSizeId;
    if (!line->productSizeId && product && product->sizes && !product->sizes->empty())
        line->productSizeId = product->sizes->front().productSizeId;
    line->weight = weight;
    line->dtInitial = nowIso();
    m_tapOrder.begin(line);
    line->finalProductPrice = co_await m_service.calculateProductPrice(*line);
    if (!self) co_return;

    OrderProductModelPtr target = line;
    // Read after the price is back, since the order may have been held or replaced during the
    // wait.
    const auto order = currentTakeawayOrder();
    if (order && order->orderStatus == 1) {
        OrderProductModelPtr same;
        if (order->orderProducts)
            for (const auto &l : *order->orderProducts)
                // Another size is another line: merging it would sell the first size at its price.
                if (l->productId == productId && l->weight == weightKey && l->productSizeId == line->productSizeId) {
                    same = l;
                    break;
                }
        if (same) {
            // The line made above is dropped in this case. From here on target is the existing
            // line, so the last step prices that one with its raised quantity.
            same->quantity = same->quantity.value_or(0) + 1;
            target = same;
            emit currentTakeawayOrdersChanged();
        } else {
            line->cartId = newCartId();
            line->dtInitial = nowIso();
            addLineToTakeaway(line);
        }
    } else {
        if (order) qCWarning(lcOrder) << "the current takeaway order is not open; the line starts a new one";
        setCurrentTakeawayOrdersValue({newTakeawayOrder(line)});
    }
    // Reached by all three ways of placing the line, so the begin before the wait is always
    // matched while the store lives.
    m_tapOrder.end();

    completeEdit();
    co_await reCaclulateTakeawayOrder();
    if (!self) co_return;
    if (auto *e = editor()) e->clearProduct();
    setIsLoadingValue(false);
    setIsLoadingOrder(false);
    // Not awaited, so the flags are already down when this price arrives; the cart state names the
    // line that is still waiting for it.
    calculatePrice(target);
}

QCoro::Task<> OrderViewModel::addEditedProductToTakeawayCart() {
    QPointer<OrderViewModel> self(this);
    setIsLoadingValue(true);
    setIsLoadingOrder(true);
    auto *e = editor();
    const OrderProductModelPtr line = e ? e->cartProduct() : nullptr;
    if (!line) {
        qCWarning(lcOrder) << "editor line to add, but the editor holds none";
        setIsLoadingValue(false);
        setIsLoadingOrder(false);
        co_return;
    }
    // Given before pricing, so the line is a new one even if the editor took it from a line
    // already in the order, and calculatePrice can find it by an id no other line has.
    line->cartId = newCartId();
    m_tapOrder.begin(line);
    const auto price = co_await m_service.calculateProductPrice(*line);
    if (!self) co_return;
    // A failed pricing keeps the price the line came with.
    if (price) line->tmpPrice = *price;
    // A takeaway line has no plate order; editor lines are never merged.
    line->dineInOrderProductData.reset();
    addLineToTakeaway(line);
    m_tapOrder.end();

    // Has to follow the insertion: calculatePrice writes its answer to the line it finds by cart
    // id in the current order, and would find none before that.
    co_await calculatePrice(line);
    if (!self) co_return;
    if (auto *ed = editor()) ed->clearProduct();
    completeEdit();
    co_await reCaclulateTakeawayOrder();
    if (!self) co_return;
    // Lowered before the count, which returns without counting while this flag is up.
    setIsLoadingValue(false);
    calculateTakeawayItems();
    co_await QCoro::sleepFor(std::chrono::milliseconds(100));
    if (!self) co_return;
    setIsLoadingValue(false);
    setIsLoadingOrder(false);
}

void OrderViewModel::updateEditedTakeawayProduct() {
    setIsLoadingOrder(true);
    setIsLoadingValue(true);
    auto *e = editor();
    const OrderProductModelPtr edited = e ? e->cartProduct() : nullptr;
    if (!edited) {
        qCWarning(lcOrder) << "edited takeaway line to write back, but the editor holds none";
        setIsLoadingValue(false);
        setIsLoadingOrder(false);
        return;
    }
    edited->orderProductStatus = 0;
    if (const auto order = currentTakeawayOrder()) {
        if (!order->orderProducts) order->orderProducts.emplace();
        auto &lines = *order->orderProducts;
        const auto it = std::find_if(lines.begin(), lines.end(),
                                     [&](const OrderProductModelPtr &l) { return l->cartId == edited->cartId; });
        // A line still in the order is replaced where it stands and keeps its place and cart id.
        // One that is gone by now is added at the end under a new id.
        if (it != lines.end()) {
            *it = edited;
        } else {
            edited->cartId = newCartId();
            lines.push_back(edited);
        }
        emit currentTakeawayOrdersChanged();
    } else {
        edited->cartId = newCartId();
        setCurrentTakeawayOrdersValue({newTakeawayOrder(edited)});
    }
    setIsLoadingValue(false);
    if (e) e->clearProduct();
    setIsLoadingValue(false);
    setIsLoadingOrder(false);
    // Both requests are started without waiting, one for this line and one for the whole order.
    // The notice that follows speaks of the changed line, not of the prices.
    calculatePrice(edited);
    reCaclulateTakeawayOrder();
    postNotice(Lang::instance().message_product_updated(), QStringLiteral("success"), 800);
}

void OrderViewModel::copyTakeawayProduct(const QString &cartId) {
    OrderProductModelPtr line;
    if (const auto order = currentTakeawayOrder(); order && order->orderProducts)
        for (const auto &l : *order->orderProducts)
            if (l->cartId == cartId) {
                line = l;
                break;
            }
    if (line) {
        // Repeating a takeaway line raises its quantity, from 2 to 3 for instance, whereas the
        // dine-in copy makes a separate line.
        line->quantity = line->quantity.value_or(0) + 1;
        emit currentTakeawayOrdersChanged();
    } else {
        qCWarning(lcOrder) << "takeaway line to repeat is not in the current takeaway order";
    }
    // Runs even when the line was not found, so that the copy state and the loading flags are
    // cleared either way.
    completeEdit();
    reCaclulateTakeawayOrder();
    if (auto *e = editor()) e->clearProduct();
    setIsLoadingValue(false);
    setIsLoadingOrder(false);
    if (line) calculatePrice(line);
}

QCoro::Task<> OrderViewModel::calculatePrice(OrderProductModelPtr line) {
    QPointer<OrderViewModel> self(this);
    if (!line) co_return;
    const QString cartId = line->cartId.value_or(QString());
    // Tells which line is waiting for its price. It is set back at the end whether or not a price
    // came.
    if (auto *c = cart()) c->setLoadItemPrice(cartId);
    // Without a takeaway order nothing is requested, so a dine-in line passed in here is not
    // priced.
    if (currentTakeawayOrder()) {
        const auto price = co_await m_service.calculateProductPrice(*line);
        if (!self) co_return;
        // Only the takeaway line that was priced takes the answer, found again after the wait: another line
        // of the same product, or a table's line being edited, is not this one.
        if (const auto order = currentTakeawayOrder(); order && order->orderProducts && !cartId.isEmpty())
            for (const auto &l : *order->orderProducts)
                if (l->cartId == cartId) {
                    // Stores the answer even when it is empty, so a failed pricing clears the old
                    // amount instead of leaving one for an earlier quantity.
                    l->totalProductsPrice = price;
                    emit currentTakeawayOrdersChanged();
                    break;
                }
    }
    if (auto *c = cart()) c->setLoadItemPrice(QString());
}

QCoro::Task<> OrderViewModel::reCaclulateTakeawayOrder() {
    QPointer<OrderViewModel> self(this);
    const auto order = currentTakeawayOrder();
    // Returns before any flag is raised, so callers can use this without checking for an order
    // first.
    if (!order) co_return;
    const auto reply = co_await m_service.calculateTakeawayPrice(*order);
    if (!self) co_return;
    setIsLoadingOrder(true);
    setIsCalculating(true);
    // A refused pricing carries no amounts: copying them would wipe the total and the money already taken.
    if (reply && !reply->error && currentTakeawayOrder() == order) {
        // Reached only while the priced order is still the current one; a reply for an order that
        // was held or replaced during the wait is dropped.
        copyPricing(*order, *reply, true);
        emit currentTakeawayOrdersChanged();
        setIsLoadingOrder(false);
        setIsCalculating(false);
    } else if (reply && reply->error) {
        qCWarning(lcOrder) << "Takeaway/Pricing refused:" << *reply->error;
    }
    calculateTakeawayItems();
    setIsLoadingOrder(false);
    setIsCalculating(false);
}

QCoro::Task<> OrderViewModel::caclulateTakeawayOrder(OrderModelPtr order) {
    QPointer<OrderViewModel> self(this);
    if (!order) co_return;
    const auto reply = co_await m_service.calculateTakeawayPrice(*order);
    if (!self) co_return;
    setIsLoadingOrder(true);
    setIsCalculating(true);
    // Either way the given order becomes the current one. A failure is shown and leads to one
    // further attempt without the discount, because reCaclulateTakeawayOrder does not come back
    // here.
    if (!reply || reply->error) {
        postError();
        // Removed before the second request, so that one asks for the price of the order without
        // them.
        order->totalDiscountAmount.reset();
        order->totalDiscountPercentage.reset();
        setCurrentTakeawayOrdersValue({order});
        emit currentTakeawayOrdersChanged();
        // Prices whatever order is current, so the order has to be set just above first.
        reCaclulateTakeawayOrder();
    } else {
        // The false leaves calculatedPrice as it was.
        copyPricing(*order, *reply, false);
        setCurrentTakeawayOrdersValue({order});
        emit currentTakeawayOrdersChanged();
    }
    setIsLoadingOrder(false);
    setIsCalculating(false);
}

QCoro::Task<> OrderViewModel::updateTakeawayOrderType(QString orderTypeId) {
    QPointer<OrderViewModel> self(this);
    setIsLoadingValue(true);
    setIsLoadingOrder(true);
    const auto order = currentTakeawayOrder();
    if (order) {
        const auto initial = app() ? app()->initialData() : std::nullopt;
        // The new order type brings its default payment type along. An id that is not in the list
        // leaves the payment type alone, but the lines below still take the id.
        if (initial && initial->orderTypes)
            for (const auto &type : *initial->orderTypes)
                if (type.id == orderTypeId) {
                    order->paymentTypeID = type.defaultPaymentTypeId;
                    break;
                }
        // Goes by index and reads the size again on each turn, because the list can change during
        // the wait inside; iterators of a range loop could be left dangling.
        for (size_t i = 0; order->orderProducts && i < order->orderProducts->size(); ++i) {
            // A pointer of its own keeps the line alive if it is removed from the order while its
            // price is fetched.
            const OrderProductModelPtr line = (*order->orderProducts)[i];
            line->orderTypeId = orderTypeId;
            const auto price = co_await m_service.calculateProductPrice(*line);
            if (!self) co_return;
            // The line is found again by its cart id: one removed meanwhile must not shift the answer.
            if (order->orderProducts)
                for (const auto &l : *order->orderProducts)
                    if (l->cartId == line->cartId) {
                        l->totalProductsPrice = price;
                        break;
                    }
        }
        emit currentTakeawayOrdersChanged();
        // An order without lines is not sent for pricing.
        if (order->orderProducts && !order->orderProducts->empty()) {
            co_await caclulateTakeawayOrder(order);
            if (!self) co_return;
        }
    }
    setIsLoadingOrder(false);
    setIsLoadingValue(false);
}

// ---- takeaway on-hold orders and life cycle -----------------------------------------------------------

QCoro::Task<> OrderViewModel::setOrderOnHold(QString callName) {
    QPointer<OrderViewModel> self(this);
    // Shared with updateOrderOnHold: a second request during the wait would post the same order
    // again.
    if (m_isHolding) {
        qCWarning(lcOrder) << "hold asked for while another is under way";
        co_return;
    }
    if (auto *t = takeaway()) t->setShowOnHoldValue(false);
    setIsLoadingValue(true);
    bool saved = false;
    bool sent = false;
    if (const auto order = currentTakeawayOrder()) {
        setIsHolding(true);
        sent = true;
        // Replaces the whole takeaway part, so anything else it held, such as an order number, is
        // gone from the order before it is posted.
        order->takeAwayData = heldPart(callName);
        const auto id = co_await m_service.createOnHoldTakeAwayOrder(*order);
        if (!self) co_return;
        setIsHolding(false);
        if (id) {
            saved = true;
            // An order begun while the request ran is not the one that was saved, so it stays.
            if (currentTakeawayOrder() == order) setCurrentTakeawayOrdersValue({});
        } else {
            emit currentTakeawayOrdersChanged(); // the call name shows on the kept order
        }
    }
    setIsLoadingValue(false);
    if (auto *t = takeaway()) t->setShowOnHold();
    // Three endings: saved gives the success notice, sent without an id in return gives the error,
    // and with no order to hold nothing is said.
    if (saved)
        postNotice(Lang::instance().message_order_saved(), QStringLiteral("success"), 1000);
    else if (sent)
        postError();
}

QCoro::Task<> OrderViewModel::updateOrderOnHold() {
    QPointer<OrderViewModel> self(this);
    if (m_isHolding) {
        qCWarning(lcOrder) << "re-hold asked for while another hold is under way";
        co_return;
    }
    if (const auto order = currentTakeawayOrder()) {
        setIsHolding(true);
        setIsLoadingValue(true);
        setIsLoadingOrder(true);
        const auto stored = co_await m_service.updateOnHoldTakeAwayOrder(*order);
        if (!self) co_return;
        setIsHolding(false);
        if (stored) {
            // As in setOrderOnHold, only the order that was stored leaves the screen. After a
            // failure it stays current and can be held again.
            if (currentTakeawayOrder() == order) setCurrentTakeawayOrdersValue({});
            setIsLoadingValue(false);
            setIsLoadingOrder(false);
        } else {
            postError();
        }
    }
    calculateTakeawayItems();
    setIsLoadingValue(false);
    setIsLoadingOrder(false);
}

QCoro::Task<> OrderViewModel::getOnHoldTakeAwayOrders() {
    QPointer<OrderViewModel> self(this);
    setIsLoadingValue(true);
    setIsLoadingOrder(true);
    if (auto *t = takeaway()) t->setShowOnHoldValue(false);
    auto orders = co_await m_service.getOnHoldTakeAwayOrders();
    if (!self) co_return;
    // A failure keeps the list shown and says so: an empty list would read as "nothing on hold". Opening the
    // list again asks again.
    if (orders) setOnHoldOrdersValue(std::move(*orders));
    setIsLoadingValue(false);
    setIsLoadingOrder(false);
    if (!orders) postError();
}

QCoro::Task<> OrderViewModel::getTakeawayOrder() {
    QPointer<OrderViewModel> self(this);
    setIsLoadingValue(true);
    setIsCalculating(true);
    setIsLoadingOrder(true);
    // Only a takeaway order the server knows is asked for again: posting a new one, or one left in the
    // background while a table was paid, would file it as held.
    const auto order = currentTakeawayOrder();
    if (order && order->id && currentMode() == kTakeaway) {
        const auto stored = co_await m_service.updateOnHoldTakeAwayOrder(*order);
        if (!self) co_return;
        // The server's version takes the place of the local one. If the request fails, the local
        // order stays as it is.
        if (stored) setCurrentTakeawayOrdersValue({stored});
    }
    setIsLoadingValue(false);
    setIsCalculating(false);
    setIsLoadingOrder(false);
    calculateTakeawayItems();
    // The move to index 1 happens whether or not an order was refreshed.
    if (auto *a = app()) co_await a->setSelectedIndex(1);
}

void OrderViewModel::setShowOnHold(bool value) {
    setIsLoadingValue(true);
    setIsLoadingOrder(true);
    if (auto *t = takeaway()) t->setShowOnHoldValue(value);
    setIsLoadingValue(false);
    setIsLoadingOrder(false);
}

void OrderViewModel::reloadTakeawayOrders() {
    setIsLoadingValue(true);
    setIsLoadingOrder(true);
    // No request is made: the loading flags go up and come down 50 ms later. The context argument
    // cancels the call if the store is destroyed before that.
    QTimer::singleShot(50, this, [this] {
        setIsLoadingValue(false);
        setIsLoadingOrder(false);
    });
}

QCoro::Task<> OrderViewModel::setCurrentTakeawayOrder(OrderModelPtr order) {
    QPointer<OrderViewModel> self(this);
    setIsLoadingOrder(true);
    setIsLoadingValue(true);
    // Only an order of status 1 can become current. Any other, and a null one, leaves the list
    // empty.
    const bool open = order && order->orderStatus == 1;
    setCurrentTakeawayOrdersValue(open ? std::vector<OrderModelPtr>{order} : std::vector<OrderModelPtr>{});
    if (open) {
        co_await reCaclulateTakeawayOrder();
        if (!self) co_return;
        // Counts the units again now that the order is priced; the payment store is cleared after
        // that, so it does not carry over values from the order before.
        calculateTakeawayItems();
        if (auto *p = ServiceLocator::get<PaymentViewModel>()) p->clearPayment();
    }
    setIsLoadingOrder(false);
    setIsLoadingValue(false);
}

QCoro::Task<> OrderViewModel::setCurrentTakeawayOrders(std::vector<OrderModelPtr> orders) {
    QPointer<OrderViewModel> self(this);
    setCurrentTakeawayOrdersValue({});
    setIsLoadingValue(true);
    setIsLoadingOrder(true);
    // The list stays empty for 100 ms before the new orders go in, so views see an empty list in
    // between.
    co_await QCoro::sleepFor(std::chrono::milliseconds(100));
    if (!self) co_return;
    setCurrentTakeawayOrdersValue(std::move(orders));
    calculateTakeawayItems();
    setIsLoadingOrder(false);
    setIsLoadingValue(false);
}

QCoro::Task<> OrderViewModel::resetCurrentTakeawayOrders() {
    setCurrentTakeawayOrdersValue({});
    calculateTakeawayItems();
    co_await reCaclulateTakeawayOrder();
}

// ---- the takeaway road of removing lines ---------------------------------------------------------------

QCoro::Task<> OrderViewModel::removeTakeawayLine(QString cartId) {
    QPointer<OrderViewModel> self(this);
    // There are three cases: an order the server does not know is changed here only, a held order
    // with a single line is cancelled, and any other held order is saved again as a whole. An
    // unknown cart id changes nothing.
    const auto order = currentTakeawayOrder();
    if (!order || !order->orderProducts) co_return;
    // Refers into the order, which the local pointer keeps alive through the waits even if the
    // list drops it.
    auto &lines = *order->orderProducts;
    const auto it =
        std::find_if(lines.begin(), lines.end(), [&](const OrderProductModelPtr &l) { return l->cartId == cartId; });
    if (it == lines.end()) co_return;

    if (!order->id) {
        // Never held: the server does not know it.
        lines.erase(std::remove_if(lines.begin(), lines.end(),
                                   [&](const OrderProductModelPtr &l) { return l->cartId == cartId; }),
                    lines.end());
        emit currentTakeawayOrdersChanged();
        co_await reCaclulateTakeawayOrder();
        co_return;
    }

    if (lines.size() == 1) {
        // The held order's only line: posting it with quantity 0 cancels the held order.
        const OrderProductModelPtr only = lines.front();
        // Remembered so that a refused cancellation can put it back; the line posted with 0 is the
        // live one, not a copy.
        const auto quantity = only->quantity;
        only->quantity = 0;
        const bool cancelled = co_await m_service.cancelOnHoldTakeAwayOrder(*order);
        if (!self) co_return;
        if (cancelled) {
            setCurrentTakeawayOrdersValue({});
            setIsLoadingValue(true);
            setIsLoadingOrder(true);
            co_await QCoro::sleepFor(std::chrono::milliseconds(100));
            if (!self) co_return;
            setIsLoadingValue(false);
            setIsLoadingOrder(false);
        } else {
            only->quantity = quantity;
        }
        co_return;
    }

    // Saved again without the line: the copy carries every line, the removed one with quantity 0.
    auto copy = OrderModel::fromJson(nlohmann::json::parse(order->toJson().dump()));
    // Going through JSON gives the copy line objects of its own. Copying the order directly would
    // share them, and setting 0 would then change the shown order before the server had agreed.
    if (!copy) co_return;
    if (copy->orderProducts)
        for (const auto &l : *copy->orderProducts)
            if (l->cartId == cartId) l->quantity = 0;
    const auto stored = co_await m_service.updateOnHoldTakeAwayOrder(*copy);
    if (!self) co_return;
    if (stored) {
        // A reply without lines means that nothing of the order is left, so the list is emptied
        // instead of holding an empty order.
        const bool hasLines = stored->orderProducts && !stored->orderProducts->empty();
        setCurrentTakeawayOrdersValue(hasLines ? std::vector<OrderModelPtr>{stored} : std::vector<OrderModelPtr>{});
    } else {
        postError();
        // On failure the list is emptied and the same order set back 100 ms later. Its quantities
        // were never touched, so the line appears again as it was.
        setCurrentTakeawayOrdersValue({});
        setIsLoadingValue(true);
        setIsLoadingOrder(true);
        co_await QCoro::sleepFor(std::chrono::milliseconds(100));
        if (!self) co_return;
        setCurrentTakeawayOrdersValue({order});
        setIsLoadingValue(false);
        setIsLoadingOrder(false);
    }
}

// ---- small actions ------------------------------------------------------------------------------------

void OrderViewModel::setIsLoading(bool) {}
void OrderViewModel::setGroupMode(const QVariant &) {}

// These wrappers start the coroutine and drop the task. A QCoro task begins at once and runs on
// without its handle, so the caller neither waits nor learns the result.
void OrderViewModel::startGetOrder() { getOrder(); }
void OrderViewModel::startQuickAddToCart(const QString &productId, const QVariant &productSizeId,
                                         const QVariant &weight) {
    std::optional<QString> size;
    // An invalid or null variant means that no size or weight was given. A weight of 0 is a value
    // and is passed on as 0.
    if (productSizeId.isValid() && !productSizeId.isNull()) size = productSizeId.toString();
    std::optional<double> w;
    if (weight.isValid() && !weight.isNull()) w = weight.toDouble();
    quickAddToCart(productId, size, w);
}
void OrderViewModel::startAddEditedProductToCart() { addEditedProductToCart(); }
void OrderViewModel::startCopyExistingProduct(const QString &cartId) { copyExistingProduct(cartId); }
void OrderViewModel::startUpdateEditedProductDineIn() { updateEditedProductDineIn(); }
void OrderViewModel::startPlaceOrder() { placeOrder(); }
void OrderViewModel::startResetOrders() { resetOrders(); }
void OrderViewModel::startUpdateStateOfOrderForm(const QString &orderId) { updateStateOfOrderForm(orderId); }
void OrderViewModel::startGetOnHoldTakeAwayOrders() { getOnHoldTakeAwayOrders(); }
void OrderViewModel::startSetOrderOnHold(const QString &callName) { setOrderOnHold(callName); }
void OrderViewModel::startUpdateOrderOnHold() { updateOrderOnHold(); }
void OrderViewModel::startUpdateTakeawayOrderType(const QString &orderTypeId) { updateTakeawayOrderType(orderTypeId); }

QString OrderViewModel::toString() const {
    // Reads stored fields and companion states alike. The two QVariant fields are turned into text
    // by hand, because TextForm has no form for that type.
    TextForm::Builder b;
    b.add("productCategories", m_productCategories)
        .add("isLoading", m_isLoading)
        .add("isAddingProduct", m_isAddingProduct)
        .add("isLoadingCustomer", m_isLoadingCustomer)
        .add("isCalculating", m_isCalculating)
        .add("currentOrders", m_currentOrders)
        .add("currentTakeawayOrders", m_currentTakeawayOrders)
        .add("onHoldOrders", m_onHoldOrders)
        .add("orderProducts", orderProducts())
        .add("partialPaymentProducts", m_partialPaymentProducts)
        .add("activeOrderId", m_activeOrderId)
        .add("isGroupMode", m_isGroupMode.isValid() ? TextForm::of(m_isGroupMode.toBool()) : QStringLiteral("null"))
        .add("selectedPaid", m_selectedPaid)
        .add("groupType", m_groupType)
        .add("pendingItemsToDelete", m_pendingItemsToDelete)
        .add("pendingOrder", m_pendingOrder)
        .add("totalSelected", m_totalSelected)
        .add("loadingOrder", m_loadingOrder)
        .add("newPlateOrder", m_newPlateOrder.isValid() ? m_newPlateOrder.toString() : QStringLiteral("null"))
        .add("newOrderType", m_newOrderType)
        .add("newTag", m_newTag)
        .add("selectedDiscount", m_selectedDiscount)
        .add("isRemoving", m_isRemoving)
        .add("orderTypeId", m_orderTypeId)
        .add("tableUnsentProducts", m_tableUnsentProducts)
        .add("selectedCartItems", selectedCartItems())
        .add("navigateToEdit", navigateToEdit())
        .add("productToCopy", productToCopy())
        .add("cartIdToCopy", cartIdToCopy())
        .add("isNavigate", isNavigate())
        .add("cartIdsToHide", cartIdsToHide())
        .add("loadItemPrice", loadItemPrice())
        .add("needAccess", needAccess())
        .add("accessDenied", accessDenied())
        .add("accessError", accessError())
        .add("accessType", accessType())
        .add("tempToken", tempToken())
        .add("isSelectMode", isSelectMode())
        .add("totalTableItems", totalTableItems())
        .add("showOnHold", showOnHold())
        .add("totalTakeawayItems", totalTakeawayItems());
    return b.text();
}
