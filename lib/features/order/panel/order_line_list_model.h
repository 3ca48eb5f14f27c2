#pragma once
// Order lines as a list: each row's texts worked out from its line, its catalogue product and the
// application's mode, language and initial data. The order panel fills it with its sorted shown lines and
// their headings; the takeaway order and receipt lists fill it with theirs. Rows keep their place when the
// lines change around them, so rows on screen are not made anew.

#include <QAbstractListModel>
#include <QQmlEngine>
#include <vector>

#include "app_export.h"
#include "order_product_model.h"

class APP_EXPORT OrderLineListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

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

    struct Row {
        OrderProductModelPtr line;
        QString heading;
    };

    explicit OrderLineListModel(QObject *parent = nullptr);

    void setRows(std::vector<Row> rows);
    // Only the lines, without headings.
    void setLines(const std::vector<OrderProductModelPtr> &lines);
    int count() const { return int(m_rows.size()); }
    const std::vector<Row> &rows() const { return m_rows; }
    OrderProductModelPtr lineOf(const QString &cartId) const;
    // Every row reads its line again (lines change in place).
    void refresh();

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    std::vector<Row> m_rows;
};
