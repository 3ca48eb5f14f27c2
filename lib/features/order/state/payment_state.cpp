/*
 * Works out the discount percentage and lists the payment fields as text. The dump calls the
 * computed getters at that moment, so stored and derived values come from the same state.
 */
#include "payment_state.h"

PaymentState::PaymentState(QObject *parent) : QObject(parent) {}

double PaymentState::discountPercentage() const {
    // The empty case is tested first, as reading the type of an absent discount would be
    // undefined.
    if (!m_selectedDiscount || m_selectedDiscount->type != 1) return 0.0;
    return m_selectedDiscount->amount;
}

QString PaymentState::toString() const {
    TextForm::Builder b;
    b.add("partialPaymentProducts", m_partialPaymentProducts)
        .add("selectedDiscount", m_selectedDiscount)
        .add("totalSelected", m_totalSelected)
        .add("selectedPaid", m_selectedPaid)
        .add("calculatedTotal", m_calculatedTotal)
        .add("discountAmount", m_discountAmount)
        .add("finalAmount", m_finalAmount)
        .add("isCalculating", m_isCalculating)
        .add("partialPaymentTotal", partialPaymentTotal())
        .add("discountPercentage", discountPercentage())
        .add("hasPartialPayments", hasPartialPayments())
        .add("hasDiscount", hasDiscount())
        .add("canProcessPayment", canProcessPayment());
    return b.text();
}
