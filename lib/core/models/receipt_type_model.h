#pragma once
// The fiscal receipt types and what may be done with a receipt of each.

#include "order_model.h"

// An order by type only, like ReceiptModel: the order's fields stay unset and are not written.
class APP_EXPORT ReceiptTypeModel : public OrderModel {
public:
    QString key{};  // the type's code
    qint64 value = 0; // the number receipts name their type by
    QString text{}; // the type's name in the language current when the list was made
    bool allowCancel = false;
    bool allowTransform = false; // may be changed into an invoice

    nlohmann::ordered_json toJson() const override;
};

// A new list of the ten types on every call, named in the current language.
APP_EXPORT std::vector<ReceiptTypeModel> getReceiptTypes();
