#pragma once
// Every server request of the ordering feature. Stateless: failures come back as the empty result of each
// operation, never as an exception.

#include <QCoroTask>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "app_export.h"
#include "customer_order_model.h"
#include "either_x.h"
#include "order_model.h"
#include "order_price_response_model.h"
#include "tax_machine_printer_model.h"

class APP_EXPORT OrderService {
public:
    // Left: the order as the server stored it. Right: the request's error text, or "null" when the reply's
    // "Id" is "".
    QCoro::Task<Either<OrderModelPtr>> placeOrder(OrderModel order,
                                                  std::optional<QString> requestAccessToken = std::nullopt) const;
    QCoro::Task<bool> updateStateOfOrderForm(QString orderId) const;
    QCoro::Task<std::optional<CustomerOrderModel>> getOrderCustomer(QString customerId) const;
    // The held order's "Id": none unless the reply reads as an order with an id, the order's own when it had one.
    QCoro::Task<std::optional<QString>> createOnHoldTakeAwayOrder(OrderModel order) const;
    QCoro::Task<bool> cancelOnHoldTakeAwayOrder(OrderModel order) const;
    // The server's copy of an order it already holds: none unless the reply reads as an order under its id.
    QCoro::Task<OrderModelPtr> updateOnHoldTakeAwayOrder(OrderModel order) const;
    // True only when the server answers "true".
    QCoro::Task<bool> destroyTakeAwayOrder(OrderModel order) const;
    QCoro::Task<bool> abandonTakeAwayOrder(QStringList orderIds) const;
    QCoro::Task<std::optional<std::vector<OrderModelPtr>>> getOnHoldTakeAwayOrders() const;
    // A failed request gives a record holding only `error`.
    QCoro::Task<std::optional<OrderPriceResponseModel>> calculateTakeawayPrice(OrderModel order) const;
    // The line's price; the server answers with a bare number.
    QCoro::Task<std::optional<double>> calculateProductPrice(OrderProductModel line) const;
    QCoro::Task<std::vector<TaxMachinePrinterModel>> getTaxMachinePrinters() const;
};
