/*
 * Presents order lines to QML as list rows whose roles are small getters over the row's line. Many
 * values also depend on shared stores: the product catalogue, the languages, the mode and the
 * selection. Since those change without the lines changing, the constructor connects their signals
 * to refresh calls, limited to the affected roles where these are few. setLines() and setRows()
 * fill the model, and lineOf() gives a line back by its cart id.
 */
#include "order_line_list_model.h"

#include "app_viewmodel.h"
#include "format_helpers.h"
#include "order_line_rules.h"
#include "order_panel_rules.h"
#include "order_viewmodel.h"
#include "product_category_viewmodel.h"

namespace {
QString cartIdOf(const OrderLineRow &row) { return row.line ? row.line->cartId.value_or(QString()) : QString(); }

AppViewModel *app() { return ServiceLocator::get<AppViewModel>(); }
qint64 langId() { return app() ? app()->langId() : 0; }
const std::optional<InitialDataModel> &initialData() {
    // The function returns a reference, so the case without an app needs an empty value that
    // outlives the call.
    static const std::optional<InitialDataModel> none;
    return app() ? app()->initialData() : none;
}
// Null when there is no catalogue, no product id or no such product, and the role getters pass
// that null on to the order_line helpers. A role that uses this must also be in the refresh list
// for productListChanged, or it would show the old product after a reload.
const CatalogueProductModel *productOf(const OrderProductModel &line) {
    auto *catalogue = ServiceLocator::get<ProductCategoryViewModel>();
    return catalogue && line.productId ? catalogue->findProduct(*line.productId) : nullptr;
}
// An unset status reads as -1, so such a line does not count as paid.
qint64 statusOf(const OrderProductModel &line) { return line.orderProductStatus.value_or(-1); }

// A role that reads the row's line.
OrderLineListModel::RoleEntry lineRole(int role, const char *name, QVariant (*get)(const OrderProductModel &)) {
    // get is a plain function pointer, so the lambdas below cannot capture and reach the stores
    // through the helpers above. It dereferences row.line, so each row in the model needs a line.
    return {role, name, [get](const OrderLineRow &row) { return get(*row.line); }};
}
} // namespace

OrderLineListModel::OrderLineListModel(QObject *parent) : RecordListModel(parent) {
    using L = const OrderProductModel &;
    // The heading is the one role that reads the row itself, so it is the only one not built with
    // lineRole().
    setRoles({
        lineRole(CartIdRole, "cartId", [](L l) -> QVariant { return l.cartId.value_or(QString()); }),
        lineRole(ProductIdRole, "productId", [](L l) -> QVariant { return l.productId.value_or(QString()); }),
        lineRole(StatusRole, "status", [](L l) -> QVariant { return statusOf(l); }),
        lineRole(StatusColorRole, "statusColor",
                 [](L l) -> QVariant { return string_helper::productStatusColor(int(statusOf(l))); }),
        lineRole(QuantityRole, "quantity", [](L l) -> QVariant { return l.quantity.value_or(0); }),
        lineRole(QuantityFontSizeRole, "quantityFontSize",
                 [](L l) -> QVariant { return order_line::quantityFontSize(l.quantity.value_or(0)); }),
        lineRole(TimeRole, "time",
                 [](L l) -> QVariant {
                     // Empty text instead of an invalid value, so the role has the same type with
                     // and without a time.
                     if (!l.dtInitial) return QString();
                     const QString code = app() && app()->defaultLanguage()
                                              ? app()->defaultLanguage()->code.value_or(QString())
                                              : QString();
                     return string_helper::formatDate(*l.dtInitial, QStringLiteral("time"), code);
                 }),
        lineRole(OrderTypeNameRole, "orderTypeName",
                 [](L l) -> QVariant { return order_line::orderTypeName(initialData(), l, langId()); }),
        lineRole(DineInRole, "dineIn",
                 [](L) -> QVariant { return app() && app()->mode() == QLatin1String("dineIn"); }),
        lineRole(PlateOrderRole, "plateOrder",
                 [](L l) -> QVariant {
                     // Missing dine-in data and a missing plate order both end as empty text.
                     const auto plate = l.dineInOrderProductData ? l.dineInOrderProductData->plateOrder : std::nullopt;
                     if (!plate) return QString();
                     return string_helper::getPlateOrder(*plate, initialData(), langId());
                 }),
        lineRole(NameRole, "name", [](L l) -> QVariant { return order_line::productName(productOf(l), langId()); }),
        lineRole(SizeRole, "sizeText", [](L l) -> QVariant { return order_line::sizeSuffix(productOf(l), l); }),
        lineRole(ModifiersRole, "modifiers", [](L l) -> QVariant { return order_line::modifierEntries(l); }),
        lineRole(TagTextRole, "tagText", [](L l) { return l.tagText ? QVariant(*l.tagText) : QVariant(); }),
        lineRole(CommentsRole, "comments", [](L l) { return l.comments ? QVariant(*l.comments) : QVariant(); }),
        lineRole(ShowLastLineRole, "showLastLine",
                 [](L l) -> QVariant { return l.tagText.has_value() || l.comments.has_value(); }),
        lineRole(DensityRole, "density", [](L l) -> QVariant { return order_panel::lineDensity(l); }),
        lineRole(PaidRole, "paid", [](L l) -> QVariant { return statusOf(l) == 5; }),
        lineRole(SelectedRole, "selected",
                 [](L l) -> QVariant {
                     // The selection lives in the order store and not in the line, which is why
                     // selectedCartItemsChanged is connected to a refresh below.
                     auto *orders = ServiceLocator::get<OrderViewModel>();
                     return orders && l.cartId && orders->selectedCartItems().contains(*l.cartId);
                 }),
        {HeadingRole, "heading", [](const OrderLineRow &row) -> QVariant { return row.heading; }},
        lineRole(ProductFirstNameRole, "productFirstName",
                 [](L l) -> QVariant { return order_line::productFirstName(productOf(l)); }),
        lineRole(HasProductRole, "hasProduct", [](L l) -> QVariant { return productOf(l) != nullptr; }),
    });

    // Mode, initial data and the languages feed several roles, among them dineIn, orderTypeName,
    // plateOrder and time, so no roles are singled out here.
    const auto refreshAll = [this] { refresh(); };
    if (auto *app = ServiceLocator::get<AppViewModel>()) {
        connect(app, &AppViewModel::modeChanged, this, refreshAll);
        connect(app, &AppViewModel::initialDataChanged, this, refreshAll);
        connect(app, &AppViewModel::langIdChanged, this, refreshAll);
        connect(app, &AppViewModel::defaultLanguageChanged, this, refreshAll);
    }
    // A new catalogue changes only what a row shows of its product: a reload with the order panel up rebinds
    // those alone (every role of 300 rows took a frame of 10-20 ms).
    if (auto *catalogue = ServiceLocator::get<ProductCategoryViewModel>())
        connect(catalogue, &ProductCategoryViewModel::productListChanged, this,
                [this] { refresh({NameRole, SizeRole, ProductFirstNameRole, HasProductRole}); });
    // SelectedRole is the only role that reads the selection; a new one that does must join this
    // list.
    if (auto *orders = ServiceLocator::get<OrderViewModel>())
        connect(orders, &OrderViewModel::selectedCartItemsChanged, this, [this] { refresh({SelectedRole}); });
}

// Rows are kept by their line's cart id.
void OrderLineListModel::setRows(std::vector<Row> rows) { mergeItems(std::move(rows), cartIdOf); }

// Keeps the given order and leaves the headings empty. Null entries are skipped because the line
// roles dereference the line: A, null, B gives two rows, A and B.
void OrderLineListModel::setLines(const std::vector<OrderProductModelPtr> &lines) {
    std::vector<Row> rows;
    rows.reserve(lines.size());
    for (const auto &line : lines)
        if (line) rows.push_back({line, QString()});
    setRows(std::move(rows));
}

// Walks the rows from the top and returns the first match, so its cost grows with the list.
// LinePrice calls it at each read of its price texts and takes null as no line to price.
OrderProductModelPtr OrderLineListModel::lineOf(const QString &cartId) const {
    for (const auto &row : rows())
        if (cartIdOf(row) == cartId) return row.line;
    return nullptr;
}

