#pragma once
// The lists the table plan shows: category cards and table cards. Each card's texts and flags are worked out
// here when the card asks for them, so a card shows the elapsed time of the moment it was built.

#include <QDateTime>
#include <QQmlEngine>
#include <functional>
#include <vector>

#include "app_export.h"
#include "record_list_model.h"
#include "table_model.h"

class APP_EXPORT TableCategoryListModel : public RecordListModel<TableCategoryModel> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the table store")

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        NameRole,      // the first text entry
        ColorRole,     // the server's colour text
        LightTextRole, // content in white on a dark colour
        AvailableRole, // tables with status 1
        TotalRole,     // all tables
    };
    Q_ENUM(Role)

    explicit TableCategoryListModel(QObject *parent = nullptr);

    void setCategories(const std::vector<TableCategoryModel> &categories) { resetItems(categories); }
    // Changes one row in place (a category read again).
    using RecordListModel::replaceAt;
};

// The bands of one table card.
struct APP_EXPORT TableCard {
    bool available = false;  // status 1; every other status is occupied
    bool lightText = false;  // occupied on a dark colour
    QString name;            // the temporary name, else the first text entry
    bool nameIsBold = false; // the first text entry is shown in bold
    bool showTopBand = false;
    bool unprinted = false;  // the order form has not been printed
    QString elapsed;         // "HH:mm" since the order was created
    QString plateOrder;      // the plate-order label in capitals
    QString amount;          // remaining price when above zero, else total price

    static TableCard of(const TableModel &table, const QDateTime &now);
};

// A table with its card, worked out when the list is set.
struct TableRow {
    TableModel table;
    TableCard card;
};

class APP_EXPORT TableListModel : public RecordListModel<TableRow> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the table store")

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        TableCategoryIdRole,
        TableStatusRole,
        NumberOfPersonsRole,
        ColorRole,
        AvailableRole,
        LightTextRole,
        NameRole,
        NameIsBoldRole,
        ShowTopBandRole,
        UnprintedRole,
        ElapsedRole,
        PlateOrderRole,
        AmountRole,
    };
    Q_ENUM(Role)

    explicit TableListModel(QObject *parent = nullptr);

    void setTables(const std::vector<TableModel> &tables);
    // The clock the cards read; the current time unless a test sets one.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

private:
    std::function<QDateTime()> m_clock;
};
