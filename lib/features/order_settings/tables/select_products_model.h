#pragma once
// The choice of single units of a table's sent lines, for the split and the partial payment. A line of
// quantity n offers n units; every chosen unit is one entry, so a line with k chosen units has k entries
// carrying its id and nothing is merged into a quantity. An entry's row id is the line's position ("2") for
// a line of quantity 1 or less, else the position and the unit ("2-0", "2-1" ...), so choosing units one by
// one and through the line's check box gives the same entries.

#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

#include "app_export.h"
#include "order_product_model.h"
#include "partial_payment_model.h"
#include "table_model.h"

class OrderLineListModel;

// One chosen unit.
struct APP_EXPORT SelectedModel {
    QString rowId;
    QString id; // the order line's id
    bool operator==(const SelectedModel &) const = default;
};

namespace line_selection {
// The lines offered: the sent, unpaid lines (status 3) of the table's order, in the server's order.
APP_EXPORT std::vector<OrderProductModelPtr> offeredLines(const std::optional<TableModel> &table);
// The units of those lines.
APP_EXPORT int sentUnits(const std::optional<TableModel> &table);
APP_EXPORT int unitsOf(const OrderProductModel &line);

APP_EXPORT std::vector<SelectedModel> selectItems(const std::vector<SelectedModel> &selected, const QString &id,
                                                  const QString &rowId);
// Chooses all units of the line when none is chosen, else releases all of them (a partly chosen line is
// released, not completed).
APP_EXPORT std::vector<SelectedModel> toggleChildren(const std::vector<SelectedModel> &selected, const QString &id,
                                                     int position, int quantity);
APP_EXPORT int countOf(const std::vector<SelectedModel> &selected, const QString &id);
// The chosen share of the line; a line of quantity 0 counts as one unit.
APP_EXPORT double totalSelected(const std::vector<SelectedModel> &selected, const QString &id, qint64 quantity);
// One id per chosen unit, in the order of choice.
APP_EXPORT QStringList splitIds(const std::vector<SelectedModel> &selected);
// One entry of quantity 1 per chosen unit, in the order of choice.
APP_EXPORT std::vector<PartialOrderProductModel> partialEntries(const std::vector<SelectedModel> &selected);
} // namespace line_selection

// The state of the line list of one open screen: the offered lines, fixed when the screen opens, the chosen
// units and the expanded line. Per-line values take the revision as an argument so that bindings follow it.
class APP_EXPORT SelectProductsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(OrderLineListModel *lines READ lines CONSTANT)
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY changed)
    Q_PROPERTY(int expand READ expand NOTIFY changed) // -1 when no line is expanded
    // The sent units of the selected table as the table store holds them now (not only those offered).
    Q_PROPERTY(int sentUnits READ sentUnits NOTIFY sentUnitsChanged)

public:
    explicit SelectProductsModel(QObject *parent = nullptr);

    OrderLineListModel *lines() const { return m_lines; }
    int revision() const { return m_revision; }
    int selectedCount() const { return int(m_selected.size()); }
    int expand() const { return m_expand ? *m_expand : -1; }
    int sentUnits() const;
    const std::vector<SelectedModel> &selected() const { return m_selected; }
    const std::vector<OrderProductModelPtr> &offered() const { return m_offered; }

    // The selected table's sent lines as the table store holds them now.
    Q_INVOKABLE void load();
    void setOffered(std::vector<OrderProductModelPtr> lines);

    // A tap on the line's tile: a line of one unit is chosen or released, a longer one expands or collapses.
    Q_INVOKABLE void tapLine(int position);
    Q_INVOKABLE void tapUnit(int position, int unit);
    Q_INVOKABLE void toggleChildren(int position);
    // Nothing chosen, nothing expanded.
    Q_INVOKABLE void clear();

    Q_INVOKABLE int quantityOf(int position) const;
    Q_INVOKABLE bool hasUnits(int position) const { return quantityOf(position) > 1; }
    Q_INVOKABLE QString counterText(int position, int revision) const;
    Q_INVOKABLE double fraction(int position, int revision) const;
    Q_INVOKABLE bool fullyChosen(int position, int revision) const;
    Q_INVOKABLE bool unitChosen(int position, int unit, int revision) const;

    QStringList splitIds() const { return line_selection::splitIds(m_selected); }
    // Hands the chosen units to the order store, which opens the payment screen (a dialog when `dialog`).
    Q_INVOKABLE void payPartially(bool dialog);

signals:
    void changed();
    void sentUnitsChanged();

private:
    void setSelected(std::vector<SelectedModel> selected);
    QString idOf(int position) const;

    std::vector<OrderProductModelPtr> m_offered;
    std::vector<SelectedModel> m_selected;
    std::optional<int> m_expand;
    int m_revision = 0;
    OrderLineListModel *m_lines;
};
