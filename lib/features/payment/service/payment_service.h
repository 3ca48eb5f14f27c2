#pragma once
// The payment requests: paying a table's order, a takeaway order (sent together with its payment) and chosen
// lines of a table's order, the card terminals, and following, confirming or cancelling a card payment that
// runs on a terminal. Stateless; a failed call gives the empty result and the store decides what to show.

#include <QCoroTask>
#include <QString>
#include <optional>
#include <vector>

#include "app_export.h"
#include "card_payment_response_model.h"
#include "order_model.h"
#include "partial_payment_model.h"
#include "payment_response_model.h"
#include "pos_model.h"

class APP_EXPORT PaymentService {
public:
    // Amounts are euros, sent exactly as given; a terminal id that is not given goes out as null.
    QCoro::Task<std::optional<PaymentResponseModel>> dineinOrderPayment(QString orderId, QString paymentTypeId,
                                                                        std::optional<QString> terminalId,
                                                                        double amount, double tip);
    QCoro::Task<std::optional<PaymentResponseModel>> payment(OrderModelPtr order, QString paymentTypeId,
                                                             std::optional<QString> terminalId, double amount,
                                                             double tip);
    QCoro::Task<std::optional<PartialPaymentResponseModel>> partialPayOrder(PartialPaymentModel request);
    QCoro::Task<std::optional<std::vector<PosModel>>> getPosDevices();
    // The server's status number of the card payment: 1 succeeded, 2 and 4 in progress, 3 failed.
    struct CardStatusAnswer {
        std::optional<int> status;
        // No number because the request got no whole reply (no connection, a cut reply, a 5xx): the terminal
        // may still be charging the card, so the question is worth asking again.
        bool unanswered = false;
    };
    QCoro::Task<CardStatusAnswer> getCardPaymentStatus(CardPaymentResponseModel handle);
    // The order after the confirmation.
    QCoro::Task<OrderModelPtr> manualPayment(CardPaymentResponseModel handle);
    QCoro::Task<bool> cancelCardPayment(CardPaymentResponseModel handle);

    // The bodies, exposed for tests.
    static nlohmann::ordered_json dineinOrderPaymentBody(const QString &orderId, const QString &paymentTypeId,
                                                         const std::optional<QString> &terminalId, double amount,
                                                         double tip);
    static nlohmann::ordered_json takeawayPaymentBody(const OrderModel &order, const QString &paymentTypeId,
                                                      const std::optional<QString> &terminalId, double amount,
                                                      double tip);
    static nlohmann::ordered_json partialPaymentBody(const PartialPaymentModel &request);
    // A status reply: a JSON integer, or a text holding one (a reply not declared as JSON).
    static std::optional<int> readStatus(const nlohmann::json &body);
};
