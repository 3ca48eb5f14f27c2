#pragma once
// Order lines as a list: each row's texts worked out from its line, its catalogue product and the
// application's mode, language and initial data. The order panel fills it with its sorted shown lines and
// their headings; the takeaway order and receipt lists fill it with theirs. Rows keep their place when the
// lines change around them, so rows on screen are not made anew.

#include <QQmlEngine>
#include <vector>

#include "app_export.h"
#include "order_product_model.h"
#include "record_list_model.h"

struct OrderLineRow {
    OrderProductModelPtr line;
    QString heading;
};

class APP_EXPORT OrderLineListModel : public RecordListModel<OrderLineRow> {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Role {
        CartIdRole = Qt::UserRole + 1,
        ProductIdRole,
        StatusRole,
        StatusColorRole,
        QuantityRole,
        QuantityFontSizeRole,
        TimeRole,             // "HH:mm", "" without a time
        OrderTypeNameRole,
        DineInRole,           // the order type in bold with the plate order after it
        PlateOrderRole,       // the plate order's name, "" without one
        NameRole,
        SizeRole,             // " (size)" or ""
        ModifiersRole,        // list of entries
        TagTextRole,          // undefined when the line has none
        CommentsRole,         // undefined when the line has none
        ShowLastLineRole,     // a tag or comments are present
        DensityRole,
        PaidRole,
        SelectedRole,
        HeadingRole,          // "" when no heading stands above the row
        ProductFirstNameRole,
        HasProductRole,
    };
    Q_ENUM(Role)

    using Row = OrderLineRow;

    explicit OrderLineListModel(QObject *parent = nullptr);

    void setRows(std::vector<Row> rows);
    // Only the lines, without headings.
    void setLines(const std::vector<OrderProductModelPtr> &lines);
    const std::vector<Row> &rows() const { return items(); }
    OrderProductModelPtr lineOf(const QString &cartId) const;
};
