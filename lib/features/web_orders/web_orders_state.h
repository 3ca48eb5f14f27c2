#pragma once
// The state of one web-orders page: its sample orders, the filters, the sort and the open order. The page
// makes one when it is made, so the orders start afresh (ages counted from then) each time it is entered.

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QQmlEngine>
#include <QVariantMap>

#include "app_export.h"
#include "record_list_model.h"
#include "web_order_rules.h"

// The grid's tiles: the filtered, sorted orders.
class APP_EXPORT WebOrderListModel : public RecordListModel<web_orders::MockWebOrder> {
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        OrderNumberRole,
        SourceRole,
        SourceLabelRole,
        SourceLetterRole,
        SourceColorRole,
        StatusRole,
        StatusLabelRole,
        StatusColorRole,
        TotalTextRole,
        ArrivalTextRole,
        ElapsedLabelRole,
        IsAwaitingRole,
        IsOpenRole,
    };

    // `now` and `openId` are read when a row is read: a tile's elapsed label is worked out when it is built.
    WebOrderListModel(std::function<QDateTime()> now, std::function<QString()> openId, QObject *parent = nullptr);
    void setOrders(std::vector<web_orders::MockWebOrder> orders);
    Q_INVOKABLE QVariantMap get(int row) const { return rowMap(row); }
};

// One filter pill: a value of a group, its label, colour, badge count and whether it is chosen.
struct WebOrderPill {
    QString value;
    QString label;
    QColor color;
    int count = 0;
    bool selected = false;
};

class APP_EXPORT WebOrderPillModel : public RecordListModel<WebOrderPill> {
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role { ValueRole = Qt::UserRole + 1, LabelRole, ColorRole, CountRole, SelectedRole };
    explicit WebOrderPillModel(QObject *parent = nullptr);
    void setPills(std::vector<WebOrderPill> pills);
    Q_INVOKABLE QVariantMap get(int row) const { return rowMap(row); }
};

// The open order's lines.
class APP_EXPORT WebOrderLineModel : public RecordListModel<web_orders::MockWebOrderItem> {
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role { NameRole = Qt::UserRole + 1, QuantityRole, LineTotalTextRole };
    explicit WebOrderLineModel(QObject *parent = nullptr);
    void setLines(std::vector<web_orders::MockWebOrderItem> lines);
};

class APP_EXPORT WebOrdersState : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(WebOrderListModel *orders READ orders CONSTANT)
    Q_PROPERTY(WebOrderPillModel *statusPills READ statusPills CONSTANT)
    Q_PROPERTY(WebOrderPillModel *sourcePills READ sourcePills CONSTANT)
    Q_PROPERTY(WebOrderPillModel *datePills READ datePills CONSTANT)
    Q_PROPERTY(WebOrderLineModel *openLines READ openLines CONSTANT)
    Q_PROPERTY(bool allStatuses READ allStatuses NOTIFY filtersChanged)
    Q_PROPERTY(bool allSources READ allSources NOTIFY filtersChanged)
    Q_PROPERTY(bool allDates READ allDates NOTIFY filtersChanged)
    Q_PROPERTY(QString sort READ sort NOTIFY filtersChanged)
    Q_PROPERTY(bool hasActiveFilters READ hasActiveFilters NOTIFY filtersChanged)
    Q_PROPERTY(int shownCount READ shownCount NOTIFY shownChanged)
    Q_PROPERTY(int shownActiveCount READ shownActiveCount NOTIFY shownChanged)
    Q_PROPERTY(QList<int> prepChoices READ prepChoices CONSTANT)
    // The open order's details; `hasOpenOrder` false and the rest empty while none is open.
    Q_PROPERTY(bool hasOpenOrder READ hasOpenOrder NOTIFY openOrderChanged)
    Q_PROPERTY(QString openId READ openId NOTIFY openOrderChanged)
    Q_PROPERTY(QVariantMap openOrder READ openOrder NOTIFY openOrderChanged)

public:
    explicit WebOrdersState(QObject *parent = nullptr);

    // Makes the sample orders afresh, aged from `now`, and reads the time from `clock` from then on (tests fix
    // it; the page reads the machine's clock).
    void restart(const QDateTime &now, std::function<QDateTime()> clock = {});
    const std::vector<web_orders::MockWebOrder> &allOrders() const { return m_orders; }
    const web_orders::WebOrderFilter &filter() const { return m_filter; }

    WebOrderListModel *orders() const { return m_list; }
    WebOrderPillModel *statusPills() const { return m_statusPills; }
    WebOrderPillModel *sourcePills() const { return m_sourcePills; }
    WebOrderPillModel *datePills() const { return m_datePills; }
    WebOrderLineModel *openLines() const { return m_lines; }
    bool allStatuses() const { return m_filter.statuses.isEmpty(); }
    bool allSources() const { return m_filter.sources.isEmpty(); }
    bool allDates() const { return m_filter.dates.isEmpty(); }
    QString sort() const { return m_filter.sort; }
    bool hasActiveFilters() const { return m_filter.isActive(); }
    int shownCount() const { return m_list->count(); }
    int shownActiveCount() const;
    QList<int> prepChoices() const { return web_orders::prepTimeChoices(); }
    bool hasOpenOrder() const { return !m_openId.isEmpty(); }
    QString openId() const { return m_openId; }
    QVariantMap openOrder() const;

    // The filter pills; each closes the open order. "status", "source" or "date" and a value name.
    Q_INVOKABLE void toggleFilter(const QString &group, const QString &value);
    Q_INVOKABLE void clearGroup(const QString &group);
    // Leaves the open order open.
    Q_INVOKABLE void setSort(const QString &sort);
    Q_INVOKABLE void clearAll();

    Q_INVOKABLE void openOrderById(const QString &id);
    Q_INVOKABLE void closeOrder();
    Q_INVOKABLE void setPrepTime(int minutes);
    // "accept", "reject", "ready" (also "Call Delivery") or "cancel" on the open order; nothing where its
    // state offers no such button.
    Q_INVOKABLE void act(const QString &action);

signals:
    void filtersChanged();
    void shownChanged();
    void openOrderChanged();

private:
    QDateTime now() const;
    web_orders::MockWebOrder *findOrder(const QString &id);
    void rebuild();
    void setOpen(const QString &id);

    std::vector<web_orders::MockWebOrder> m_orders;
    web_orders::WebOrderFilter m_filter;
    QString m_openId;
    std::function<QDateTime()> m_clock;
    WebOrderListModel *m_list;
    WebOrderPillModel *m_statusPills;
    WebOrderPillModel *m_sourcePills;
    WebOrderPillModel *m_datePills;
    WebOrderLineModel *m_lines;
};
