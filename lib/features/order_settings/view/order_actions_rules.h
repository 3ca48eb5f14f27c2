#pragma once
// The actions sheet: which tiles it offers for the selected table, in their fixed order, and how many per
// row. A tile whose condition fails is left out; none is shown disabled. `OrderActionsState` hands the tiles
// to the sheet as a list that keeps a tile's delegate (and the choice it holds) while it stays.

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <optional>
#include <vector>

#include "app_export.h"
#include "record_list_model.h"
#include "table_model.h"

namespace order_actions {

struct Tile {
    QString key;      // "orderAnalysis", "orderType", "partialPayment", "persons", "comments", "tableName",
                      // "linkCustomer", "createCustomer", "receiptLanguage", "move", "split", "merge", "cancelOrder"
    QString labelKey; // the message key of its label
    QString color;    // the tile's colour as a hex text
    QString icon;     // a Material icon name
    int iconSize = 30;
    bool operator==(const Tile &) const = default;
};

// Partial payment needs sent lines, no full payment recorded (partial ones may be) and the setting on.
APP_EXPORT bool partialPaymentOffered(const OrderModel *order, bool enablePartialPayment);

APP_EXPORT std::vector<Tile> tiles(const std::optional<TableModel> &table, bool enablePartialPayment);

// Three tiles a row on a narrow window, five otherwise.
APP_EXPORT int columns(bool narrow);

} // namespace order_actions

class APP_EXPORT OrderActionTileModel : public RecordListModel<order_actions::Tile> {
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role { KeyRole = Qt::UserRole + 1, LabelKeyRole, ColorRole, IconRole, IconSizeRole };
    explicit OrderActionTileModel(QObject *parent = nullptr);
    void setTiles(std::vector<order_actions::Tile> tiles);
    QStringList keys() const;
};

// The sheet's tiles and the values the small dialogs start with, following the table store and the settings.
class APP_EXPORT OrderActionsState : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(OrderActionTileModel *tiles READ tiles CONSTANT)
    // The loader instead of the grid: both of the order-actions store's flags raised.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(int persons READ persons NOTIFY valuesChanged)
    Q_PROPERTY(QString comments READ comments NOTIFY valuesChanged)
    Q_PROPERTY(QString tableName READ tableName NOTIFY valuesChanged)

public:
    explicit OrderActionsState(QObject *parent = nullptr);

    OrderActionTileModel *tiles() const { return m_tiles; }
    bool busy() const;
    int persons() const { return m_persons; }
    QString comments() const { return m_comments; }
    QString tableName() const { return m_tableName; }

    Q_INVOKABLE int columns(bool narrow) const { return order_actions::columns(narrow); }

signals:
    void busyChanged();
    void valuesChanged();

private:
    void update();

    OrderActionTileModel *m_tiles;
    int m_persons = 0;
    QString m_comments;
    QString m_tableName;
};
