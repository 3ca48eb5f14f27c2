#pragma once
// The takeaway order screen's state: what it shows (nothing, the loader, the call-name form or the lines),
// its rows, the footer's amounts and the HOLD and PAYMENT buttons. The screen's parts read these values and
// forward taps and swipes here; every change goes through the order store.

#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>

#include "app_export.h"
#include "order_line_list_model.h"

class APP_EXPORT TakeawayOrderPanel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    Q_PROPERTY(OrderLineListModel *rows READ rows CONSTANT)
    // "empty", "loading", "onHold" or "lines"
    Q_PROPERTY(QString view READ view NOTIFY changed)
    Q_PROPERTY(double orderTotal READ orderTotal NOTIFY changed)
    Q_PROPERTY(double orderDue READ orderDue NOTIFY changed)
    Q_PROPERTY(double paid READ paid NOTIFY changed)
    Q_PROPERTY(QString discountPriceText READ discountPriceText NOTIFY changed)
    Q_PROPERTY(bool isReHold READ isReHold NOTIFY changed)
    Q_PROPERTY(QString holdLabel READ holdLabel NOTIFY changed)
    Q_PROPERTY(bool holdEnabled READ holdEnabled NOTIFY changed)
    Q_PROPERTY(bool paymentEnabled READ paymentEnabled NOTIFY changed)

public:
    explicit TakeawayOrderPanel(QObject *parent = nullptr);

    void classBegin() override {}
    // The screen opened: the store shows its loader for a moment.
    void componentComplete() override;

    OrderLineListModel *rows() const { return m_rows; }
    QString view() const;
    double orderTotal() const;
    double orderDue() const;
    double paid() const;
    QString discountPriceText() const;
    bool isReHold() const;
    QString holdLabel() const;
    bool holdEnabled() const;
    bool paymentEnabled() const;

    // HOLD: saves a recalled order again, holds an order with a linked customer under the customer's name,
    // or opens the call-name form.
    Q_INVOKABLE void hold();
    // The call-name form's SAVE: the order is held under the typed name (the form closes itself).
    Q_INVOKABLE void saveOnHold(const QString &callName);
    Q_INVOKABLE void closeOnHold();

    // A tap opens the line in the product editor ("editorRequested").
    Q_INVOKABLE void tapRow(const QString &cartId);
    // Swipes; true when the row slides out, false when it springs back.
    Q_INVOKABLE bool swipeRight(const QString &cartId);
    Q_INVOKABLE bool swipeLeft(const QString &cartId);

signals:
    void changed();
    void editorRequested(const QString &productId, const QString &cartId);

private:
    void rebuild();

    OrderLineListModel *m_rows;
};
