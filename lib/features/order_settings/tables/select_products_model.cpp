/*
 * Keeps the choice of units as a flat list of entries and derives counts, fractions and check
 * marks from it. Loading takes the sent lines from the table store; taps then pass through the
 * pure functions, which return a new list that replaces the old one and raises the revision. The
 * result leaves as one id per unit for a split or one entry per unit for a partial payment. Row
 * ids are built from line positions, so a choice is valid only for the lines it was made on.
 */
#include "select_products_model.h"

#include <algorithm>

#include "order_line_list_model.h"
#include "order_viewmodel.h"
#include "service_locator.h"
#include "table_category_viewmodel.h"

namespace line_selection {
// Gives an empty list when there is no table, order or product list. Null lines are dropped, which
// the position lookups below rely on, since they dereference a line without checking it; a missing
// status counts as 0 and is not offered.
std::vector<OrderProductModelPtr> offeredLines(const std::optional<TableModel> &table) {
    std::vector<OrderProductModelPtr> lines;
    if (!table || !table->dineInOrder || !table->dineInOrder->orderProducts) return lines;
    for (const auto &line : *table->dineInOrder->orderProducts)
        if (line && line->orderProductStatus.value_or(0) == 3) lines.push_back(line);
    return lines;
}

int unitsOf(const OrderProductModel &line) { return int(line.quantity.value_or(0)); }

int sentUnits(const std::optional<TableModel> &table) {
    int units = 0;
    for (const auto &line : offeredLines(table)) units += unitsOf(*line);
    return units;
}

// Toggles by row id, because units of one line share the line's id. A new entry goes to the end,
// which keeps the order of choice.
std::vector<SelectedModel> selectItems(const std::vector<SelectedModel> &selected, const QString &id,
                                       const QString &rowId) {
    std::vector<SelectedModel> next = selected;
    const auto chosen = [&](const SelectedModel &s) { return s.rowId == rowId; };
    if (std::any_of(next.begin(), next.end(), chosen))
        next.erase(std::remove_if(next.begin(), next.end(), chosen), next.end());
    else
        next.push_back({rowId, id});
    return next;
}

std::vector<SelectedModel> toggleChildren(const std::vector<SelectedModel> &selected, const QString &id, int position,
                                          int quantity) {
    std::vector<SelectedModel> next = selected;
    const auto ofLine = [&](const SelectedModel &s) { return s.id == id; };
    if (std::none_of(next.begin(), next.end(), ofLine)) {
        // Position 2 with quantity 3 adds "2-0", "2-1" and "2-2", the same row ids that single
        // unit taps build.
        for (int unit = 0; unit < quantity; ++unit)
            next.push_back({QStringLiteral("%1-%2").arg(position).arg(unit), id});
    } else {
        next.erase(std::remove_if(next.begin(), next.end(), ofLine), next.end());
    }
    return next;
}

int countOf(const std::vector<SelectedModel> &selected, const QString &id) {
    return int(std::count_if(selected.begin(), selected.end(), [&](const SelectedModel &s) { return s.id == id; }));
}

// 1 chosen unit of 4 gives 0.25. The check for no units also keeps the division away from zero.
double totalSelected(const std::vector<SelectedModel> &selected, const QString &id, qint64 quantity) {
    const int count = countOf(selected, id);
    // A line of no units is chosen like a line of one.
    if (quantity <= 0) return count > 0 ? 1.0 : 0.0;
    return double(count) / double(quantity);
}

QStringList splitIds(const std::vector<SelectedModel> &selected) {
    QStringList ids;
    for (const auto &s : selected) ids << s.id;
    return ids;
}

std::vector<PartialOrderProductModel> partialEntries(const std::vector<SelectedModel> &selected) {
    std::vector<PartialOrderProductModel> entries;
    for (const auto &s : selected) entries.push_back({s.id, 1});
    return entries;
}
} // namespace line_selection

SelectProductsModel::SelectProductsModel(QObject *parent) : QObject(parent), m_lines(new OrderLineListModel(this)) {
    // The sent units are computed from the store on each read, so the store's signal is passed on
    // to bindings. The offered lines and the choice are left as they are.
    if (auto *tables = ServiceLocator::get<TableCategoryViewModel>())
        connect(tables, &TableCategoryViewModel::selectedTableDataChanged, this, &SelectProductsModel::sentUnitsChanged);
}

int SelectProductsModel::sentUnits() const {
    auto *tables = ServiceLocator::get<TableCategoryViewModel>();
    return line_selection::sentUnits(tables ? tables->selectedTableData() : std::nullopt);
}

void SelectProductsModel::load() {
    auto *tables = ServiceLocator::get<TableCategoryViewModel>();
    setOffered(line_selection::offeredLines(tables ? tables->selectedTableData() : std::nullopt));
}

// The choice and the expanded line refer to positions in the old list, so both are reset along
// with it. The lines passed in must not be null.
void SelectProductsModel::setOffered(std::vector<OrderProductModelPtr> lines) {
    m_offered = std::move(lines);
    m_lines->setLines(m_offered);
    m_selected.clear();
    m_expand.reset();
    ++m_revision;
    emit changed();
}

void SelectProductsModel::setSelected(std::vector<SelectedModel> selected) {
    m_selected = std::move(selected);
    // Raised before the signal, so that bindings woken by it already read the new revision.
    ++m_revision;
    emit changed();
}

QString SelectProductsModel::idOf(int position) const {
    if (position < 0 || position >= int(m_offered.size())) return QString();
    return m_offered[std::size_t(position)]->id.value_or(QString());
}

int SelectProductsModel::quantityOf(int position) const {
    if (position < 0 || position >= int(m_offered.size())) return 0;
    return line_selection::unitsOf(*m_offered[std::size_t(position)]);
}

// A line of quantity 1 or 0 is toggled under its bare position, such as "2". For longer lines a
// single expanded position is kept, so expanding one collapses another.
void SelectProductsModel::tapLine(int position) {
    if (position < 0 || position >= int(m_offered.size())) return;
    if (quantityOf(position) <= 1) {
        setSelected(line_selection::selectItems(m_selected, idOf(position), QString::number(position)));
        return;
    }
    if (m_expand == position)
        m_expand.reset();
    else
        m_expand = position;
    ++m_revision;
    emit changed();
}

void SelectProductsModel::tapUnit(int position, int unit) {
    // A position out of range has quantity 0, so this check rejects it as well.
    if (unit < 0 || unit >= quantityOf(position)) return;
    setSelected(line_selection::selectItems(m_selected, idOf(position), QStringLiteral("%1-%2").arg(position).arg(unit)));
}

void SelectProductsModel::toggleChildren(int position) {
    // A line of one unit must not get here: it would be entered as "2-0" instead of "2", and a
    // later tap on its tile would add a second entry instead of releasing the first.
    if (!hasUnits(position)) return;
    setSelected(line_selection::toggleChildren(m_selected, idOf(position), position, quantityOf(position)));
}

void SelectProductsModel::clear() {
    m_selected.clear();
    m_expand.reset();
    ++m_revision;
    emit changed();
}

QString SelectProductsModel::counterText(int position, int) const {
    return QStringLiteral("%1/%2 ").arg(line_selection::countOf(m_selected, idOf(position))).arg(quantityOf(position));
}

double SelectProductsModel::fraction(int position, int) const {
    return line_selection::totalSelected(m_selected, idOf(position), quantityOf(position));
}

// Quantity 3 needs 3 entries and quantity 0 needs one. Without the lower bound of 1, an untouched
// line of quantity 0 would compare 0 with 0 and be drawn as chosen.
bool SelectProductsModel::fullyChosen(int position, int) const {
    // A line of no units is drawn like a line of one.
    return line_selection::countOf(m_selected, idOf(position)) == std::max(quantityOf(position), 1);
}

// Matches units of longer lines only; a line of one unit is stored without a unit part and is
// found by count instead.
bool SelectProductsModel::unitChosen(int position, int unit, int) const {
    const QString rowId = QStringLiteral("%1-%2").arg(position).arg(unit);
    return std::any_of(m_selected.begin(), m_selected.end(), [&](const SelectedModel &s) { return s.rowId == rowId; });
}

void SelectProductsModel::payPartially(bool dialog) {
    if (m_selected.empty()) return;
    auto *orders = ServiceLocator::get<OrderViewModel>();
    if (!orders) return;
    // The screen closes its own sheet.
    orders->setPartialPaymentProducts(line_selection::partialEntries(m_selected), nullptr, dialog);
}
