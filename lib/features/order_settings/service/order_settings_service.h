#pragma once
// The order actions' server requests. Stateless: each reply becomes a plain result (none, false, a status
// code) and the store decides what to show.

#include <QCoroTask>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "app_export.h"
#include "client_response_model.h"
#include "customer_model.h"
#include "discount_model.h"
#include "order_action_models.h"
#include "order_model.h"

class APP_EXPORT OrderSettingsService {
public:
    // The order record of a free table, carrying either a number of persons or a temporary name.
    QCoro::Task<std::optional<OrderModel>> addTableParameters(QString tableId,
                                                              std::optional<int> numberOfPersons = std::nullopt,
                                                              std::optional<QString> tableTempText = std::nullopt);
    QCoro::Task<ClientResponseModel> setOrderDiscount(bool discountOnOrderProducts, bool discountOnTotalOrder,
                                                      QString orderId, std::optional<QStringList> orderProductIds,
                                                      QString tableId, double discountAmount,
                                                      double discountPercentage);
    QCoro::Task<std::optional<OrderModel>> updateNumberOfPersons(NumberOfPersonsModel request);
    QCoro::Task<ClientResponseModel> saveCustomer(CustomerModel customer);
    QCoro::Task<std::optional<DiscountModel>> getDiscounts();
    QCoro::Task<bool> updateTableName(TableNameModel request);
    // The reply's status code: 200 on success; 0 when the failure carries none.
    QCoro::Task<int> mergeTable(QString tableAId, QString tableBId);
    QCoro::Task<int> splitTable(QStringList orderProductIds, QString tableAId, QString tableBId);
    QCoro::Task<bool> updateReceiptLanguage(ReceiptLanguageModel request);
    QCoro::Task<std::optional<std::vector<CustomerModel>>> getCustomer(QString searchText);
    QCoro::Task<std::optional<AadeInfoModel>> getAadeInfo(QString taxNumber);
    QCoro::Task<bool> cancelOrder(CancelOrderModel request);
    QCoro::Task<bool> updateOrderComments(OrderCommentsModel request);
    QCoro::Task<bool> assignCustomer(QString orderId, QString tableId, QString customerId);
    QCoro::Task<bool> moveTable(bool setTableAAsAvailable, QString tableAId, QString tableBId);
    QCoro::Task<bool> getOrderAnalysis(QString orderId);
    QCoro::Task<bool> unlinkCustomer(QString orderId, QString tableId);
};
