#pragma once
// The order store: the tables' local orders (lines not sent yet, at most one order per table), the current
// takeaway order, the lines the order panel shows for the selected table, and the flags the order screens
// watch. Everything else about an order lives on the server and is fetched again whenever it is shown.
//
// Asynchronous actions are coroutines for C++ callers (`co_await order->getOrder()`); QML starts them with
// the matching `start...` invokable, which does not wait.

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

#include "app_export.h"
#include "customer_order_model.h"
#include "discount_model.h"
#include "observable.h"
#include "order_list_model.h"
#include "order_model.h"
#include "order_product_list_model.h"
#include "order_service.h"
#include "tap_order.h"
#include "partial_payment_model.h"
#include "payment_method_model.h"
#include "service_locator.h"
#include "state_value.h"
#include "table_model.h"

#include <QCoroTask>

class CartState;
class DineInOrderState;
class TakeawayOrderState;
class OrderAccessState;
class TableCategoriesService;

class APP_EXPORT OrderViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    LOCATOR_SINGLETON(OrderViewModel)

    // Reserved: nothing writes it.
    STATE_VALUE(std::vector<OrderModelPtr>, productCategories, setProductCategories, {})
    OBSERVABLE_RO(bool, isLoading, setIsLoadingValue, false)
    OBSERVABLE_RO(bool, isAddingProduct, setIsAddingProduct, false)
    OBSERVABLE_RO(bool, isLoadingCustomer, setIsLoadingCustomer, false)
    OBSERVABLE_RO(bool, isCalculating, setIsCalculating, false)
    // The tables' local orders; `setCurrentOrders` is the delayed action, this the plain write.
    STATE_VALUE(std::vector<OrderModelPtr>, currentOrders, setCurrentOrdersValue, {})
    // The current takeaway order as its only element.
    STATE_VALUE(std::vector<OrderModelPtr>, currentTakeawayOrders, setCurrentTakeawayOrdersValue, {})
    STATE_VALUE(std::vector<OrderModelPtr>, onHoldOrders, setOnHoldOrdersValue, {})
    STATE_VALUE(std::vector<PartialOrderProductModel>, partialPaymentProducts, setPartialPaymentProductsValue, {})
    OBSERVABLE_RO(QString, activeOrderId, setActiveOrderId, QString())
    OBSERVABLE_RO(QVariant, isGroupMode, setIsGroupMode, QVariant()) // a flag, or undefined
    STATE_VALUE(std::vector<int>, selectedPaid, setSelectedPaid, {})
    OBSERVABLE(QString, groupType, setGroupType, QString("-")) // "-", "time", "plate", "tag", "status"
    STATE_VALUE(std::optional<QStringList>, pendingItemsToDelete, setPendingItemsToDelete, std::nullopt)
    // The order whose line deletion waits for an access grant.
    STATE_VALUE(OrderModelPtr, pendingOrder, setPendingOrder, nullptr)
    OBSERVABLE_RO(int, totalSelected, setTotalSelected, 0)
    OBSERVABLE_RO(bool, loadingOrder, setIsLoadingOrder, false)
    OBSERVABLE(QVariant, newPlateOrder, setNewPlateOrder, QVariant()) // a plate-order value, or undefined
    OBSERVABLE(QString, newOrderType, setNewOrderType, QString())
    OBSERVABLE(QString, newTag, setNewTag, QString())
    STATE_VALUE(std::optional<DiscountTypeModel>, selectedDiscount, setSelectedDiscount, std::nullopt)
    OBSERVABLE_RO(bool, isRemoving, setIsRemoving, false)
    OBSERVABLE_RO(int, orderTypeId, setOrderTypeId, 0)
    STATE_VALUE(std::vector<UnsentProductsPricingModel>, tableUnsentProducts, setTableUnsentProducts, {})
    // A hold or re-hold is under way: a second one would file the order twice.
    OBSERVABLE_RO(bool, isHolding, setIsHolding, false)

    // Lists the screens show.
    Q_PROPERTY(OrderProductListModel *orderProducts READ orderProductsModel CONSTANT)
    Q_PROPERTY(OrderListModel *currentTakeawayOrders READ currentTakeawayOrdersModel CONSTANT)
    Q_PROPERTY(OrderListModel *onHoldOrders READ onHoldOrdersModel CONSTANT)

    // Passed through from the companion states.
    Q_PROPERTY(QStringList selectedCartItems READ selectedCartItems NOTIFY selectedCartItemsChanged)
    Q_PROPERTY(bool navigateToEdit READ navigateToEdit NOTIFY navigateToEditChanged)
    Q_PROPERTY(QString productToCopy READ productToCopy NOTIFY productToCopyChanged)
    Q_PROPERTY(QString cartIdToCopy READ cartIdToCopy NOTIFY cartIdToCopyChanged)
    Q_PROPERTY(bool isNavigate READ isNavigate NOTIFY isNavigateChanged)
    Q_PROPERTY(QStringList cartIdsToHide READ cartIdsToHide NOTIFY cartIdsToHideChanged)
    Q_PROPERTY(QString loadItemPrice READ loadItemPrice NOTIFY loadItemPriceChanged)
    Q_PROPERTY(bool needAccess READ needAccess NOTIFY needAccessChanged)
    Q_PROPERTY(bool accessDenied READ accessDenied NOTIFY accessDeniedChanged)
    Q_PROPERTY(QString accessError READ accessError NOTIFY accessErrorChanged)
    Q_PROPERTY(QString accessType READ accessType NOTIFY accessTypeChanged)
    Q_PROPERTY(QString tempToken READ tempToken NOTIFY tempTokenChanged)
    Q_PROPERTY(bool isSelectMode READ isSelectMode NOTIFY isSelectModeChanged)
    Q_PROPERTY(int totalTableItems READ totalTableItems NOTIFY totalTableItemsChanged)
    Q_PROPERTY(bool showOnHold READ showOnHold NOTIFY showOnHoldChanged)
    Q_PROPERTY(int totalTakeawayItems READ totalTakeawayItems NOTIFY totalTakeawayItemsChanged)

public:
    explicit OrderViewModel(QObject *parent = nullptr);
    ~OrderViewModel() override;

    // The lines shown for the selected table: its unsent lines first, then its sent and paid lines.
    const std::vector<OrderProductModelPtr> &orderProducts() const { return m_orderProducts->lines(); }
    void setOrderProducts(std::vector<OrderProductModelPtr> lines);
    OrderProductListModel *orderProductsModel() const { return m_orderProducts; }
    OrderListModel *currentTakeawayOrdersModel() const { return m_currentTakeawayOrdersModel; }
    OrderListModel *onHoldOrdersModel() const { return m_onHoldOrdersModel; }

    QStringList selectedCartItems() const;
    bool navigateToEdit() const;
    QString productToCopy() const;
    QString cartIdToCopy() const;
    bool isNavigate() const;
    QStringList cartIdsToHide() const;
    QString loadItemPrice() const;
    bool needAccess() const;
    bool accessDenied() const;
    QString accessError() const;
    QString accessType() const;
    QString tempToken() const;
    bool isSelectMode() const;
    int totalTableItems() const;
    bool showOnHold() const;
    int totalTakeawayItems() const;

    // The selected table's local order, or null.
    OrderModelPtr tableLocalOrder() const;

    // ---- loading a table's order
    // `extraLines` is accepted for the callers that pass it; nothing uses it.
    QCoro::Task<> getOrder(std::optional<std::vector<OrderProductModelPtr>> extraLines = std::nullopt);
    // A table the table store has just read for a page being opened: the next load of that table's order takes
    // it instead of reading the table again. Withdrawn once the page is open, whether taken or not.
    void offerTableReply(const QString &tableId, const TableModel &table);
    void withdrawTableReply();
    Q_INVOKABLE void calculateTableItems();
    // Replaces the local orders 100 ms later; completes at once.
    QCoro::Task<> setCurrentOrders(std::vector<OrderModelPtr> orders);
    // The total of the selected table's unsent lines.
    Q_INVOKABLE double calculateDineInOrder() const;

    // ---- adding and editing dine-in lines
    QCoro::Task<> quickAddToCart(QString productId, std::optional<QString> productSizeId = std::nullopt,
                                 std::optional<double> weight = std::nullopt);
    QCoro::Task<> addEditedProductToCart();
    QCoro::Task<> copyExistingProduct(QString cartId);
    QCoro::Task<> updateEditedProductDineIn();
    Q_INVOKABLE void completeEdit();
    // Ends the access-required state of a refused line deletion; the phone order screen runs it on opening.
    Q_INVOKABLE void resetNeedAccess();
    Q_INVOKABLE void setIsNavigate();
    QCoro::Task<std::optional<CustomerOrderModel>> getOrderCustomer(QString customerId);

    // ---- removing lines
    // Dine-in: with `dropLocally` the line leaves the table's local order (no request; the table plan when the
    // table is left with no line here or on the server); then the table and its order are loaded again.
    // Takeaway: the line of an order never held is dropped; a held order is saved again without it, or
    // cancelled when it was its only line.
    QCoro::Task<> removeFromCart(QString cartId, bool dropLocally);
    Q_INVOKABLE void startRemoveFromCart(const QString &cartId, bool dropLocally);
    // Dine-in: lines the server does not hold go through removeFromCart; sent lines are deleted on the server
    // in one post of the table's order holding only them, at quantity 0. Takeaway: the first id only.
    QCoro::Task<> removeSelectedFromCart(QStringList cartIds);
    Q_INVOKABLE void startRemoveSelectedFromCart(const QStringList &cartIds);

    // ---- selection and bulk edits (order_viewmodel_selection.cpp)
    // Ticks the line, or unticks it when it is ticked.
    Q_INVOKABLE void setSelectedCartItems(const QString &cartId);
    Q_INVOKABLE void emptySelectedCartItems();
    Q_INVOKABLE bool checkIfSelected(const QString &cartId) const;
    Q_INVOKABLE void toggleSelectMode();
    // The ticked lines take `newPlateOrder`, `newOrderType` or `newTag` and become lines to be sent. A sent
    // line is edited as a copy (same id and cart id) in the table's local order, the original hidden: the
    // table store's copy of the server order is never written.
    QCoro::Task<> updatePartialPlateOrder();
    QCoro::Task<> updateOrderType();
    QCoro::Task<> updatePartialOrderTag();
    // Every line of the table's order takes the order type, then is priced again.
    QCoro::Task<> updateDineInOrderType(QString orderTypeId);
    // Keeps the lines for the next payment of the table, closes `context` (the sheet or dialog that asks)
    // and opens the payment screen: a dialog on a wide window, a bottom sheet on a narrow one.
    void setPartialPaymentProducts(std::vector<PartialOrderProductModel> products, QObject *context, bool wide);
    Q_INVOKABLE void startUpdatePartialPlateOrder();
    Q_INVOKABLE void startUpdateOrderType();
    Q_INVOKABLE void startUpdatePartialOrderTag();
    Q_INVOKABLE void startUpdateDineInOrderType(const QString &orderTypeId);

    // ---- placing the order
    QCoro::Task<> placeOrder();
    QCoro::Task<> resetOrders();
    Q_INVOKABLE void setCurrentOrderPrinter(const QString &printerId);
    QCoro::Task<> updateStateOfOrderForm(QString orderId);

    // ---- takeaway lines and pricing
    Q_INVOKABLE void calculateTakeawayItems();
    Q_INVOKABLE void resetPartialPaymentProducts();
    QCoro::Task<> quickAddToTakeawayCart(QString productId, std::optional<QString> productSizeId = std::nullopt,
                                         std::optional<double> weight = std::nullopt);
    QCoro::Task<> addEditedProductToTakeawayCart();
    void updateEditedTakeawayProduct();
    // One more unit of the takeaway line with the cart id (the swiped row, not the product's first line).
    void copyTakeawayProduct(const QString &cartId);
    // The price of one line, written into the current takeaway order's line of the same cart id only (the
    // product editor's weight change calls it in every mode).
    QCoro::Task<> calculatePrice(OrderProductModelPtr line);
    // The whole current takeaway order priced again; a refused pricing keeps the order's amounts.
    QCoro::Task<> reCaclulateTakeawayOrder();
    // The given order priced and made the current takeaway order.
    QCoro::Task<> caclulateTakeawayOrder(OrderModelPtr order);
    QCoro::Task<> updateTakeawayOrderType(QString orderTypeId);

    // ---- takeaway on-hold orders and life cycle
    QCoro::Task<> setOrderOnHold(QString callName);
    QCoro::Task<> updateOrderOnHold();
    QCoro::Task<> getOnHoldTakeAwayOrders();
    // The server's copy of the current order after a payment; asked only in takeaway mode for an order that
    // has an id.
    QCoro::Task<> getTakeawayOrder();
    Q_INVOKABLE void setShowOnHold(bool value);
    Q_INVOKABLE void reloadTakeawayOrders();
    QCoro::Task<> setCurrentTakeawayOrder(OrderModelPtr order);
    QCoro::Task<> setCurrentTakeawayOrders(std::vector<OrderModelPtr> orders);
    QCoro::Task<> resetCurrentTakeawayOrders();
    // The current takeaway order gone for good on the server; both end on the catalogue page, a refusal
    // with the error notice and the order still current. An order without id is not abandoned on the
    // server but only dropped here, and the page stays.
    QCoro::Task<> destroyTakeawayOrder();
    QCoro::Task<> abandonTakeawayOrder();
    Q_INVOKABLE void startDestroyTakeawayOrder();
    Q_INVOKABLE void startAbandonTakeawayOrder();
    Q_INVOKABLE void startResetCurrentTakeawayOrders();

    // ---- small actions
    // The payment store and the order actions call it around their requests; it changes nothing.
    Q_INVOKABLE void setIsLoading(bool value);
    Q_INVOKABLE void setGroupMode(const QVariant &value);

    // QML entries of the asynchronous actions; each starts the action and returns at once.
    Q_INVOKABLE void startGetOrder();
    // size and weight may be undefined
    Q_INVOKABLE void startQuickAddToCart(const QString &productId, const QVariant &productSizeId = QVariant(),
                                         const QVariant &weight = QVariant());
    Q_INVOKABLE void startAddEditedProductToCart();
    Q_INVOKABLE void startCopyExistingProduct(const QString &cartId);
    Q_INVOKABLE void startUpdateEditedProductDineIn();
    Q_INVOKABLE void startPlaceOrder();
    Q_INVOKABLE void startResetOrders();
    Q_INVOKABLE void startUpdateStateOfOrderForm(const QString &orderId);
    Q_INVOKABLE void startGetOnHoldTakeAwayOrders();
    Q_INVOKABLE void startSetOrderOnHold(const QString &callName);
    Q_INVOKABLE void startUpdateOrderOnHold();
    Q_INVOKABLE void startCopyTakeawayProduct(const QString &cartId) { copyTakeawayProduct(cartId); }
    Q_INVOKABLE void startUpdateTakeawayOrderType(const QString &orderTypeId);

    // The debugging dump: every value, then every computed value.
    Q_INVOKABLE QString toString() const;

    OrderService &service() { return m_service; }

signals:
    void orderProductsChanged();
    void selectedCartItemsChanged();
    void navigateToEditChanged();
    void productToCopyChanged();
    void cartIdToCopyChanged();
    void isNavigateChanged();
    void cartIdsToHideChanged();
    void loadItemPriceChanged();
    void needAccessChanged();
    void accessDeniedChanged();
    void accessErrorChanged();
    void accessTypeChanged();
    void tempTokenChanged();
    void isSelectModeChanged();
    void totalTableItemsChanged();
    void showOnHoldChanged();
    void totalTakeawayItemsChanged();

private:
    CartState *cart() const;
    DineInOrderState *dineIn() const;
    TakeawayOrderState *takeaway() const;
    OrderAccessState *access() const;
    void connectCompanionStates();

    // The first local order naming the table; null when there is none.
    OrderModelPtr localOrderOf(const QString &tableId) const;
    // The lines a table shows: its local order's unsent lines, then the server's lines but those whose cart
    // id is hidden (an edited copy stands in for them), each line object once.
    std::vector<OrderProductModelPtr> tableLines(const OrderModelPtr &local, const OrderModelPtr &server) const;
    // Appends a new local order holding the line, or the line to the order already there (a table has at
    // most one local order, whatever ran in between).
    void addLineToTable(const QString &tableId, const OrderProductModelPtr &line);
    void postError();
    enum class BulkEdit { PlateOrder, OrderType, Tag };
    void bulkEdit(BulkEdit kind);
    // The table's local order, made (as the server order's stand-in) when the table has none.
    OrderModelPtr ensureLocalOrder(const QString &tableId, const TableModel &table);
    // After sent lines were deleted on the server: their local copies go and the originals show again.
    void dropLocalCopies(const QStringList &cartIds);
    void closingRefresh();
    void postNotice(const QString &message, const QString &type, int duration);
    OrderModelPtr currentTakeawayOrder() const;
    // The line a quick add or the editor puts into the current takeaway order, or into a new one.
    void addLineToTakeaway(const OrderProductModelPtr &line);
    // The takeaway road of `removeFromCart`.
    QCoro::Task<> removeTakeawayLine(QString cartId);
    // Destroying and abandoning a takeaway order: the loading flags up, then, with the server's answer for
    // `order`, the order dropped when accepted, the flags down, the recount and the notice of a refusal.
    void beginTakeawayEnd();
    void finishTakeawayEnd(const OrderModelPtr &order, bool accepted);

    // How an adding action ends; the actions differ only in these.
    struct AddingTail {
        bool lineIsInOrder = false;     // one more unit of a line the order holds: no new line to place
        bool keepsPriceWhenNone = true; // a failed pricing leaves the line's price, else clears it
        bool completesEdit = true;
        bool reloadsBeforeCounting = false; // the order is asked for before the table's items are counted
        bool lowersAdding = false;          // the action raised isAddingProduct
    };
    // The common end of the adding actions: the line priced and put in the table's order, the order
    // refreshed, the editor cleared and the busy flags lowered. Without a line only the refresh and what
    // follows run.
    QCoro::Task<> finishAdding(QString tableId, OrderProductModelPtr line, AddingTail tail);

    OrderService m_service;
    std::unique_ptr<TableCategoriesService> m_tableService;
    std::optional<std::pair<QString, TableModel>> m_offeredTable;
    OrderProductListModel *m_orderProducts;
    OrderListModel *m_currentTakeawayOrdersModel;
    OrderListModel *m_onHoldOrdersModel;
    TapOrder m_tapOrder;
};
