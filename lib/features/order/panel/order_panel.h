#pragma once
// One order panel on screen: its own select mode and grouping key, its rows (the shown lines of the selected
// table, sorted and headed), the footer's amounts and the actions bar's button. The panel's screen parts
// read these values and forward taps and swipes here. A panel made again starts afresh: outside select mode,
// with the order store's key and an empty selection.

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QUrl>
#include <QCoroTask>

#include "app_export.h"
#include "order_line_list_model.h"
#include "order_panel_rules.h"

class OrderModel;

class APP_EXPORT OrderPanel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    Q_PROPERTY(OrderLineListModel *rows READ rows CONSTANT)
    Q_PROPERTY(bool isSelectMode READ isSelectMode NOTIFY isSelectModeChanged)
    Q_PROPERTY(QString groupType READ groupType NOTIFY groupTypeChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool showHeader READ showHeader NOTIFY changed)
    Q_PROPERTY(bool tagEntryOffered READ tagEntryOffered NOTIFY changed)
    Q_PROPERTY(bool showFooter READ showFooter NOTIFY changed)
    Q_PROPERTY(double orderTotal READ orderTotal NOTIFY changed)
    Q_PROPERTY(double orderDue READ orderDue NOTIFY changed)
    Q_PROPERTY(double paid READ paid NOTIFY changed)
    Q_PROPERTY(bool showInfo READ showInfo NOTIFY changed)
    Q_PROPERTY(double unpaidTotal READ unpaidTotal NOTIFY changed)
    // "place", "payment" or "" (no button)
    Q_PROPERTY(QString barButton READ barButton NOTIFY changed)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY changed)
    // The text of the order-form question: the server order's warning.
    Q_PROPERTY(QString orderFormWarning READ orderFormWarning NOTIFY changed)

public:
    explicit OrderPanel(QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;

    OrderLineListModel *rows() const { return m_rows; }
    bool isSelectMode() const { return m_isSelectMode; }
    QString groupType() const { return m_groupType; }
    bool isLoading() const;
    bool showHeader() const;
    bool tagEntryOffered() const;
    bool showFooter() const;
    double orderTotal() const;
    double orderDue() const;
    double paid() const;
    bool showInfo() const;
    double unpaidTotal() const;
    QString barButton() const;
    int selectedCount() const;
    QString orderFormWarning() const;

    // ---- header and select mode
    Q_INVOKABLE void toggleSelected();
    // A header entry: "-", "time", "plate", "tag" or "status".
    Q_INVOKABLE void chooseGroup(const QString &entry);
    // The DELETE tile of the actions sheet.
    Q_INVOKABLE void deleteSelected();

    // ---- rows
    // A tap: ticks the line in select mode, otherwise opens it in the product editor ("editorRequested").
    Q_INVOKABLE void tapRow(const QString &cartId);
    // Swipes; true when the row slides out, false when it springs back. A row slides out only when the
    // swipe's action was started; "swipeSettled" follows once that action is over, for a row that is still
    // there to come back.
    Q_INVOKABLE bool swipeRight(const QString &cartId);
    Q_INVOKABLE bool swipeLeft(const QString &cartId);
    Q_INVOKABLE bool showsDeleteBackground(const QString &cartId) const;

    // ---- actions bar
    // "printer" when the printer must be chosen first; otherwise the lines are sent and "placed" returned.
    Q_INVOKABLE QString placeItems();
    // Sends the lines (the printer dialog's confirmation).
    Q_INVOKABLE void placeOrder();
    // The first steps of PAYMENT: "orderForm" (ask about the order form first), else what goToPayment gives.
    Q_INVOKABLE QString payment();
    // The order-form answer; `paymentStep` follows with goToPayment's answer ("Yes" after the marking).
    Q_INVOKABLE void answerOrderForm(bool mark);
    // "unsent" (warn about unsent lines first) or "navigate".
    Q_INVOKABLE QString goToPayment() const;
    // The payment screen: the route "/payment" on a narrow window, the payment dialog on a wide one.
    Q_INVOKABLE void navigateToPayment();

    // For tests and the benchmark: the panel's sorted shown lines.
    std::vector<OrderProductModelPtr> shownLines() const;

signals:
    void isSelectModeChanged();
    void groupTypeChanged();
    void changed();
    // The product editor is to open on the line.
    void editorRequested(const QString &productId, const QString &cartId);
    void paymentStep(const QString &step);
    void swipeSettled(const QString &cartId);

private:
    void rebuild();
    void scheduleRebuild();
    const OrderModel *serverOrder() const;
    order_panel::SwipeContext swipeContext() const;
    QCoro::Task<> markOrderForm(QString orderId);
    QCoro::Task<> settleAfter(QCoro::Task<> action, QString cartId);

    OrderLineListModel *m_rows;
    bool m_isSelectMode = false;
    QString m_groupType = QStringLiteral("-");
    bool m_rebuildPending = false;
};

// What the order screens share outside a panel: the dine-in amount due and the other modes' sum.
class APP_EXPORT OrderPanelRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double dineInAmountDue READ dineInAmountDue NOTIFY dineInAmountDueChanged)
    // The wide catalogue's order bar: the current takeaway order's customer or call name (upper case, accents
    // kept), whether that customer takes invoices, and the bar's height.
    Q_PROPERTY(QString takeawayTitle READ takeawayTitle NOTIFY dineInAmountDueChanged)
    Q_PROPERTY(bool takeawayInvoice READ takeawayInvoice NOTIFY dineInAmountDueChanged)
    Q_PROPERTY(int orderBarHeight READ orderBarHeight NOTIFY dineInAmountDueChanged)
    // The customer of the selected table's server order, and of the current takeaway order ("" for none).
    Q_PROPERTY(QString tableCustomerId READ tableCustomerId NOTIFY dineInAmountDueChanged)
    Q_PROPERTY(QString takeawayCustomerId READ takeawayCustomerId NOTIFY dineInAmountDueChanged)

public:
    explicit OrderPanelRules(QObject *parent = nullptr);
    double dineInAmountDue() const;
    QString takeawayTitle() const;
    bool takeawayInvoice() const;
    int orderBarHeight() const;
    QString tableCustomerId() const;
    QString takeawayCustomerId() const;
    Q_INVOKABLE double otherModeAmountDue(double orderDue, double orderTotal, const QVariant &unpaidTotal) const;
    // The QML file of a screen part another feature provides (the product editor, the weight dialog, the
    // payment screen ...); empty while that feature has not built it.
    Q_INVOKABLE QUrl partSource(const QString &name) const;

signals:
    void dineInAmountDueChanged();
};
