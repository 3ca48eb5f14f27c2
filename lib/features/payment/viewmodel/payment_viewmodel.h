#pragma once
// The payment store: pays a table's order, a takeaway order or chosen lines of a table's order, follows a
// card payment that runs on a terminal (polling its status once a second, manual confirmation after the
// branch's time limit, cancellation), applies a finished payment to the order store and decides whether the
// order is now fully paid. The payment screens show its flags.
//
// Asynchronous actions are coroutines for C++ callers; QML starts them with the matching `start...`
// invokable, which does not wait. Every pause goes through the store's clock, which tests replace.

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QQmlEngine>
#include <memory>
#include <optional>
#include <vector>

#include "app_export.h"
#include "card_payment_response_model.h"
#include "enums.h"
#include "observable.h"
#include "order_model.h"
#include "payment_clock.h"
#include "payment_response_model.h"
#include "payment_service.h"
#include "pos_list_model.h"
#include "pos_model.h"
#include "service_locator.h"

class APP_EXPORT PaymentViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    LOCATOR_SINGLETON(PaymentViewModel)

    // A payment result is being applied.
    OBSERVABLE_RO(bool, isLoading, setIsLoading, false)
    // A payment request or a status poll is under way, or the status is being reset.
    OBSERVABLE_RO(bool, paymentIsLoading, setPaymentIsLoading, false)
    // The order counts as fully paid (or the last partial payment has ended); false while a payment screen
    // is open and the order still has something to pay.
    OBSERVABLE_RO(bool, paymentFinished, setPaymentFinished, true)
    // Asks the payment form to recompute its amounts at its next build.
    OBSERVABLE_RO(bool, shouldRefresh, setShouldRefreshValue, false)
    OBSERVABLE_RO(bool, cancelPayment, setCancelPayment, false)
    // The server accepted a cancellation while the payment was pending: the next poll ends the polling.
    OBSERVABLE_RO(bool, cancelOrder, setCancelOrder, false)
    // The time limit for a manual confirmation has passed.
    OBSERVABLE_RO(bool, showCardPaymentButton, setShowCardPaymentButton, false)

    // A CardPaymentEnum value, or -1 while no payment runs.
    Q_PROPERTY(int cardPaymentStatus READ qmlCardPaymentStatus NOTIFY cardPaymentStatusChanged)
    // The terminals; hasPosDevices is false while the list is absent (the server offers none).
    Q_PROPERTY(PosListModel *posDevices READ posDevicesModel CONSTANT)
    Q_PROPERTY(bool hasPosDevices READ hasPosDevices NOTIFY posDevicesChanged)
    Q_PROPERTY(bool hasCardPaymentData READ hasCardPaymentData NOTIFY cardPaymentDataChanged)

public:
    explicit PaymentViewModel(QObject *parent = nullptr);
    ~PaymentViewModel() override;

    // ---- values without a plain observable form
    std::optional<CardPaymentEnum::Value> cardPaymentStatus() const { return m_cardPaymentStatus; }
    void setCardPaymentStatus(std::optional<CardPaymentEnum::Value> status);

    const std::optional<std::vector<PosModel>> &posDevices() const { return m_posDevices; }
    bool hasPosDevices() const { return m_posDevices.has_value(); }
    PosListModel *posDevicesModel() const { return m_posModel; }
    void setPosDevices(std::optional<std::vector<PosModel>> devices);

    const std::optional<CardPaymentResponseModel> &cardPaymentData() const { return m_cardPaymentData; }
    bool hasCardPaymentData() const { return m_cardPaymentData.has_value(); }
    void setCardPaymentData(std::optional<CardPaymentResponseModel> data);

    const std::optional<QDateTime> &cardPaymentStartTime() const { return m_cardPaymentStartTime; }
    void setCardPaymentStartTime(std::optional<QDateTime> time) { m_cardPaymentStartTime = std::move(time); }

    // ---- payments
    QCoro::Task<> dineInOrderPayment(QString paymentTypeId, std::optional<QString> terminalId, double amount,
                                     double tip);
    QCoro::Task<> takeawayOrderPayment(QString paymentTypeId, std::optional<QString> terminalId, double amount,
                                       double tip);
    QCoro::Task<> partialPayment(QString paymentTypeId, std::optional<QString> terminalId, double amount);
    // Applies a completed payment to the order store.
    QCoro::Task<> paymentResponse(OrderModelPtr order);

    // ---- card payments
    // A status request without a whole reply is asked again until this long has gone by without an answer.
    static constexpr int kCardStatusUnansweredLimitMs = 30000;
    // One poll, then the next ones while the terminal reports the payment in progress.
    QCoro::Task<std::optional<int>> getCardPaymentStatus(CardPaymentResponseModel handle, OrderModelPtr order);
    QCoro::Task<> payManually();
    QCoro::Task<> cancelPaymentAction();

    // ---- screen support
    QCoro::Task<> resetPaymentStatus();
    QCoro::Task<std::optional<std::vector<PosModel>>> getPosDevices();
    Q_INVOKABLE void getPaymentMethods();
    Q_INVOKABLE void clearPayment();
    Q_INVOKABLE void setShouldRefresh();
    Q_INVOKABLE void reset();

    // The takeaway order's discount text as sent: "10%" becomes "0.1", "10" becomes "10.0"; an empty text,
    // or one that is not a number, stays as it is.
    static QString normalizedDiscountText(const QString &text);
    // Whether a payment reply reports a card payment still running on the terminal.
    static bool reportsRunningCardPayment(const std::optional<bool> &isCardPayment,
                                          const std::optional<CardPaymentResponseModel> &handle);

    // QML entries; each starts the action and returns at once. A terminal id that is undefined or "" is none.
    Q_INVOKABLE void startDineInOrderPayment(const QString &paymentTypeId, const QVariant &terminalId,
                                             double amount, double tip);
    Q_INVOKABLE void startTakeawayOrderPayment(const QString &paymentTypeId, const QVariant &terminalId,
                                               double amount, double tip);
    Q_INVOKABLE void startPartialPayment(const QString &paymentTypeId, const QVariant &terminalId, double amount);
    Q_INVOKABLE void startPayManually();
    Q_INVOKABLE void startResetPaymentStatus();
    Q_INVOKABLE void startGetPosDevices();

    // Tests drive the polling through their own clock.
    void setClock(std::shared_ptr<PaymentClock> clock);
    PaymentClock &clock() const { return *m_clock; }
    PaymentService &service() { return m_service; }

    Q_INVOKABLE QString toString() const;

signals:
    void cardPaymentStatusChanged();
    void posDevicesChanged();
    void cardPaymentDataChanged();

private:
    int qmlCardPaymentStatus() const { return m_cardPaymentStatus ? int(*m_cardPaymentStatus) : -1; }
    // Clears the time-limit state of the polling.
    void clearCardTimer();
    void postPaymentError(int duration);
    void setServiceLoading(bool value);
    void setOrderLoading(bool value);
    QString mode() const;

    PaymentService m_service;
    std::shared_ptr<PaymentClock> m_clock;
    std::optional<CardPaymentEnum::Value> m_cardPaymentStatus;
    std::optional<std::vector<PosModel>> m_posDevices;
    PosListModel *m_posModel;
    std::optional<CardPaymentResponseModel> m_cardPaymentData;
    std::optional<QDateTime> m_cardPaymentStartTime;
    // Raised when a card payment is confirmed by hand: a polling chain that started earlier stops at its
    // next step instead of applying the order a second time.
    quint64 m_pollGeneration = 0;
};
