/*
 * Supplies the lists of the payment screen: the payment types, the cells of the methods grid and
 * the lines of a partial payment. PaymentForm hands over complete lists, and the functions given
 * to setRoles() read single fields out of a record when a view asks. layout() and typeLabel()
 * depend on their arguments alone, so the grid is computed anew on each change and setCells()
 * drops a result that brings nothing new. setTypes() resets on every call, which leaves that
 * comparison to its caller.
 */
#include "payment_form_models.h"

#include "format_helpers.h"

// ---- PaymentTypeListModel ----------------------------------------------------------------------------------

PaymentTypeListModel::PaymentTypeListModel(QObject *parent) : RecordListModel(parent) {
    using T = const PaymentTypeModel &;
    // The name is looked up on each read with the language held at that moment, so the function
    // needs `this`; the other roles use the record alone.
    setRoles({{IdRole, "id", [](T t) -> QVariant { return t.id.value_or(QString()); }},
              {NameRole, "name", [this](T t) -> QVariant { return string_helper::getLangText(t.text, m_langId); }},
              {IsCreditCardRole, "isCreditCard", [](T t) -> QVariant { return t.isCreditCard; }},
              {AllowChangeRole, "allowChange", [](T t) -> QVariant { return t.allowChange; }}},
             NameRole);
}

void PaymentTypeListModel::setTypes(std::vector<PaymentTypeModel> types, qint64 langId) {
    // Has to come before the reset, because views read the names again in answer to it.
    m_langId = langId;
    resetItems(std::move(types));
}

// The first match wins. -1 stands for no choice, and a type without an id is never found.
int PaymentTypeListModel::indexOf(const QString &id) const {
    for (size_t i = 0; i < types().size(); ++i)
        if (types()[i].id && *types()[i].id == id) return int(i);
    return -1;
}

// ---- PaymentMethodsModel -----------------------------------------------------------------------------------

namespace {
// Drops entries whose id is missing or empty. The pointers lead into the caller's list, which must
// outlive the result.
std::vector<const PosModel *> realTerminals(const std::optional<std::vector<PosModel>> &terminals) {
    std::vector<const PosModel *> real;
    if (!terminals) return real;
    for (const auto &pos : *terminals)
        if (!pos.id.value_or(QString()).isEmpty()) real.push_back(&pos);
    return real;
}
} // namespace

// Names the terminal when a card type has exactly one to go to: "Card" becomes "Card - Bar", or
// "Card - POS 77" when the terminal has no friendly text and its id is 77. With none or several
// the label stays "Card".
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

// For cash, card and voucher with the card chosen and a terminal present the cells are cash (span
// 2), card (2), the terminals (2) and voucher (1). Without a terminal the third cell is left out.
std::vector<PaymentMethodCell> PaymentMethodsModel::layout(const std::vector<PaymentTypeModel> &types,
                                                           const QString &chosenId,
                                                           const std::optional<std::vector<PosModel>> &terminals,
                                                           qint64 langId) {
    std::vector<PaymentMethodCell> cells;
    const bool hasTerminals = !realTerminals(terminals).empty();
    // A null `chosenId` means that nothing was chosen yet and marks no cell; nor can a type
    // without an id be marked.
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
        // Needs all three: the type is chosen, is a card and has a real terminal. The terminals
        // cell directly follows its type and carries the same index and id.
        const bool withTerminals = cell.isChosen && cell.isCreditCard && hasTerminals;
        cells.push_back(cell);
        if (withTerminals)
            cells.push_back(PaymentMethodCell{.kind = PaymentMethodCell::Terminals, .columnSpan = 2, .typeIndex = i,
                                              .typeId = cell.typeId, .label = {}, .isChosen = true,
                                              .isCreditCard = true});
    }
    // From the third type on cells are half as wide and never get a terminals cell, even when a
    // card type is chosen.
    for (int i = 2; i < n; ++i) cells.push_back(typeCell(i, 1));
    return cells;
}

PaymentMethodsModel::PaymentMethodsModel(QObject *parent) : RecordListModel(parent) {
    using C = const PaymentMethodCell &;
    // The kind goes out as text, so the view tells the two sorts of cell apart without knowing the
    // C++ enum.
    setRoles({{KindRole, "kind",
               [](C c) -> QVariant {
                   return c.kind == PaymentMethodCell::Type ? QStringLiteral("type") : QStringLiteral("terminals");
               }},
              {ColumnSpanRole, "columnSpan", [](C c) -> QVariant { return c.columnSpan; }},
              {TypeIdRole, "typeId", [](C c) -> QVariant { return c.typeId; }},
              {LabelRole, "label", [](C c) -> QVariant { return c.label; }},
              {IsChosenRole, "isChosen", [](C c) -> QVariant { return c.isChosen; }},
              {IsCreditCardRole, "isCreditCard", [](C c) -> QVariant { return c.isCreditCard; }}},
             LabelRole);
}

void PaymentMethodsModel::setCells(std::vector<PaymentMethodCell> cells) {
    // The form calls this after nearly every change. A reset makes views build their items anew,
    // so equal cells must not cause one.
    if (cells == items()) return;
    resetItems(std::move(cells));
}

// ---- PartialLinesModel -------------------------------------------------------------------------------------

PartialLinesModel::PartialLinesModel(QObject *parent) : RecordListModel(parent) {
    using L = const PartialLine &;
    // The price is offered twice from one field: as a number and as currency text, which is
    // formatted on each read.
    setRoles({{TimeRole, "time", [](L l) -> QVariant { return l.time; }},
              {PlateOrderRole, "plateOrder", [](L l) -> QVariant { return l.plateOrder; }},
              {TitleRole, "title", [](L l) -> QVariant { return l.title; }},
              {UnitPriceRole, "unitPrice", [](L l) -> QVariant { return l.unitPrice; }},
              {UnitPriceTextRole, "unitPriceText",
               [](L l) -> QVariant { return string_helper::formatCurrency(l.unitPrice); }}},
             TitleRole);
}
