/*
 * Turns the state of the table, order, product and app stores into the display values of the main
 * screen's frame, and reports a change in any followed store through the single signal
 * `changed()`. The constructor connects the store signals once, so a store must be obtainable from
 * the service locator by then for its changes to be reported. The getters keep no copy: each call
 * reads the stores again, and a missing store or selection gives an empty text, an empty list,
 * false or 0.
 */
#include "shell_state.h"

#include <QMetaMethod>

#include "app_viewmodel.h"
#include "format_helpers.h"
#include "lang.h"
#include "order_list_model.h"
#include "order_viewmodel.h"
#include "product_category_viewmodel.h"
#include "product_viewmodel.h"
#include "service_locator.h"
#include "shell_rules.h"
#include "table_category_viewmodel.h"

namespace {
TableCategoryViewModel *tables() { return ServiceLocator::get<TableCategoryViewModel>(); }
OrderViewModel *orders() { return ServiceLocator::get<OrderViewModel>(); }

// Takes the first entry whatever its language, unlike `tableName`, which picks by language id.
QString firstText(const std::optional<std::vector<TextModel>> &texts) {
    if (!texts || texts->empty()) return QString(QLatin1String(""));
    return texts->front().text().value_or(QString(QLatin1String("")));
}

// The catalogue store is read by property name: its selection is all the bars need of it.
QVariant productCategoryValue(const char *name) {
    // An unknown property name gives an invalid QVariant, just as a missing store does, so
    // renaming the property breaks this without a compile error.
    auto *store = ServiceLocator::get<ProductCategoryViewModel>();
    return store ? store->property(name) : QVariant();
}

// With several takeaway orders open, the name and total come from the front one; null means there
// is no store or no order.
OrderModelPtr currentTakeawayOrder() {
    auto *store = orders();
    if (!store) return nullptr;
    const auto &list = store->currentTakeawayOrdersModel()->orders();
    return list.empty() ? nullptr : list.front();
}
} // namespace

ShellState::ShellState(QObject *parent) : QObject(parent) {
    // Each list ends in nullptr, which is where `follow` stops. The names carry no parameter list
    // because they are compared with the bare method name.
    static const char *const tableSignals[] = {"selectedTableChanged", "selectedTableCategoryChanged",
                                               "selectedTableCategoryNameChanged", "selectedTableDataChanged",
                                               "tableCategoriesChanged", nullptr};
    static const char *const productCategorySignals[] = {"selectedProductCategoryChanged",
                                                         "selectedProductCategoryNameChanged", nullptr};
    static const char *const productSignals[] = {"productChanged", nullptr};
    static const char *const appSignals[] = {"langIdChanged", "modeChanged", nullptr};
    static const char *const langSignals[] = {"languageChanged", nullptr};
    // A price edited inside an existing order leaves the count alone, so `dataChanged` is needed
    // to refresh the total.
    static const char *const orderListSignals[] = {"countChanged", "modelReset", "dataChanged", nullptr};
    follow(tables(), tableSignals);
    follow(ServiceLocator::get<ProductCategoryViewModel>(), productCategorySignals);
    follow(ServiceLocator::get<ProductViewModel>(), productSignals);
    follow(ServiceLocator::get<AppViewModel>(), appSignals);
    follow(&Lang::instance(), langSignals);
    if (auto *store = orders()) follow(store->currentTakeawayOrdersModel(), orderListSignals);
}

// The engine becomes the parent and therefore deletes the object.
ShellState *ShellState::create(QQmlEngine *engine, QJSEngine *) { return new ShellState(engine); }

// Connects by name at run time, so a name that matches no signal is skipped silently. The loop
// starts at 0 to include inherited signals, such as `modelReset` of the list model. Signals with
// arguments fit too, since Qt lets the parameterless `changed()` drop them.
void ShellState::follow(QObject *store, const char *const *signalNames) {
    if (!store) return;
    const QMetaObject *meta = store->metaObject();
    const QMetaMethod notify = metaObject()->method(metaObject()->indexOfSignal("changed()"));
    for (const char *const *name = signalNames; *name; ++name) {
        for (int i = 0; i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal && method.name() == *name) connect(store, method, this, notify);
        }
    }
}

// The test is for null, not for empty. Code that dereferences `selectedTableData()` must check
// `hasSelectedTableData` instead of this.
bool ShellState::hasSelectedTable() const { return tables() && !tables()->selectedTable().isNull(); }
bool ShellState::hasSelectedTableCategory() const { return tables() && !tables()->selectedTableCategory().isNull(); }
bool ShellState::hasSelectedTableData() const { return tables() && tables()->selectedTableData().has_value(); }

bool ShellState::productCategorySelected() {
    const QVariant id = productCategoryValue("selectedProductCategory");
    // In Qt 6 a QVariant holding a null QString is not itself null, hence the extra test on the
    // string. An empty but non-null id still counts as selected.
    return id.isValid() && !id.isNull() && !(id.typeId() == QMetaType::QString && id.toString().isNull());
}

QString ShellState::selectedTableDataId() const {
    if (!hasSelectedTableData()) return QString();
    return tables()->selectedTableData()->id.value_or(QString());
}

QString ShellState::tableName(const TableModel &table, qint64 langId) {
    const auto text = string_helper::getText(table.text, langId);
    return text ? text->text().value_or(QString(QLatin1String(""))) : QString(QLatin1String(""));
}

QString ShellState::tableRowText(const TableModel &table, const std::vector<TableCategoryModel> &categories) {
    QString category(QLatin1String(""));
    // The first category with the table's category id wins, and a missing id on either side never
    // matches. Category "Garden" and table "T4" give "Garden - T4"; without a match the result is
    // " - T4".
    for (const TableCategoryModel &entry : categories)
        if (entry.id && table.tableCategoryId && *entry.id == *table.tableCategoryId) {
            category = firstText(entry.text);
            break;
        }
    return category + QStringLiteral(" - ") + firstText(table.text);
}

QVariantList ShellState::crumbs() const {
    auto *app = ServiceLocator::get<AppViewModel>();
    auto *t = tables();
    if (!app || !t) return {};
    const QVariant categoryName = productCategoryValue("selectedProductCategoryName");
    const QString productCategoryName =
        categoryName.isValid() && !categoryName.isNull() ? categoryName.toString() : QString();
    const auto &table = t->selectedTableData();
    QVariantList list;
    // The rules get `has_value()` separately, so a table without a name can still be told from no
    // table at all.
    for (const auto &c : shell_rules::crumbs(app->mode(), productCategoryName, t->selectedTableCategory(),
                                             t->selectedTableCategoryName(), table.has_value(),
                                             table ? tableName(*table, app->langId()) : QString()))
        list << QVariantMap{{QStringLiteral("text"), c.text}, {QStringLiteral("kind"), c.kind}};
    return list;
}

QString ShellState::tableRowText() const {
    if (!hasSelectedTableData()) return QString(QLatin1String(""));
    return tableRowText(*tables()->selectedTableData(), tables()->tableCategories());
}

// A table with no order or no price shows a formatted zero, whereas `takeawayTotalText` stays
// empty in that case.
QString ShellState::tableTotalText() const {
    double total = 0;
    if (hasSelectedTableData()) {
        const auto &order = tables()->selectedTableData()->dineInOrder;
        if (order && order->totalPrice) total = *order->totalPrice;
    }
    return string_helper::formatCurrency(total);
}

int ShellState::tablePersons() const {
    if (!hasSelectedTableData()) return 0;
    return int(tables()->selectedTableData()->numberOfPersons.value_or(0));
}

int ShellState::takeawayCount() const {
    auto *store = orders();
    return store ? store->currentTakeawayOrdersModel()->count() : 0;
}

QString ShellState::takeawayName() const {
    const auto order = currentTakeawayOrder();
    return order ? shell_rules::takeawaySummaryName(*order) : QString(QLatin1String(""));
}

QString ShellState::takeawayTotalText() const {
    const auto order = currentTakeawayOrder();
    if (!order || !order->totalPrice) return QString(QLatin1String(""));
    return string_helper::formatCurrency(*order->totalPrice);
}

QString ShellState::productTitle() const {
    auto *store = ServiceLocator::get<ProductViewModel>();
    if (!store || !store->product()) return QString(QLatin1String(""));
    return firstText(store->product()->text);
}
