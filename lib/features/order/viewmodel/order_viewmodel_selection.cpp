// The order store's line selection, its bulk edits, the deletion of chosen lines and the hand-off of lines
// to a partial payment.
#include "order_viewmodel.h"

#include <QDateTime>
#include <QMetaObject>
#include <QTimer>
#include <algorithm>

#include "app_viewmodel.h"
#include "cart_state.h"
#include "dine_in_order_state.h"
#include "lang.h"
#include "logger.h"
#include "order_access_state.h"
#include "screen_host.h"
#include "snack_message_model.h"
#include "table_category_viewmodel.h"

namespace {
const QString kTakeaway = QStringLiteral("Takeaway");
const QString kDineIn = QStringLiteral("dineIn");

AppViewModel *app() { return ServiceLocator::get<AppViewModel>(); }
TableCategoryViewModel *tables() { return ServiceLocator::get<TableCategoryViewModel>(); }

QString mode() { return app() ? app()->mode() : QString(); }

QString tableIdOf(const std::optional<TableModel> &table) { return table && table->id ? *table->id : QString(); }

std::optional<TableModel> selectedTable() {
    auto *t = tables();
    if (!t || t->selectedTable().isEmpty()) return std::nullopt;
    return t->selectedTableData();
}

QString now() { return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")); }

bool holds(const std::optional<std::vector<OrderProductModelPtr>> &lines, const OrderProductModelPtr &line) {
    return lines && std::find(lines->begin(), lines->end(), line) != lines->end();
}

void notice(int durationMs) {
    if (!app()) return;
    SnackMessageModel message;
    message.message = Lang::instance().error_action();
    message.type = QStringLiteral("error");
    message.duration = durationMs;
    app()->setSnackMessage(message);
}

// The server order as it survives being written and read back: what the server is sent to change it.
std::optional<OrderModel> roundTrip(const OrderModel &order) { return OrderModel::fromJson(order.toJson()); }
} // namespace

// ---- selection ----------------------------------------------------------------------------------------------

void OrderViewModel::setSelectedCartItems(const QString &cartId) {
    if (auto *c = cart()) c->setSelectedCartItems(cartId);
}

void OrderViewModel::emptySelectedCartItems() {
    if (auto *c = cart()) c->emptySelectedCartItems();
}

bool OrderViewModel::checkIfSelected(const QString &cartId) const { return selectedCartItems().contains(cartId); }

void OrderViewModel::toggleSelectMode() {
    if (auto *d = dineIn()) d->setIsSelectMode(!d->isSelectMode());
}

// ---- bulk edits ---------------------------------------------------------------------------------------------

OrderModelPtr OrderViewModel::ensureLocalOrder(const QString &tableId, const TableModel &table) {
    if (auto local = localOrderOf(tableId)) return local;
    auto order = std::make_shared<OrderModel>();
    order->id = table.dineInOrder ? table.dineInOrder->id : std::nullopt;
    order->offline = false;
    order->orderOrigin = 2;
    order->orderStatus = 1;
    order->language = 2;
    order->dineInData = DineInDataModel{.tableId = tableId, .numberOfPersons = table.numberOfPersons.value_or(0)};
    order->orderProducts.emplace();
    auto orders = m_currentOrders;
    orders.push_back(order);
    setCurrentOrdersValue(std::move(orders));
    return order;
}

void OrderViewModel::bulkEdit(BulkEdit kind) {
    setIsLoadingValue(true);
    const auto table = selectedTable();
    const QString tableId = tableIdOf(table);
    OrderModelPtr local = localOrderOf(tableId);
    const OrderModelPtr server = table ? table->dineInOrder : nullptr;
    if (tableId.isEmpty() || (!local && !server)) {
        setIsLoadingValue(false);
        return;
    }
    const bool hadLocal = local != nullptr;
    const QStringList selection = selectedCartItems();
    const QString time = now();
    QStringList copied;
    bool failed = false;

    std::vector<OrderProductModelPtr> shown;
    for (const auto &line : orderProducts()) {
        if (failed || !line->cartId || !selection.contains(*line->cartId)) {
            shown.push_back(line);
            continue;
        }
        // A sent line is edited as a copy that keeps its id and cart id, also when an earlier edit carried it
        // into the local order as it was: only an unsent line of the local order is its own.
        const bool own = local && holds(local->orderProducts, line) && line->orderProductStatus == 0;
        const OrderProductModelPtr target = own ? line : std::make_shared<OrderProductModel>(*line);
        switch (kind) {
        case BulkEdit::PlateOrder:
            if (!target->dineInOrderProductData) {
                qCWarning(lcOrder) << "plate order edit of a line without dine-in data";
                failed = true;
                break;
            }
            target->dineInOrderProductData->plateOrder =
                m_newPlateOrder.isValid() && !m_newPlateOrder.isNull() ? std::optional(m_newPlateOrder.toLongLong())
                                                                         : std::nullopt;
            break;
        case BulkEdit::OrderType:
            target->orderTypeId = m_newOrderType.isNull() ? std::nullopt : std::optional(m_newOrderType);
            break;
        case BulkEdit::Tag: target->tagText = m_newTag.isNull() ? std::nullopt : std::optional(m_newTag); break;
        }
        if (failed) {
            shown.push_back(line);
            continue;
        }
        // An unsent line shows and counts its local price: a copy takes the server's price of the line.
        if (!own && target->totalProductsPrice) target->tmpPrice = target->totalProductsPrice;
        target->orderProductStatus = 0;
        if (kind != BulkEdit::Tag) target->dtInitial = time;
        if (!own) copied << *line->cartId;
        shown.push_back(target);
    }

    if (hadLocal) {
        std::vector<OrderProductModelPtr> kept;
        for (const auto &line : shown)
            if (line->orderProductStatus != 5) kept.push_back(line);
        local->orderProducts = std::move(kept);
        emit currentOrdersChanged();
    } else {
        std::vector<OrderProductModelPtr> unsent;
        for (const auto &line : shown)
            if (line->orderProductStatus == 0) unsent.push_back(line);
        ensureLocalOrder(tableId, *table)->orderProducts = std::move(unsent);
        emit currentOrdersChanged();
    }
    // The originals of the copies stay out of the list until the copies are sent or dropped.
    if (auto *c = cart())
        for (const auto &id : copied) c->hideCartId(id);
    setOrderProducts(std::move(shown));

    if (failed) {
        notice(2000);
        setIsLoadingValue(false);
        return;
    }
    if (kind == BulkEdit::Tag) {
        calculateTableItems();
        setIsLoadingValue(false);
        if (auto *d = dineIn()) d->setIsSelectMode(false);
        if (auto *c = cart()) c->emptySelectedCartItems();
        return;
    }
    if (auto *c = cart()) c->clearSelectedItems();
    if (kind == BulkEdit::PlateOrder) setNewPlateOrder(QVariant());
    if (auto *d = dineIn()) d->setIsSelectMode(false);
    calculateTableItems();
    setIsLoadingValue(false);
}

QCoro::Task<> OrderViewModel::updatePartialPlateOrder() {
    bulkEdit(BulkEdit::PlateOrder);
    co_return;
}

QCoro::Task<> OrderViewModel::updateOrderType() {
    bulkEdit(BulkEdit::OrderType);
    co_return;
}

QCoro::Task<> OrderViewModel::updatePartialOrderTag() {
    bulkEdit(BulkEdit::Tag);
    co_return;
}

QCoro::Task<> OrderViewModel::updateDineInOrderType(QString orderTypeId) {
    QPointer<OrderViewModel> self(this);
    setIsLoadingValue(true);
    setIsLoadingOrder(true);
    const auto table = selectedTable();
    const QString tableId = tableIdOf(table);
    const OrderModelPtr server = table ? table->dineInOrder : nullptr;
    const QStringList hidden = cartIdsToHide();

    // The sent lines are carried as copies into the local order, as the bulk order-type edit does, so that
    // the next PLACE ITEMS tells the server; lines already carried (their originals hidden) are changed
    // below with the local ones. Each line is priced with its new type: that is the price it is sent with.
    std::vector<OrderProductModelPtr> sentLines;
    if (server && server->orderProducts)
        for (const auto &line : *server->orderProducts)
            if (line->orderProductStatus != 5 && !(line->cartId && hidden.contains(*line->cartId)))
                sentLines.push_back(line);
    OrderModelPtr local = localOrderOf(tableId);
    const std::vector<OrderProductModelPtr> ownLines =
        local && local->orderProducts ? *local->orderProducts : std::vector<OrderProductModelPtr>{};
    if (!local && !sentLines.empty() && table) local = ensureLocalOrder(tableId, *table);

    std::vector<std::pair<OrderProductModelPtr, OrderProductModelPtr>> carried; // original, copy
    for (const auto &line : sentLines) {
        auto copy = std::make_shared<OrderProductModel>(*line);
        copy->orderTypeId = orderTypeId;
        const auto price = co_await m_service.calculateProductPrice(*copy);
        if (!self) co_return;
        copy->tmpPrice = price ? std::optional(*price) : copy->totalProductsPrice;
        copy->orderProductStatus = 0;
        carried.emplace_back(line, copy);
    }
    for (const auto &line : ownLines) {
        if (line->orderProductStatus != 0) continue;
        line->orderTypeId = orderTypeId;
        const auto price = co_await m_service.calculateProductPrice(*line);
        if (!self) co_return;
        if (price) line->tmpPrice = *price;
    }

    local = localOrderOf(tableId);
    if (local && !carried.empty()) {
        if (!local->orderProducts) local->orderProducts.emplace();
        auto &lines = *local->orderProducts;
        for (const auto &[original, copy] : carried) {
            // A sent line the local order held as it was gives way to its copy.
            std::erase_if(lines, [&](const OrderProductModelPtr &l) { return l->cartId == original->cartId; });
            lines.push_back(copy);
            if (auto *c = cart()) c->hideCartId(original->cartId.value_or(QString()));
        }
        emit currentOrdersChanged();
    }
    // Shown from the local order and the table's record as they stand now: a reload that ended during the
    // pricing holds line objects of its own, which a copy cannot be matched with.
    if (const auto current = selectedTable(); tableIdOf(current) == tableId) {
        setOrderProducts(tableLines(local, current ? current->dineInOrder : nullptr));
    }

    setIsLoadingValue(false);
    setIsLoadingOrder(false);
    if (auto *d = dineIn()) d->setIsSelectMode(false);
    if (auto *c = cart()) c->clearSelectedItems();
    calculateTableItems();
}

// ---- deleting chosen lines ----------------------------------------------------------------------------------

void OrderViewModel::dropLocalCopies(const QStringList &cartIds) {
    const OrderModelPtr local = tableLocalOrder();
    if (local && local->orderProducts) {
        const auto before = local->orderProducts->size();
        std::erase_if(*local->orderProducts,
                      [&](const OrderProductModelPtr &l) { return l->cartId && cartIds.contains(*l->cartId); });
        if (local->orderProducts->size() != before) emit currentOrdersChanged();
    }
    if (auto *c = cart())
        for (const auto &id : cartIds) c->showCartId(id);
}

void OrderViewModel::closingRefresh() {
    emptySelectedCartItems();
    calculateTableItems();
    if (auto *t = tables()) t->getTableById();
    auto started = getOrder();
}

QCoro::Task<> OrderViewModel::removeSelectedFromCart(QStringList cartIds) {
    QPointer<OrderViewModel> self(this);
    if (cartIds.isEmpty()) co_return;
    const QString current = mode();
    if (current == kTakeaway) {
        co_await removeFromCart(cartIds.first(), false);
        co_return;
    }
    if (current != kDineIn) co_return;

    const auto table = selectedTable();
    const OrderModelPtr server = table ? table->dineInOrder : nullptr;
    QStringList toDelete;
    for (const auto &cartId : cartIds) {
        OrderProductModelPtr found;
        if (server && server->orderProducts)
            for (const auto &line : *server->orderProducts)
                if (line->cartId == cartId) {
                    found = line;
                    break;
                }
        if (!found || found->orderProductStatus == 0) {
            // Only here: dropped from the local order, no request.
            auto started = removeFromCart(cartId, true);
            continue;
        }
        if (found->orderProductStatus == 3) toDelete << cartId;
        // Lines being prepared, served or paid stay.
    }
    if (toDelete.isEmpty() || !server->orderProducts || server->orderProducts->empty()) {
        closingRefresh();
        co_return;
    }

    auto deletion = roundTrip(*server);
    if (!deletion) {
        qCWarning(lcOrder) << "the table's order does not read back; nothing deleted";
        closingRefresh();
        co_return;
    }
    std::vector<OrderProductModelPtr> lines;
    if (deletion->orderProducts)
        for (const auto &line : *deletion->orderProducts)
            if (line->cartId && toDelete.contains(*line->cartId)) {
                line->quantity = 0;
                lines.push_back(line);
            }
    deletion->orderProducts = lines;
    const auto deletionOrder = std::make_shared<OrderModel>(*deletion);

    const auto result = co_await m_service.placeOrder(*deletion, std::nullopt);
    if (!self) co_return;

    if (result.isLeft()) {
        if (auto *a = access()) a->clearAccess();
        setPendingOrder(nullptr);
        if (auto *a = app()) a->removePermissionToken();
        dropLocalCopies(toDelete);
        closingRefresh();
        co_return;
    }
    const QString error = EitherX::asRight(result);
    if (error == QLatin1String("null")) {
        // The server took the table's last lines and freed it.
        dropLocalCopies(toDelete);
        const bool allSent = std::all_of(orderProducts().begin(), orderProducts().end(),
                                         [](const OrderProductModelPtr &l) { return l->orderProductStatus == 3; });
        if (lines.size() == 1 && allSent) {
            if (auto *a = app()) auto started = a->setSelectedIndex(0);
        } else {
            closingRefresh();
        }
        co_return;
    }
    if (error == QLatin1String("401") || error == QLatin1String("403")) {
        // The user may not delete sent lines: the deletion waits for an access no screen asks for yet.
        if (auto *a = access()) {
            a->setNeedAccess(true);
            a->setTempToken(QString());
            a->setAccessType(QStringLiteral("removeItem"));
        }
        setPendingOrder(deletionOrder);
        emptySelectedCartItems();
        co_return;
    }
    // Refused ("400") or failed on the way: said, and the order shown as the server holds it.
    qCWarning(lcOrder) << "deleting sent lines failed:" << error;
    if (auto *a = access()) a->clearAccess();
    setPendingOrder(nullptr);
    notice(4000);
    emptySelectedCartItems();
    co_await getOrder();
    if (!self) co_return;
    if (auto *t = tables()) t->getTableById();
    calculateTableItems();
}

// ---- partial payment ----------------------------------------------------------------------------------------

void OrderViewModel::setPartialPaymentProducts(std::vector<PartialOrderProductModel> products, QObject *context,
                                               bool wide) {
    setPartialPaymentProductsValue(std::move(products));
    if (context) QMetaObject::invokeMethod(context, "close");
    ScreenHost::instance().open(wide ? QStringLiteral("PaymentDialog") : QStringLiteral("PaymentSheet"));
}

// ---- QML entries --------------------------------------------------------------------------------------------

void OrderViewModel::startRemoveSelectedFromCart(const QStringList &cartIds) { auto started = removeSelectedFromCart(cartIds); }
void OrderViewModel::startUpdatePartialPlateOrder() { auto started = updatePartialPlateOrder(); }
void OrderViewModel::startUpdateOrderType() { auto started = updateOrderType(); }
void OrderViewModel::startUpdatePartialOrderTag() { auto started = updatePartialOrderTag(); }
void OrderViewModel::startUpdateDineInOrderType(const QString &orderTypeId) {
    auto started = updateDineInOrderType(orderTypeId);
}
