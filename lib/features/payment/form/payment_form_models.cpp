#include "payment_form_models.h"

#include "format_helpers.h"

// ---- PaymentTypeListModel ----------------------------------------------------------------------------------

int PaymentTypeListModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : count(); }

QVariant PaymentTypeListModel::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const PaymentTypeModel &type = m_types[size_t(index.row())];
    switch (role) {
    case IdRole: return type.id.value_or(QString());
    case Qt::DisplayRole:
    case NameRole: return string_helper::getLangText(type.text, m_langId);
    case IsCreditCardRole: return type.isCreditCard;
    case AllowChangeRole: return type.allowChange;
    default: return {};
    }
}

QHash<int, QByteArray> PaymentTypeListModel::roleNames() const {
    return {{IdRole, "id"}, {NameRole, "name"}, {IsCreditCardRole, "isCreditCard"}, {AllowChangeRole, "allowChange"}};
}

void PaymentTypeListModel::setTypes(std::vector<PaymentTypeModel> types, qint64 langId) {
    const bool countChanges = types.size() != m_types.size();
    beginResetModel();
    m_types = std::move(types);
    m_langId = langId;
    endResetModel();
    if (countChanges) emit countChanged();
}

int PaymentTypeListModel::indexOf(const QString &id) const {
    for (size_t i = 0; i < m_types.size(); ++i)
        if (m_types[i].id && *m_types[i].id == id) return int(i);
    return -1;
}

// ---- PaymentMethodsModel -----------------------------------------------------------------------------------

namespace {
std::vector<const PosModel *> realTerminals(const std::optional<std::vector<PosModel>> &terminals) {
    std::vector<const PosModel *> real;
    if (!terminals) return real;
    for (const auto &pos : *terminals)
        if (!pos.id.value_or(QString()).isEmpty()) real.push_back(&pos);
    return real;
}
} // namespace

QString PaymentMethodsModel::typeLabel(const PaymentTypeModel &type,
                                       const std::optional<std::vector<PosModel>> &terminals, qint64 langId) {
    QString label = string_helper::getLangText(type.text, langId);
    const auto real = realTerminals(terminals);
    if (type.isCreditCard && real.size() == 1) {
        const PosModel &pos = *real.front();
        const QString name = pos.friendlyText.value_or(QString()).isEmpty()
                                 ? QStringLiteral("POS ") + pos.terminalId.value_or(QString())
                                 : *pos.friendlyText;
        label += QStringLiteral(" - ") + name;
    }
    return label;
}

std::vector<PaymentMethodCell> PaymentMethodsModel::layout(const std::vector<PaymentTypeModel> &types,
                                                           const QString &chosenId,
                                                           const std::optional<std::vector<PosModel>> &terminals,
                                                           qint64 langId) {
    std::vector<PaymentMethodCell> cells;
    const bool hasTerminals = !realTerminals(terminals).empty();
    const auto typeCell = [&](int i, int span) {
        const PaymentTypeModel &type = types[size_t(i)];
        return PaymentMethodCell{.kind = PaymentMethodCell::Type,
                                 .columnSpan = span,
                                 .typeIndex = i,
                                 .typeId = type.id.value_or(QString()),
                                 .label = typeLabel(type, terminals, langId),
                                 .isChosen = type.id && !chosenId.isNull() && *type.id == chosenId,
                                 .isCreditCard = type.isCreditCard};
    };
    const int n = int(types.size());
    // Terminals are offered only under the first two types.
    for (int i = 0; i < std::min(n, 2); ++i) {
        PaymentMethodCell cell = typeCell(i, 2);
        const bool withTerminals = cell.isChosen && cell.isCreditCard && hasTerminals;
        cells.push_back(cell);
        if (withTerminals)
            cells.push_back(PaymentMethodCell{.kind = PaymentMethodCell::Terminals, .columnSpan = 2, .typeIndex = i,
                                              .typeId = cell.typeId, .label = {}, .isChosen = true,
                                              .isCreditCard = true});
    }
    for (int i = 2; i < n; ++i) cells.push_back(typeCell(i, 1));
    return cells;
}

int PaymentMethodsModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : count(); }

QVariant PaymentMethodsModel::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const PaymentMethodCell &cell = m_cells[size_t(index.row())];
    switch (role) {
    case KindRole: return cell.kind == PaymentMethodCell::Type ? QStringLiteral("type") : QStringLiteral("terminals");
    case ColumnSpanRole: return cell.columnSpan;
    case TypeIdRole: return cell.typeId;
    case Qt::DisplayRole:
    case LabelRole: return cell.label;
    case IsChosenRole: return cell.isChosen;
    case IsCreditCardRole: return cell.isCreditCard;
    default: return {};
    }
}

QHash<int, QByteArray> PaymentMethodsModel::roleNames() const {
    return {{KindRole, "kind"},   {ColumnSpanRole, "columnSpan"}, {TypeIdRole, "typeId"},
            {LabelRole, "label"}, {IsChosenRole, "isChosen"},     {IsCreditCardRole, "isCreditCard"}};
}

void PaymentMethodsModel::setCells(std::vector<PaymentMethodCell> cells) {
    if (cells == m_cells) return;
    const bool countChanges = cells.size() != m_cells.size();
    beginResetModel();
    m_cells = std::move(cells);
    endResetModel();
    if (countChanges) emit countChanged();
}

// ---- PartialLinesModel -------------------------------------------------------------------------------------

int PartialLinesModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : count(); }

QVariant PartialLinesModel::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const PartialLine &line = m_lines[size_t(index.row())];
    switch (role) {
    case TimeRole: return line.time;
    case PlateOrderRole: return line.plateOrder;
    case Qt::DisplayRole:
    case TitleRole: return line.title;
    case UnitPriceRole: return line.unitPrice;
    case UnitPriceTextRole: return string_helper::formatCurrency(line.unitPrice);
    default: return {};
    }
}

QHash<int, QByteArray> PartialLinesModel::roleNames() const {
    return {{TimeRole, "time"}, {PlateOrderRole, "plateOrder"}, {TitleRole, "title"},
            {UnitPriceRole, "unitPrice"}, {UnitPriceTextRole, "unitPriceText"}};
}

void PartialLinesModel::setLines(std::vector<PartialLine> lines) {
    const bool countChanges = lines.size() != m_lines.size();
    beginResetModel();
    m_lines = std::move(lines);
    endResetModel();
    if (countChanges) emit countChanged();
}
