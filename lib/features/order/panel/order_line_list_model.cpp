#include "order_line_list_model.h"

#include "app_viewmodel.h"
#include "format_helpers.h"
#include "order_line_rules.h"
#include "order_panel_rules.h"
#include "order_viewmodel.h"
#include "product_category_viewmodel.h"

namespace {
QString cartIdOf(const OrderLineListModel::Row &row) { return row.line ? row.line->cartId.value_or(QString()) : QString(); }
} // namespace

OrderLineListModel::OrderLineListModel(QObject *parent) : QAbstractListModel(parent) {
    const auto refreshAll = [this] { refresh(); };
    if (auto *app = ServiceLocator::get<AppViewModel>()) {
        connect(app, &AppViewModel::modeChanged, this, refreshAll);
        connect(app, &AppViewModel::initialDataChanged, this, refreshAll);
        connect(app, &AppViewModel::langIdChanged, this, refreshAll);
        connect(app, &AppViewModel::defaultLanguageChanged, this, refreshAll);
    }
    if (auto *catalogue = ServiceLocator::get<ProductCategoryViewModel>())
        connect(catalogue, &ProductCategoryViewModel::productListChanged, this, refreshAll);
    if (auto *orders = ServiceLocator::get<OrderViewModel>())
        connect(orders, &OrderViewModel::selectedCartItemsChanged, this, [this] {
            if (!m_rows.empty()) emit dataChanged(index(0), index(count() - 1), {SelectedRole});
        });
}

void OrderLineListModel::setRows(std::vector<Row> rows) {
    const int before = count();
    // Keep the rows that stay at the start and at the end; replace only the stretch between them.
    std::size_t head = 0;
    while (head < m_rows.size() && head < rows.size() && cartIdOf(m_rows[head]) == cartIdOf(rows[head])) ++head;
    std::size_t tail = 0;
    while (tail < m_rows.size() - head && tail < rows.size() - head &&
           cartIdOf(m_rows[m_rows.size() - 1 - tail]) == cartIdOf(rows[rows.size() - 1 - tail]))
        ++tail;
    const int oldMiddle = int(m_rows.size() - head - tail);
    const int newMiddle = int(rows.size() - head - tail);
    if (oldMiddle > 0) {
        beginRemoveRows({}, int(head), int(head) + oldMiddle - 1);
        m_rows.erase(m_rows.begin() + qsizetype(head), m_rows.begin() + qsizetype(head) + oldMiddle);
        endRemoveRows();
    }
    if (newMiddle > 0) {
        beginInsertRows({}, int(head), int(head) + newMiddle - 1);
        m_rows.insert(m_rows.begin() + qsizetype(head), rows.begin() + qsizetype(head),
                      rows.begin() + qsizetype(head) + newMiddle);
        endInsertRows();
    }
    // The rows kept take their (possibly changed) lines and headings.
    for (std::size_t i = 0; i < m_rows.size(); ++i) m_rows[i] = rows[i];
    refresh();
    if (before != count()) emit countChanged();
}

void OrderLineListModel::setLines(const std::vector<OrderProductModelPtr> &lines) {
    std::vector<Row> rows;
    rows.reserve(lines.size());
    for (const auto &line : lines)
        if (line) rows.push_back({line, QString()});
    setRows(std::move(rows));
}

OrderProductModelPtr OrderLineListModel::lineOf(const QString &cartId) const {
    for (const auto &row : m_rows)
        if (cartIdOf(row) == cartId) return row.line;
    return nullptr;
}

void OrderLineListModel::refresh() {
    if (!m_rows.empty()) emit dataChanged(index(0), index(count() - 1));
}

int OrderLineListModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : count(); }

QVariant OrderLineListModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= count()) return {};
    const Row &row = m_rows[std::size_t(index.row())];
    const OrderProductModel &line = *row.line;
    auto *app = ServiceLocator::get<AppViewModel>();
    const qint64 langId = app ? app->langId() : 0;
    const auto product = [&line]() -> const CatalogueProductModel * {
        auto *catalogue = ServiceLocator::get<ProductCategoryViewModel>();
        return catalogue && line.productId ? catalogue->findProduct(*line.productId) : nullptr;
    };
    const qint64 status = line.orderProductStatus.value_or(-1);

    switch (role) {
    case CartIdRole: return line.cartId.value_or(QString());
    case ProductIdRole: return line.productId.value_or(QString());
    case StatusRole: return status;
    case StatusColorRole: return string_helper::productStatusColor(int(status));
    case QuantityRole: return line.quantity.value_or(0);
    case QuantityFontSizeRole: return order_line::quantityFontSize(line.quantity.value_or(0));
    case TimeRole: {
        if (!line.dtInitial) return QString();
        const QString code = app && app->defaultLanguage() ? app->defaultLanguage()->code.value_or(QString()) : QString();
        return string_helper::formatDate(*line.dtInitial, QStringLiteral("time"), code);
    }
    case OrderTypeNameRole:
        return order_line::orderTypeName(app ? app->initialData() : std::nullopt, line, langId);
    case DineInRole: return app && app->mode() == QLatin1String("dineIn");
    case PlateOrderRole: {
        const auto plate = line.dineInOrderProductData ? line.dineInOrderProductData->plateOrder : std::nullopt;
        if (!plate) return QString();
        return string_helper::getPlateOrder(*plate, app ? app->initialData() : std::nullopt, langId);
    }
    case NameRole: return order_line::productName(product(), langId);
    case SizeRole: return order_line::sizeSuffix(product(), line);
    case ModifiersRole: return order_line::modifierEntries(line);
    case TagTextRole: return line.tagText ? QVariant(*line.tagText) : QVariant();
    case CommentsRole: return line.comments ? QVariant(*line.comments) : QVariant();
    case ShowLastLineRole: return line.tagText.has_value() || line.comments.has_value();
    case DensityRole: return order_panel::lineDensity(line);
    case PaidRole: return status == 5;
    case SelectedRole: {
        auto *orders = ServiceLocator::get<OrderViewModel>();
        return orders && line.cartId && orders->selectedCartItems().contains(*line.cartId);
    }
    case HeadingRole: return row.heading;
    case ProductFirstNameRole: return order_line::productFirstName(product());
    case HasProductRole: return product() != nullptr;
    default: return {};
    }
}

QHash<int, QByteArray> OrderLineListModel::roleNames() const {
    return {{CartIdRole, "cartId"},
            {ProductIdRole, "productId"},
            {StatusRole, "status"},
            {StatusColorRole, "statusColor"},
            {QuantityRole, "quantity"},
            {QuantityFontSizeRole, "quantityFontSize"},
            {TimeRole, "time"},
            {OrderTypeNameRole, "orderTypeName"},
            {DineInRole, "dineIn"},
            {PlateOrderRole, "plateOrder"},
            {NameRole, "name"},
            {SizeRole, "sizeText"},
            {ModifiersRole, "modifiers"},
            {TagTextRole, "tagText"},
            {CommentsRole, "comments"},
            {ShowLastLineRole, "showLastLine"},
            {DensityRole, "density"},
            {PaidRole, "paid"},
            {SelectedRole, "selected"},
            {HeadingRole, "heading"},
            {ProductFirstNameRole, "productFirstName"},
            {HasProductRole, "hasProduct"}};
}
