#pragma once
// The price of one row: asked of the server when the row is placed on screen and again each time the order
// store starts pricing the row's line, unless the rows of the list already had the answer for the line's
// current content (LinePriceMemo); shown by the rules of the mode (the row's own answer in takeaway mode, the
// line's stored prices otherwise). An answer for a row that has left the screen is dropped.

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QCoroTask>

#include "app_export.h"
#include "line_price_memo.h"
#include "order_line_list_model.h"
#include "order_service.h"

class APP_EXPORT LinePrice : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    Q_PROPERTY(OrderLineListModel *model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(QString cartId READ cartId WRITE setCartId NOTIFY cartIdChanged)
    Q_PROPERTY(double price READ price NOTIFY changed)
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(bool struck READ struck NOTIFY changed)
    Q_PROPERTY(QString beforeDiscountText READ beforeDiscountText NOTIFY changed)
    Q_PROPERTY(int requests READ requests NOTIFY changed)

public:
    explicit LinePrice(QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;

    OrderLineListModel *model() const { return m_model; }
    void setModel(OrderLineListModel *model);
    QString cartId() const { return m_cartId; }
    void setCartId(const QString &cartId);
    double price() const { return m_price; }
    bool shown() const;
    QString text() const;
    bool struck() const;
    QString beforeDiscountText() const;
    int requests() const { return m_requests; }

signals:
    void modelChanged();
    void cartIdChanged();
    void changed();

private:
    QCoro::Task<> fetch();
    OrderProductModelPtr line() const;
    bool pricing() const;

    void take(double price);
    void watch(LinePriceMemo *memo);

    QPointer<OrderLineListModel> m_model;
    QPointer<LinePriceMemo> m_memo;
    QString m_cartId;
    QByteArray m_content; // the priced content of the line the price is for
    double m_price = 0.0;
    int m_requests = 0;
    bool m_complete = false;
    OrderService m_service;
};
