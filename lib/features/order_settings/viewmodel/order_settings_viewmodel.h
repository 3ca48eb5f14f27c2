#pragma once
// The order-actions store: the loading flags and the few values the action screens show (discount rules,
// customer search results, tax-authority data), and the order actions themselves. A dine-in action works on
// the table chosen in the table store and its server order, then has the order and table stores load again;
// a takeaway action edits the current takeaway order of the order store in place. The mode at the moment an
// action runs chooses the path; other modes run neither.
//
// Asynchronous actions are coroutines for C++ callers; QML starts them with the matching `start...`
// invokable, which does not wait.

#include <QObject>
#include <QQmlEngine>
#include <QVariant>

#include <QCoroTask>
#include <memory>
#include <optional>
#include <vector>

#include "app_export.h"
#include "customer_list_model.h"
#include "customer_model.h"
#include "discount_model.h"
#include "observable.h"
#include "service_locator.h"

class OrderSettingsService;

class APP_EXPORT OrderSettingsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    LOCATOR_SINGLETON(OrderSettingsViewModel)

    OBSERVABLE(int, persons, setPersons, 0)
    OBSERVABLE_RO(bool, isServiceRequestLoading, setIsServiceRequestLoading, false)
    OBSERVABLE_RO(bool, isLoading, setIsLoading, false)
    OBSERVABLE(bool, shouldRefresh, setShouldRefresh, false)
    Q_PROPERTY(bool hasDiscount READ hasDiscount NOTIFY discountChanged)
    // The customers of the last search; `hasCustomerList` is false until the first search or reset.
    Q_PROPERTY(CustomerListModel *customersModel READ customersModel CONSTANT)
    Q_PROPERTY(bool hasCustomerList READ hasCustomerList NOTIFY customersChanged)
    Q_PROPERTY(bool hasAadeInfo READ hasAadeInfo NOTIFY aadeInfoChanged)

public:
    explicit OrderSettingsViewModel(QObject *parent = nullptr);
    ~OrderSettingsViewModel() override;

    const std::optional<DiscountModel> &discount() const { return m_discount; }
    bool hasDiscount() const { return m_discount.has_value(); }
    const std::optional<std::vector<CustomerModel>> &customers() const { return m_customers; }
    const std::optional<AadeInfoModel> &aadeInfo() const { return m_aadeInfo; }
    OrderSettingsService &service() { return *m_service; }

    // ---- customers (order_settings_customers.cpp) ----
    CustomerListModel *customersModel() const { return m_customersModel; }
    bool hasCustomerList() const { return m_customers.has_value(); }
    bool hasAadeInfo() const { return m_aadeInfo.has_value(); }

    // Searches from three characters on; a shorter text sends nothing. Only the latest search writes the list.
    QCoro::Task<> getCustomer(QString searchText);
    Q_INVOKABLE void resetCustomers();
    // Only the latest lookup's reply is kept; a failed one keeps the previous reply.
    QCoro::Task<> getDataFromAade(QString taxNumber);
    Q_INVOKABLE void clearAadeInfo();
    // Saves the customer built from the form values and links it to the current order (and changes the
    // receipt `receiptId` into an invoice for it). True when the server saved it, also when the link failed
    // (that posts its own notice). A call while a save runs sends nothing and returns false.
    QCoro::Task<bool> createCustomer(QVariantMap formValues, QString kind, QString receiptId = {}, bool update = false);
    QCoro::Task<> assignCustomer(CustomerModel customer, QString receiptId = {});
    bool isSavingCustomer() const { return m_savingCustomer; }
    // Whether the last save that failed was the server's refusal (the customer exists), not a lost
    // connection or a server fault.
    bool customerSaveRefused() const { return m_customerSaveRefused; }

    Q_INVOKABLE void startGetCustomer(const QString &searchText);
    Q_INVOKABLE void startGetDataFromAade(const QString &taxNumber);
    // The customer in row `row` of the search list.
    Q_INVOKABLE void startAssignCustomer(int row, const QString &receiptId = {});
    // The current order's customer as JSON (the selected table's order in dine-in mode, the takeaway order in
    // takeaway mode); empty when it has none.
    Q_INVOKABLE QVariantMap currentOrderCustomer() const;

    // `kind` "order" is the whole order, anything else the selected lines.
    QCoro::Task<> setOrderDiscount(QString kind, std::optional<DiscountTypeModel> selectedDiscount = std::nullopt,
                                   bool remove = false);
    QCoro::Task<> getDiscounts();
    QCoro::Task<> resetDiscounts();
    QCoro::Task<> updateNumberOfPersons(int numberOfPersons);
    QCoro::Task<> updateTableName(QString name, bool tableIsFree);
    QCoro::Task<> updateOrderComments(QString comments);
    QCoro::Task<> updateReceiptLanguage(int language);
    QCoro::Task<> cancelOrder();
    QCoro::Task<> getOrderAnalysis();

    // ---- table structure (order_settings_tables.cpp)
    QCoro::Task<> moveTable(bool setTableAAsAvailable, QString tableAId, QString tableBId);
    // `wholeTable`: every item of the table was chosen, so the source is left empty.
    QCoro::Task<> splitTable(QStringList orderProductIds, bool wholeTable, QString tableAId, QString tableBId);
    QCoro::Task<> mergeTable(QString tableAId, QString tableBId);
    Q_INVOKABLE void startMoveTable(bool setTableAAsAvailable, const QString &tableAId, const QString &tableBId);
    Q_INVOKABLE void startSplitTable(const QStringList &orderProductIds, bool wholeTable, const QString &tableAId,
                                     const QString &tableBId);
    Q_INVOKABLE void startMergeTable(const QString &tableAId, const QString &tableBId);

    Q_INVOKABLE void changeRequest();
    // The screens call it before they open the actions sheet; it changes nothing.
    Q_INVOKABLE void setType(const QString &type);

    Q_INVOKABLE void startGetDiscounts();
    Q_INVOKABLE void startResetDiscounts();
    Q_INVOKABLE void startUpdateNumberOfPersons(int numberOfPersons);
    Q_INVOKABLE void startUpdateTableName(const QString &name, bool tableIsFree);
    Q_INVOKABLE void startUpdateOrderComments(const QString &comments);
    Q_INVOKABLE void startUpdateReceiptLanguage(int language);
    Q_INVOKABLE void startCancelOrder();
    Q_INVOKABLE void startGetOrderAnalysis();
    // Removing the whole order's discount, as the order information panel does.
    Q_INVOKABLE void startRemoveOrderDiscount();

    // Dine-in: the server drops the customer from the selected table's order. Takeaway: the current order
    // loses its customer on this machine only (its call name stays).
    QCoro::Task<> unlinkCustomer();
    Q_INVOKABLE void startUnlinkCustomer();

signals:
    void discountChanged();
    void customersChanged();
    void aadeInfoChanged();
    // The server merged table A into table B (the merge screen locks its button on it).
    void tableMerged(const QString &tableAId, const QString &tableBId);

private:
    void setDiscount(std::optional<DiscountModel> discount);

    std::optional<DiscountModel> m_discount;
    std::optional<std::vector<CustomerModel>> m_customers;
    std::optional<AadeInfoModel> m_aadeInfo;
    std::unique_ptr<OrderSettingsService> m_service;

    void setCustomers(std::optional<std::vector<CustomerModel>> customers);
    void setAadeInfo(std::optional<AadeInfoModel> info);
    CustomerListModel *m_customersModel = nullptr;
    quint64 m_customerSearch = 0;
    quint64 m_aadeLookup = 0;
    int m_aadePending = 0;
    bool m_savingCustomer = false;
    bool m_customerSaveRefused = false;
};
