/*
 * Sets the access fields back to rest in two degrees and lists them as text. The constructor joins
 * four change signals to the one signal that the computed properties notify with. Both resets
 * write through the setters, so listeners hear each step, and then post an Access event that is
 * delivered only after the caller has returned.
 */
#include "order_access_state.h"

#include "order_events.h"
#include "state_value.h"

OrderAccessState::OrderAccessState(QObject *parent) : QObject(parent) {
    // The access type and the requesting flag feed none of the computed values, so their signals
    // are not joined.
    for (auto signal : {&OrderAccessState::accessDeniedChanged, &OrderAccessState::accessErrorChanged,
                        &OrderAccessState::needAccessChanged, &OrderAccessState::tempTokenChanged})
        connect(this, signal, this, &OrderAccessState::accessChanged);
}

void OrderAccessState::clearAccess() {
    setAccessDenied(false);
    setAccessError(QString());
    setNeedAccess(false);
    setAccessType(QString());
    setTempToken(QString());
    setIsRequestingAccess(false);
    OrderEvents::post(OrderEvents::Stream::Access, QStringLiteral("AccessCleared"));
}

// Unlike clearAccess, this leaves accessDenied as it is, so isAccessBlocked stays true after a
// denial.
void OrderAccessState::changeNeedAccess() {
    setNeedAccess(false);
    setAccessType(QString());
    setTempToken(QString());
    setAccessError(QString());
    OrderEvents::post(OrderEvents::Stream::Access, QStringLiteral("AccessRequirementChanged"));
}

QString OrderAccessState::toString() const {
    TextForm::Builder b;
    b.add("accessDenied", m_accessDenied)
        .add("accessError", m_accessError)
        .add("needAccess", m_needAccess)
        .add("accessType", m_accessType)
        .add("tempToken", m_tempToken)
        .add("isRequestingAccess", m_isRequestingAccess)
        .add("hasActiveAccess", hasActiveAccess())
        .add("canProceed", canProceed())
        .add("hasAccessError", hasAccessError())
        .add("isAccessBlocked", isAccessBlocked());
    return b.text();
}
