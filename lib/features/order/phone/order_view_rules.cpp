/*
 * Derives from the order and table stores what an order page displays: one of three contents, and
 * the chips for persons, comments and customer. The functions in order_view decide from plain
 * arguments, and OrderViewState feeds them with the stores' values. Store signals lead to update,
 * which rebuilds the chips and emits changed, while the content is worked out afresh on each read.
 * The stores are looked up at each use, and a missing one falls back to tabs or to empty chips.
 */
#include "order_view_rules.h"

#include <QPointer>
#include <QTextBoundaryFinder>

#include "app_viewmodel.h"
#include "order_settings_viewmodel.h"
#include "order_viewmodel.h"
#include "table_category_viewmodel.h"

namespace order_view {

// Being busy alone does not bring up the progress view: without lines and with no access needed,
// the tabs stay. With access needed and no lines, the page is blank once nothing is loading.
Content content(bool hasLines, bool loadingOrder, bool isLoading, bool needAccess) {
    const bool busy = loadingOrder || isLoading;
    if (hasLines && busy) return Content::Progress;
    if (needAccess && !hasLines) return busy ? Content::Progress : Content::Blank;
    return Content::Tabs;
}

QString firstCharacter(const QString &text) {
    // A whole user-perceived character: an emoji, a letter outside the basic plane or a letter with its
    // combining accents is more than one UTF-16 unit, and half of it shows as a broken glyph.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    const qsizetype end = finder.toNextBoundary();
    // An empty text has no next boundary and the finder returns -1; left(1) then gives an empty
    // string.
    return end > 0 ? text.left(end) : text.left(1);
}

// "Papas" and "Eleni" give "P. E."; a last name alone gives "P.".
QString customerInitials(const CustomerModel &customer) {
    QString text;
    if (!customer.lastName.isEmpty()) text += firstCharacter(customer.lastName) + QLatin1Char('.');
    const QString first = customer.firstName.value_or(QString());
    if (!first.isEmpty()) text += QLatin1Char(' ') + firstCharacter(first) + QLatin1Char('.');
    return text;
}

Chips chips(bool hasSelectedTable, const std::optional<TableModel> &table) {
    Chips c;
    c.customerIcon = QStringLiteral("person");
    // The icon is set before this return, so the customer chip has one even without a table.
    if (!table) return c;
    if (table->numberOfPersons) {
        c.persons = int(*table->numberOfPersons);
        c.personsSet = *table->numberOfPersons != 0;
        if (*table->numberOfPersons > 0) c.personsText = QString::number(*table->numberOfPersons) + QLatin1Char(' ');
    }
    const OrderModel *order = table->dineInOrder.get();
    // Taps need both a selected table and a server order on it; table data alone is not enough.
    c.tapsAct = hasSelectedTable && order;
    if (!order) return c;
    c.comments = order->comments.value_or(QString());
    c.commentsSet = !c.comments.isEmpty();
    if (order->customer) {
        const CustomerModel &customer = *order->customer;
        c.customerSet = true;
        if (customer.isCompany) c.customerIcon = QStringLiteral("business");
        c.customerInitials = customerInitials(customer);
        if (customer.firstName.value_or(QString()).isEmpty()) c.initialsWidth = 28;
    }
    return c;
}

} // namespace order_view

namespace {
OrderViewModel *orders() { return ServiceLocator::get<OrderViewModel>(); }
TableCategoryViewModel *tables() { return ServiceLocator::get<TableCategoryViewModel>(); }
} // namespace

OrderViewState::OrderViewState(QObject *parent) : QObject(parent) {
    if (auto *o = orders()) {
        connect(o, &OrderViewModel::isLoadingChanged, this, &OrderViewState::update);
        connect(o, &OrderViewModel::loadingOrderChanged, this, &OrderViewState::update);
        connect(o, &OrderViewModel::needAccessChanged, this, &OrderViewState::update);
        connect(o, &OrderViewModel::orderProductsChanged, this, &OrderViewState::update);
        // Whether there are lines decides the content, so changes to the model's rows must trigger
        // an update as well.
        connect(o->orderProductsModel(), &QAbstractItemModel::modelReset, this, &OrderViewState::update);
        connect(o->orderProductsModel(), &QAbstractItemModel::rowsInserted, this, &OrderViewState::update);
        connect(o->orderProductsModel(), &QAbstractItemModel::rowsRemoved, this, &OrderViewState::update);
    }
    if (auto *t = tables()) {
        connect(t, &TableCategoryViewModel::selectedTableChanged, this, &OrderViewState::update);
        connect(t, &TableCategoryViewModel::selectedTableDataChanged, this, &OrderViewState::update);
    }
    // The signals report later changes only, so the first chips are computed here.
    update();
}

void OrderViewState::componentComplete() {
    // The order first, then the access state, as the page is made.
    if (auto *o = orders()) {
        o->startGetOrder();
        o->resetNeedAccess();
    }
}

QString OrderViewState::content() const {
    auto *o = orders();
    if (!o) return QStringLiteral("tabs");
    switch (order_view::content(!o->orderProducts().empty(), o->loadingOrder(), o->isLoading(), o->needAccess())) {
    case order_view::Content::Progress: return QStringLiteral("progress");
    case order_view::Content::Blank: return QStringLiteral("blank");
    case order_view::Content::Tabs: break;
    }
    return QStringLiteral("tabs");
}

void OrderViewState::update() {
    auto *t = tables();
    m_chips = t ? order_view::chips(!t->selectedTable().isNull(), t->selectedTableData())
                : order_view::chips(false, std::nullopt);
    // Emitted even when the chips come out the same, because the content may have changed in the
    // store.
    emit changed();
}

void OrderViewState::refresh() {
    // A second pull during a running refresh is ignored; reload sets the flag before it first
    // waits.
    if (m_refreshing) return;
    reload();
}

QCoro::Task<> OrderViewState::reload() {
    QPointer<OrderViewState> self(this);
    m_refreshing = true;
    emit refreshingChanged();
    if (auto *o = orders()) co_await o->getOrder();
    // The page may close during the request, so the flag is reset only while this object still
    // exists.
    if (!self) co_return;
    m_refreshing = false;
    emit refreshingChanged();
}

void OrderViewState::prepareOrderActions() {
    if (auto *s = ServiceLocator::get<OrderSettingsViewModel>()) s->setType(QStringLiteral("main"));
    if (auto *a = ServiceLocator::get<AppViewModel>()) a->setOrderSettingAction();
}
