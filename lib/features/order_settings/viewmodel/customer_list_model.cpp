/*
 * Gives the customer list one reader function per role, so rows are read straight from the stored
 * records; a customer without an id shows an empty string instead of an invalid value.
 */
#include "customer_list_model.h"

#include "customer_form_rules.h"

CustomerListModel::CustomerListModel(QObject *parent) : RecordListModel<CustomerModel>(parent) {
    setRoles(
        {
            {CustomerIdRole, "customerId", [](const CustomerModel &c) { return QVariant(c.id.value_or(QString())); }},
            {NameRole, "name", [](const CustomerModel &c) { return QVariant(customer_rules::rowName(c)); }},
            {HasInvoiceRole, "hasInvoice", [](const CustomerModel &c) { return QVariant(c.hasInvoice); }},
            {IsCompanyRole, "isCompany", [](const CustomerModel &c) { return QVariant(c.isCompany); }},
        },
        NameRole);
}
