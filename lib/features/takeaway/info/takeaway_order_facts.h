#pragma once
// The current takeaway order's own facts as the information page and the two takeaway headers show them,
// and the changes those screens make (comments, customer, order type, drop, destroy, abandon), each
// forwarded to the store that owns it.

#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

#include "app_export.h"

class APP_EXPORT TakeawayOrderFacts : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool hasOrder READ hasOrder NOTIFY changed)
    // An order action runs: the page shows its loader.
    Q_PROPERTY(bool settingsLoading READ settingsLoading NOTIFY changed)
    // The narrow header stands aside while an order action runs or the order is loading.
    Q_PROPERTY(bool headerBusy READ headerBusy NOTIFY changed)
    Q_PROPERTY(bool hasTakeAwayData READ hasTakeAwayData NOTIFY changed)
    Q_PROPERTY(QString callName READ callName NOTIFY changed)
    Q_PROPERTY(QString orderNumber READ orderNumber NOTIFY changed)
    Q_PROPERTY(QString dailyNumber READ dailyNumber NOTIFY changed)
    Q_PROPERTY(int productCount READ productCount NOTIFY changed)
    Q_PROPERTY(bool commentsAbsent READ commentsAbsent NOTIFY changed)
    Q_PROPERTY(QString comments READ comments NOTIFY changed)
    Q_PROPERTY(bool hasComments READ hasComments NOTIFY changed)
    Q_PROPERTY(QString total READ total NOTIFY changed)
    Q_PROPERTY(QString struckTotal READ struckTotal NOTIFY changed) // "" when not shown
    Q_PROPERTY(bool hasCustomer READ hasCustomer NOTIFY changed)
    Q_PROPERTY(bool customerIsCompany READ customerIsCompany NOTIFY changed)
    Q_PROPERTY(QString customerName READ customerName NOTIFY changed)
    Q_PROPERTY(bool offersLifecycle READ offersLifecycle NOTIFY changed)
    // [{id, text}] in the initial data's order, the text in the current language.
    Q_PROPERTY(QVariantList orderTypes READ orderTypes NOTIFY changed)

public:
    explicit TakeawayOrderFacts(QObject *parent = nullptr);

    bool hasOrder() const;
    bool settingsLoading() const;
    bool headerBusy() const;
    bool hasTakeAwayData() const;
    QString callName() const;
    QString orderNumber() const;
    QString dailyNumber() const;
    int productCount() const;
    bool commentsAbsent() const;
    QString comments() const;
    bool hasComments() const;
    QString total() const;
    QString struckTotal() const;
    bool hasCustomer() const;
    bool customerIsCompany() const;
    QString customerName() const;
    bool offersLifecycle() const;
    QVariantList orderTypes() const;

    Q_INVOKABLE void clearComments();
    Q_INVOKABLE void unlinkCustomer();
    Q_INVOKABLE void chooseOrderType(const QString &orderTypeId);
    // NEW: the order is dropped on this machine only; a held order stays held on the server.
    Q_INVOKABLE void dropOrder();
    Q_INVOKABLE void destroyOrder();
    // An order that never reached the server is only dropped here.
    Q_INVOKABLE void abandonOrder();

signals:
    void changed();
};
