/*
 * Resolves the dialog's product into a local copy, from the catalogue when standalone and
 * otherwise from the editor's store, and builds the size rows from it. Keypad keys go through
 * editor_rules::weightKey into m_amount, and size taps update the store as well as the local
 * selection and mark. add then sends the weight either to the editor's line or, with the chosen
 * size, to a cart. The view models are looked up at each use and may be absent, so the calls on
 * them are guarded.
 */
#include "weight_item_state.h"
#include "task_helpers.h"

#include "app_viewmodel.h"
#include "editor_rules.h"
#include "format_helpers.h"
#include "order_viewmodel.h"
#include "product_category_viewmodel.h"
#include "product_viewmodel.h"

namespace {
ProductViewModel *editor() { return ServiceLocator::get<ProductViewModel>(); }
// Falls back to language 0 without an app view model, so text lookups still run.
qint64 langId() {
    auto *app = ServiceLocator::get<AppViewModel>();
    return app ? app->langId() : 0;
}
using task_helpers::detach;
} // namespace

WeightItemState::WeightItemState(QObject *parent)
    : QObject(parent), m_sizes(new EditorListModel({QStringLiteral("sizeId"), QStringLiteral("name"),
                                                    QStringLiteral("priceText"), QStringLiteral("isWeight")},
                                                   this)) {
    if (auto *e = editor())
        connect(e, &ProductViewModel::showWeightChanged, this, &WeightItemState::showWeightPartChanged);
}

void WeightItemState::setProductId(const QString &id) {
    if (id == m_productId) return;
    m_productId = id;
    resolveItem();
}

void WeightItemState::setIsStandalone(bool value) {
    if (value == m_isStandalone) return;
    m_isStandalone = value;
    resolveItem();
    // resolveItem does not emit this signal, yet showWeightPart depends on m_isStandalone.
    emit showWeightPartChanged();
}

void WeightItemState::resolveItem() {
    // Cleared first, so an unknown product id leaves no item and an empty size list rather than
    // the previous product's data. The item is a copy: later changes in the source show up only
    // after another resolve.
    m_item.reset();
    if (m_isStandalone) {
        if (auto *catalogue = ServiceLocator::get<ProductCategoryViewModel>())
            if (const auto *p = catalogue->findProduct(m_productId)) m_item = *p;
    } else if (auto *e = editor()) {
        m_item = e->product();
    }
    QList<QVariantMap> rows;
    if (m_item && m_item->sizes)
        for (const auto &s : *m_item->sizes) {
            const auto entry = string_helper::getText(s.sizeText, langId());
            rows << QVariantMap{{QStringLiteral("sizeId"), s.productSizeId.value_or(QString())},
                                {QStringLiteral("name"), entry ? entry->text().value_or(QString()) : QString()},
                                {QStringLiteral("priceText"), string_helper::formatCurrency(s.price.value_or(0.0))},
                                {QStringLiteral("isWeight"), s.isWeight.value_or(false)}};
        }
    m_sizes->setRows(std::move(rows));
    emit productChanged();
    emit selectionChanged();
}

QString WeightItemState::productName() const {
    if (!m_item) return QString();
    const auto entry = string_helper::getText(m_item->text, langId());
    return entry ? entry->text().value_or(QString()) : QString();
}

QString WeightItemState::unit() const {
    // The pointer refers into m_item, so it must not be kept past the next resolveItem.
    const SizeModel *size = m_item ? editor_rules::weightSize(m_item->sizes) : nullptr;
    if (!size || !size->sizeText || size->sizeText->empty()) return QString();
    return size->sizeText->front().abbreviation().value_or(QString());
}

QString WeightItemState::weightText() const { return string_helper::formatNumber(editor_rules::weightOf(m_amount)); }

bool WeightItemState::showAdd() const {
    const SizeModel *size = m_item ? editor_rules::weightSize(m_item->sizes) : nullptr;
    return editor_rules::weightShowsAdd(m_selectedSize, size ? size->productSizeId : std::nullopt, m_isStandalone,
                                        m_amount);
}

bool WeightItemState::showWeightPart() const {
    auto *e = editor();
    // Inside the editor the keypad part is always shown; standalone it follows the store's
    // showWeight and stays hidden without a store.
    return !m_isStandalone || (e && e->showWeight());
}

void WeightItemState::start() {
    resolveItem();
    m_amount = QStringLiteral("0");
    emit amountChanged();
    auto *e = editor();
    if (m_isStandalone && e) e->startGetProductById(QStringLiteral("view"), m_productId);
    // With a single size there is nothing to choose, so it is selected here; ADD can then depend
    // on the amount alone if that size is the weight size.
    if (m_item && m_item->sizes && m_item->sizes->size() == 1) {
        if (e) e->setShowWeight(true);
        m_selectedSize = m_item->sizes->front().productSizeId.value_or(QString());
    }
    // The size buttons start by marking the size named by the product's own id: none, as no size carries it.
    if (m_isStandalone && m_item && m_item->sizes) {
        // A missing id is passed as an empty string, not as nullopt, because nullopt would make
        // initialSizeIndex mark the first size.
        const int marked = editor_rules::initialSizeIndex(*m_item->sizes, m_item->id.value_or(QString()));
        m_markedIndex = marked;
        if (marked >= 0 && e) e->startUpdateSize((*m_item->sizes)[size_t(marked)].productSizeId.value_or(QString()));
    }
    emit selectionChanged();
}

void WeightItemState::key(const QString &key) {
    const QString next = editor_rules::weightKey(m_amount, key);
    // A refused key returns the same text, as does "C" on "0", so no signals are sent.
    if (next == m_amount) return;
    m_amount = next;
    emit amountChanged();
    // showAdd depends on the amount but notifies through selectionChanged; without this, ADD would
    // not appear when "0" becomes "05".
    emit selectionChanged();
}

void WeightItemState::tapSize(int index) {
    // The index comes from the view, so it is checked against the item's sizes before it is used.
    if (!m_item || !m_item->sizes || index < 0 || index >= int(m_item->sizes->size())) return;
    const SizeModel &size = (*m_item->sizes)[size_t(index)];
    const QString id = size.productSizeId.value_or(QString());
    if (auto *e = editor()) {
        e->setShowWeight(size.isWeight.value_or(false));
        e->startUpdateSize(id);
    }
    m_selectedSize = id;
    m_markedIndex = m_markedIndex == index ? -1 : index;
    emit selectionChanged();
}

bool WeightItemState::sizeDrawnMarked(int index) const {
    return editor_rules::sizeDrawnMarked(index, m_markedIndex, m_sizes->count());
}

void WeightItemState::add() {
    // The amount is in thousandths: "1500" gives 1.5.
    const double weight = editor_rules::weightOf(m_amount);
    if (!m_isStandalone) {
        if (auto *e = editor()) e->startUpdateWeight(weight);
        return;
    }
    auto *orders = ServiceLocator::get<OrderViewModel>();
    auto *app = ServiceLocator::get<AppViewModel>();
    if (!orders || !m_item) return;
    const QString id = m_item->id.value_or(QString());
    // Any other mode, or no app view model, uses the ordinary cart.
    if (app && app->mode() == QLatin1String("Takeaway"))
        detach(orders->quickAddToTakeawayCart(id, m_selectedSize, weight));
    else
        detach(orders->quickAddToCart(id, m_selectedSize, weight));
}
