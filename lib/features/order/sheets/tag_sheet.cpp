/*
 * Keeps a list of the order store's lines that carry one tag and works out what can be paid from
 * it. A new tag text or a change in the store's lines leads to `rebuild`, which filters again and
 * refills the model. The balance and the products to pay are computed from that model on each
 * call, so they agree with the rows shown.
 */
#include "tag_sheet.h"

#include "order_viewmodel.h"
#include "product_category_viewmodel.h"

namespace {
OrderViewModel *orders() { return ServiceLocator::get<OrderViewModel>(); }

QString productName(const OrderProductModel &line) {
    auto *catalogue = ServiceLocator::get<ProductCategoryViewModel>();
    // A missing catalogue, product or text gives an empty title, and the row stays in the list.
    if (!catalogue || !line.productId) return {};
    const auto *product = catalogue->findProduct(*line.productId);
    if (!product || !product->text || product->text->empty()) return {};
    return product->text->front().text().value_or(QString());
}
} // namespace

TagSheetLineModel::TagSheetLineModel(QObject *parent) : RecordListModel(parent) {
    setRoles({{TitleRole, "title", [](const OrderProductModelPtr &l) { return QVariant(productName(*l)); }},
              {QuantityRole, "quantity", [](const OrderProductModelPtr &l) { return QVariant(l->quantity.value_or(0)); }},
              {TotalRole, "total", [](const OrderProductModelPtr &l) { return QVariant(l->totalProductsPrice.value_or(0.0)); }},
              {HasTotalRole, "hasTotal", [](const OrderProductModelPtr &l) { return QVariant(l->totalProductsPrice.has_value()); }},
              {SentRole, "sent", [](const OrderProductModelPtr &l) { return QVariant(l->orderProductStatus == 3); }}},
             TitleRole);
}

TagSheet::TagSheet(QObject *parent) : QObject(parent), m_lines(new TagSheetLineModel(this)) {
    if (auto *o = orders()) {
        // Nothing is built here: the list stays empty until a tag is set or the store reports a
        // change.
        connect(o, &OrderViewModel::orderProductsChanged, this, &TagSheet::rebuild);
        connect(o->orderProductsModel(), &QAbstractItemModel::modelReset, this, &TagSheet::rebuild);
        connect(o->orderProductsModel(), &QAbstractItemModel::dataChanged, this, &TagSheet::rebuild);
    }
}

void TagSheet::setTagText(const QString &text) {
    if (text == m_tagText) return;
    m_tagText = text;
    emit tagTextChanged();
    rebuild();
}

std::vector<OrderProductModelPtr> TagSheet::linesOf(const std::vector<OrderProductModelPtr> &shown, const QString &tag) {
    std::vector<OrderProductModelPtr> out;
    // The null check also serves the role getters and the sums, which dereference the lines
    // without testing them.
    for (const auto &line : shown)
        if (line && line->tagText && *line->tagText == tag && line->orderProductStatus != 2 &&
            line->orderProductStatus != 4)
            out.push_back(line);
    return out;
}

void TagSheet::rebuild() {
    // The model is refilled before `changed` goes out, because whoever reads the balance in
    // response gets it from the model.
    m_lines->setLines(orders() ? linesOf(orders()->orderProducts(), m_tagText) : std::vector<OrderProductModelPtr>{});
    emit changed();
}

double TagSheet::balance() const {
    double total = 0.0;
    // Sent lines of 12.5 and of no price plus an unsent one of 4 give 12.5.
    for (const auto &line : m_lines->items())
        if (line->orderProductStatus == 3) total += line->totalProductsPrice.value_or(0.0);
    return total;
}

std::vector<PartialOrderProductModel> TagSheet::products() const {
    std::vector<PartialOrderProductModel> out;
    for (const auto &line : m_lines->items())
        if (line->orderProductStatus == 3) out.push_back({line->id, line->quantity.value_or(1)});
    return out;
}

void TagSheet::pay(QObject *context, bool wide) {
    if (auto *o = orders()) o->setPartialPaymentProducts(products(), context, wide);
}
