/*
 * Holds the fields of an access request and derives from them whether work may go on. A token
 * counts as present when it is not null, and a denial outweighs it. The computed properties have
 * no stored value; they are read again whenever accessChanged is emitted.
 */
#pragma once
// Whether a refused deletion of sent lines waits for an access grant, and which access it needs.

#include <QObject>
#include <QQmlEngine>

#include "app_export.h"
#include "observable.h"
#include "service_locator.h"

class APP_EXPORT OrderAccessState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    LOCATOR_SINGLETON(OrderAccessState)

    OBSERVABLE_RO(bool, accessDenied, setAccessDenied, false)
    OBSERVABLE_RO(QString, accessError, setAccessError, QString())
    OBSERVABLE_RO(bool, needAccess, setNeedAccess, false)
    OBSERVABLE_RO(QString, accessType, setAccessType, QString()) // "removeItem"
    OBSERVABLE_RO(QString, tempToken, setTempToken, QString())
    OBSERVABLE_RO(bool, isRequestingAccess, setIsRequestingAccess, false)

    Q_PROPERTY(bool hasActiveAccess READ hasActiveAccess NOTIFY accessChanged)
    Q_PROPERTY(bool canProceed READ canProceed NOTIFY accessChanged)
    Q_PROPERTY(bool hasAccessError READ hasAccessError NOTIFY accessChanged)
    Q_PROPERTY(bool isAccessBlocked READ isAccessBlocked NOTIFY accessChanged)

public:
    explicit OrderAccessState(QObject *parent = nullptr);

    // Tests for null, not for empty: clear the token with QString(), since an empty but non-null
    // string would count as a grant.
    bool hasActiveAccess() const { return !m_tempToken.isNull() && !m_accessDenied; }
    bool canProceed() const { return m_needAccess ? hasActiveAccess() : true; }
    bool hasAccessError() const { return !m_accessError.isNull(); }
    // Not the opposite of canProceed: with needAccess false and accessDenied true, both are true.
    bool isAccessBlocked() const { return m_accessDenied || (m_needAccess && !hasActiveAccess()); }

    Q_INVOKABLE void clearAccess();
    Q_INVOKABLE void changeNeedAccess();

    Q_INVOKABLE QString toString() const;

signals:
    void accessChanged();
};
