/*
 * Keeps payment values side by side with a few answers computed from them. Each setter replaces
 * one value and signals that value alone; no setter works out another, so a new discount leaves
 * discountAmount and finalAmount as they were until they are set too.
 */
#pragma once
// Registered for the payment domain to grow into; nothing reads or writes it yet.

#include <QObject>
#include <QQmlEngine>

#include "app_export.h"
#include "discount_model.h"
#include "observable.h"
#include "partial_payment_model.h"
#include "service_locator.h"
#include "state_value.h"

class APP_EXPORT PaymentState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    LOCATOR_SINGLETON(PaymentState)

    STATE_VALUE(std::vector<PartialOrderProductModel>, partialPaymentProducts, setPartialPaymentProducts, {})
    STATE_VALUE(std::optional<DiscountTypeModel>, selectedDiscount, setSelectedDiscount, std::nullopt)
    OBSERVABLE_RO(int, totalSelected, setTotalSelected, 0)
    STATE_VALUE(std::vector<int>, selectedPaid, setSelectedPaid, {})
    OBSERVABLE_RO(double, calculatedTotal, setCalculatedTotal, 0)
    OBSERVABLE_RO(double, discountAmount, setDiscountAmount, 0)
    OBSERVABLE_RO(double, finalAmount, setFinalAmount, 0)
    OBSERVABLE_RO(bool, isCalculating, setIsCalculating, false)

public:
    explicit PaymentState(QObject *parent = nullptr);

    // A constant that does not look at the partial payment products, so it is 0 even while
    // hasPartialPayments is true.
    double partialPaymentTotal() const { return 0.0; }
    // The selected discount's amount when it is a percentage (type 1), else 0.
    double discountPercentage() const;
    bool hasPartialPayments() const { return !m_partialPaymentProducts.empty(); }
    bool hasDiscount() const { return m_selectedDiscount.has_value(); }
    // Looks at finalAmount alone: 0.01 allows payment, 0 does not.
    bool canProcessPayment() const { return m_finalAmount > 0; }

    Q_INVOKABLE QString toString() const;
};
