#pragma once
// The CUSTOMER tab: the customer linked to the order with the server's visit statistics. It fetches when
// it is made, when the order's customer changes (another customer linked) and when the order-actions store
// asks for a refresh (after a customer was edited). One fetch runs at a time: a refresh or a new customer
// asked for meanwhile runs one more fetch after it; a result for a customer no longer shown, or one that
// arrives after the panel has gone, is dropped.

#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QVariantMap>
#include <optional>

#include <QCoroTask>

#include "app_export.h"
#include "customer_order_model.h"
#include "record_list_model.h"

namespace customer_data {
struct Row {
    QString title;
    QString text;
    bool operator==(const Row &) const = default;
};
// The rows below the name, in order; contact rows only when present and not empty, the amounts always.
APP_EXPORT std::vector<Row> rows(const CustomerOrderModel &summary, const QString &languageCode);
// The panel shows its progress indicator: a fetch or an order action runs, a refresh is asked for, or no
// fetch has ended yet.
APP_EXPORT bool showsProgress(bool fetchEnded, bool loadingCustomer, bool serviceRequestLoading, bool shouldRefresh);
} // namespace customer_data

class APP_EXPORT CustomerRowModel : public RecordListModel<customer_data::Row> {
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role { TitleRole = Qt::UserRole + 1, TextRole };
    explicit CustomerRowModel(QObject *parent = nullptr);
    void setRows(std::vector<customer_data::Row> rows) { resetItems(std::move(rows)); }
};

class APP_EXPORT CustomerDataState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    // A change fetches the new customer; until it is in, the panel shows its progress, never the last one.
    Q_PROPERTY(QString customerId READ customerId WRITE setCustomerId NOTIFY customerIdChanged)
    Q_PROPERTY(bool progress READ progress NOTIFY changed)
    Q_PROPERTY(bool hasCustomer READ hasCustomer NOTIFY changed)
    Q_PROPERTY(QString lastName READ lastName NOTIFY changed)
    Q_PROPERTY(CustomerRowModel *rows READ rows CONSTANT)
    // What EDIT CUSTOMER hands to the customer editor.
    Q_PROPERTY(QString customerType READ customerType NOTIFY changed)
    Q_PROPERTY(QVariantMap customer READ customer NOTIFY changed)
    Q_PROPERTY(QString editCustomerId READ editCustomerId NOTIFY changed)
    // Fetches started so far (for tests of the request count).
    Q_PROPERTY(int fetches READ fetches NOTIFY changed)

public:
    explicit CustomerDataState(QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override {
        m_complete = true;
        fetch();
    }

    QString customerId() const { return m_customerId; }
    void setCustomerId(const QString &id);
    bool progress() const;
    bool hasCustomer() const { return m_summary && m_summary->customer; }
    QString lastName() const { return hasCustomer() ? m_summary->customer->lastName : QString(); }
    CustomerRowModel *rows() const { return m_rows; }
    QString customerType() const;
    QVariantMap customer() const;
    QString editCustomerId() const;
    int fetches() const { return m_fetches; }

    // Starts a fetch, or asks for one more after the one running.
    Q_INVOKABLE void fetch();

signals:
    void customerIdChanged();
    void changed();

private:
    QCoro::Task<> run();
    void refreshAsked();

    QString m_customerId;
    std::optional<CustomerOrderModel> m_summary;
    CustomerRowModel *m_rows;
    bool m_complete = false;
    bool m_fetchEnded = false;
    bool m_inFlight = false;
    bool m_again = false;
    int m_fetches = 0;
};
