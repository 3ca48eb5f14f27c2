#pragma once
// The payment screen around the form: the amount to pay for the current mode, the header line, whether the
// close button and the HISTORY tab show, the order's earlier payments, and what closing the screen does.
// One instance per opened payment screen; `PaymentView` lays it out.

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <vector>

#include "app_export.h"
#include "order_model.h"
#include "record_list_model.h"

// The cards of the HISTORY tab, one per payment of the order, in the server's order.
class APP_EXPORT PaymentHistoryListModel : public RecordListModel<PaymentHistoryModel> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by PaymentScreen")

public:
    enum Roles {
        TypeNameRole = Qt::UserRole + 1, // upper case, Greek accents removed
        AmountTextRole,
        TipTextRole, // "" when the tip is 0
        HasStampRole,
        DateTextRole,
        TimeTextRole,
        IsCancelledRole,
    };
    explicit PaymentHistoryListModel(QObject *parent = nullptr);

    void setItems(std::vector<PaymentHistoryModel> items, QString localeCode);

private:
    QString m_localeCode;
};

class APP_EXPORT PaymentScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The width decides the header's wording.
    Q_PROPERTY(bool isMobile READ isMobile WRITE setIsMobile NOTIFY changed)
    Q_PROPERTY(double amountToPay READ amountToPay NOTIFY changed)
    Q_PROPERTY(QString headerText READ headerText NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool showCloseButton READ showCloseButton NOTIFY changed)
    Q_PROPERTY(bool showHistoryTab READ showHistoryTab NOTIFY changed)
    Q_PROPERTY(bool isPartialPayment READ isPartialPayment NOTIFY changed)
    Q_PROPERTY(PaymentHistoryListModel *history READ historyModel CONSTANT)
    // The totals strip of the HISTORY tab; hasHistoryOrder is false when there is no order to show.
    Q_PROPERTY(bool hasHistoryOrder READ hasHistoryOrder NOTIFY changed)
    Q_PROPERTY(QString historyTotalText READ historyTotalText NOTIFY changed)
    Q_PROPERTY(QString historyPaidText READ historyPaidText NOTIFY changed)
    Q_PROPERTY(QString historyDueText READ historyDueText NOTIFY changed)

public:
    explicit PaymentScreen(QObject *parent = nullptr);

    bool isMobile() const { return m_isMobile; }
    void setIsMobile(bool value);

    // In euros: takeaway, its remaining price, else its calculated price (each when above 0), else its total;
    // dine-in, the table order's remaining price when above 0, else its total; 0 otherwise.
    double amountToPay() const;
    static double amountToPay(const QString &mode, const OrderModelPtr &takeawayOrder, bool hasTableOrder,
                              const OrderModelPtr &tableOrder);
    QString headerText() const;
    bool isLoading() const;
    bool showCloseButton() const;
    bool showHistoryTab() const;
    bool isPartialPayment() const;
    PaymentHistoryListModel *historyModel() const { return m_history; }
    bool hasHistoryOrder() const { return bool(historyOrder()); }
    QString historyTotalText() const;
    QString historyPaidText() const;
    QString historyDueText() const;

    // When the screen is first shown.
    Q_INVOKABLE void open();
    // The header's close button.
    QCoro::Task<> closeButton();
    Q_INVOKABLE void startCloseButton();
    // The form's CLOSE in dine-in mode: the screen closes and, half a second later, the table plan returns.
    // Runs to its end after this object is gone.
    static QCoro::Task<> closeAction(QPointer<PaymentScreen> screen);
    Q_INVOKABLE void startCloseAction();

signals:
    void changed();
    // The frame holding the screen (dialog, bottom sheet or route) closes it.
    void closeScreen();

private:
    OrderModelPtr historyOrder() const;
    void refresh();

    bool m_isMobile = false;
    PaymentHistoryListModel *m_history;
};
