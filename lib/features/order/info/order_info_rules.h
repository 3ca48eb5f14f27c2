#pragma once
// What the ORDER tab and the breadcrumb bar's chips show for the selected table: every value comes from the
// table record and its server order as last loaded; the table's unsent lines do not enter them. The rules
// pick the values, the "-" for a missing one and which buttons show; `OrderInfoState` hands them to QML.

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariantMap>
#include <optional>

#include "app_export.h"
#include "table_model.h"

namespace order_info {

enum class Button {
    None,
    Add,
    Refresh, // the table name: changes a temporary name already given
    Delete,
};
APP_EXPORT QString buttonName(Button button); // "", "add", "refresh", "delete"

struct Cards {
    bool hasTable = false; // without a table only "No info available" shows
    QString tableName;
    QString tempText; // "" when the table has none
    Button tableButton = Button::None;
    QString orderNumber = QStringLiteral("-");
    QString dailyOrderNumber = QStringLiteral("-");
    QString persons = QStringLiteral("-");
    Button personsButton = Button::None;
    bool hasOrder = false;
    QString comments; // "" when none
    Button commentsButton = Button::None;
    QString total = QStringLiteral("-");
    QString totalBeforeDiscounts; // "" unless it is above 0 and differs from the total
    bool discountSet = false; // an amount other than 0
    QString discount; // the amount, then " (<percentage>)" when the server gave a percentage text
    Button discountButton = Button::None;
    QString customerName; // "" unless the order has lines and a customer
    Button customerButton = Button::None;
};
APP_EXPORT Cards cards(const std::optional<TableModel> &table);

// The breadcrumb bar's chips. The persons chip shows whenever the row does; the comments and customer
// chips only while the server order has lines.
struct HeaderChips {
    bool shown = false; // dine-in mode, a selected table with a server order
    bool commentsShown = false;
    bool customerShown = false;
    int initialsWidth = 30; // 28 when the customer has no first name
};
APP_EXPORT HeaderChips headerChips(const QString &mode, bool hasSelectedTable, const std::optional<TableModel> &table);

} // namespace order_info

// The facts of the selected table's order for the ORDER tab and the chips; follows the table store and the
// mode.
class APP_EXPORT OrderInfoState : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // The cards by the names of order_info::Cards (buttons as "", "add", "refresh" or "delete").
    Q_PROPERTY(QVariantMap cards READ cards NOTIFY changed)
    // The chips by the names of order_info::HeaderChips and of the phone screen's chips (persons, personsSet,
    // personsText, comments, commentsSet, customerSet, customerIcon, customerInitials).
    Q_PROPERTY(QVariantMap header READ header NOTIFY changed)

public:
    explicit OrderInfoState(QObject *parent = nullptr);

    QVariantMap cards() const { return m_cards; }
    QVariantMap header() const { return m_header; }

signals:
    void changed();

private:
    void update();

    QVariantMap m_cards;
    QVariantMap m_header;
};
