#pragma once
// The customers of the last search as the customer sheet lists them, in the server's order.

#include <QQmlEngine>
#include <vector>

#include "app_export.h"
#include "customer_model.h"
#include "record_list_model.h"

class APP_EXPORT CustomerListModel : public RecordListModel<CustomerModel> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the order-actions store owns it")

public:
    enum Role {
        CustomerIdRole = Qt::UserRole + 1,
        NameRole,       // first, last and company name joined by blanks
        HasInvoiceRole,
        IsCompanyRole,
    };
    Q_ENUM(Role)

    explicit CustomerListModel(QObject *parent = nullptr);

    void setCustomers(std::vector<CustomerModel> customers) { resetItems(std::move(customers)); }
};
