#pragma once
// The order lines a screen shows, as a list model over the store's shared lines. Lines change in place; the
// store calls `refresh` afterwards so that every delegate reads them again.

#include <QAbstractListModel>
#include <QQmlEngine>
#include <vector>

#include "app_export.h"
#include "order_product_model.h"

class APP_EXPORT OrderProductListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the order store")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        CartIdRole = Qt::UserRole + 1,
        IdRole,
        ProductIdRole,
        ProductSizeIdRole,
        OrderProductStatusRole,
        QuantityRole,
        WeightRole,
        OrderTypeIdRole,
        PlateOrderRole,
        TagTextRole,
        CommentsRole,
        DtInitialRole,
        TmpPriceRole,
        TotalProductsPriceRole,
        FinalProductPriceRole,
    };
    Q_ENUM(Role)

    explicit OrderProductListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_lines.size()); }
    const std::vector<OrderProductModelPtr> &lines() const { return m_lines; }
    void setLines(std::vector<OrderProductModelPtr> lines);
    // The lines were changed in place.
    void refresh();
    OrderProductModelPtr at(int row) const;

signals:
    void countChanged();

private:
    std::vector<OrderProductModelPtr> m_lines;
};
