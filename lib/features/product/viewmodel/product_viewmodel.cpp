/*
 * Loads a catalogue product, keeps one order line beside it and turns both, with the initial data,
 * into list rows and values for QML. A load replaces the product and drops the old line before it
 * finds or creates the next one. Edits change the line object in place and then call lineEdited,
 * which rebuilds the extras rows and signals the readers. Coroutines that wait for a request or a
 * price check afterwards that the store still exists, since it can be destroyed in between.
 */
#include "product_viewmodel.h"
#include "task_helpers.h"

#include <QDateTime>
#include <QTimer>
#include <QUuid>

#include "app_router.h"
#include "app_viewmodel.h"
#include "editor_rules.h"
#include "format_helpers.h"
#include "logger.h"
#include "order_viewmodel.h"
#include "screen_host.h"
#include "state_value.h"
#include "table_category_viewmodel.h"

namespace {
const QString kDineIn = QStringLiteral("dineIn");
const QString kEdit = QStringLiteral("edit");
const QString kView = QStringLiteral("view");

// The store lookups are made on each use and tested for null by their callers; without the
// application store the mode is empty, the language id 0 and the initial data absent.
AppViewModel *app() { return ServiceLocator::get<AppViewModel>(); }
TableCategoryViewModel *tables() { return ServiceLocator::get<TableCategoryViewModel>(); }
OrderViewModel *orders() { return ServiceLocator::get<OrderViewModel>(); }

QString appMode() { return app() ? app()->mode() : QString(); }
qint64 langId() { return app() ? app()->langId() : 0; }
std::optional<InitialDataModel> initialData() { return app() ? app()->initialData() : std::nullopt; }

using task_helpers::detach;

// An invalid QVariant reaches QML as undefined, so an absent text stays distinct from one that is
// present but empty.
QVariant textOrUndefined(const std::optional<QString> &text) { return text ? QVariant(*text) : QVariant(); }

QString nameOf(const std::optional<std::vector<TextModel>> &texts) {
    const auto entry = string_helper::getText(texts, langId());
    return entry ? entry->text().value_or(QString()) : QString();
}

// Gives the first line with this cart id, or null for an absent list or no match; null entries are
// skipped. The result is the order's own object, not a copy, so it must be copied before the
// editor changes it.
OrderProductModelPtr findLine(const std::optional<std::vector<OrderProductModelPtr>> &lines, const QString &cartId) {
    if (!lines) return nullptr;
    for (const auto &line : *lines)
        if (line && line->cartId == cartId) return line;
    return nullptr;
}

// A price of 2.5 gives "+ " and the formatted amount; 0 gives a single space, so the text is not
// empty even when there is nothing to charge.
QString priceText(double price) {
    return price != 0.0 ? QStringLiteral("+ ") + string_helper::formatCurrency(price) : QStringLiteral(" ");
}
} // namespace

// The names given to each list must match the keys its refresh method writes: the list looks a
// role's value up by name, so a misspelt key shows up as an undefined role, not as an error. The
// lists are children of this store and are freed with it.
ProductViewModel::ProductViewModel(QObject *parent)
    : QObject(parent),
      m_sizes(new EditorListModel({QStringLiteral("sizeId"), QStringLiteral("name"), QStringLiteral("abbreviation"),
                                   QStringLiteral("price"), QStringLiteral("priceText"), QStringLiteral("isWeight")},
                                  this)),
      m_qualifiers(new EditorListModel({QStringLiteral("qualifierId"), QStringLiteral("name")}, this)),
      m_modifiers(new EditorListModel({QStringLiteral("modifierId"), QStringLiteral("name"), QStringLiteral("price"),
                                       QStringLiteral("priceText")},
                                      this)),
      m_orderTypes(new EditorListModel({QStringLiteral("orderTypeId"), QStringLiteral("name")}, this)),
      m_plateOrders(new EditorListModel({QStringLiteral("value"), QStringLiteral("name")}, this)),
      m_lineModifiers(new EditorListModel({QStringLiteral("modifierName"), QStringLiteral("qualifierName"),
                                           QStringLiteral("hasQualifier"), QStringLiteral("quantity"),
                                           QStringLiteral("showAmount"), QStringLiteral("amountText")},
                                          this)) {
    // The line's properties notify through lineChanged alone, so signals that alter what they
    // return are passed on to it. showWeightBadge, for one, also depends on updatingProduct.
    connect(this, &ProductViewModel::cartProductChanged, this, &ProductViewModel::lineChanged);
    connect(this, &ProductViewModel::updatingProductChanged, this, &ProductViewModel::lineChanged);
    connect(this, &ProductViewModel::productChanged, this, &ProductViewModel::lineChanged); // the badge's size text
    // The application store is registered before this one.
    if (auto *a = app()) {
        // The rows and productInfo hold text in the language that was current when they were read,
        // so a switch rebuilds the lists and then has the product's properties read again. That
        // signal also reaches lineChanged.
        connect(a, &AppViewModel::langIdChanged, this, [this] {
            refreshProductLists();
            refreshChoiceLists();
            refreshLineModifiers();
            emit productChanged();
        });
        connect(a, &AppViewModel::initialDataChanged, this, &ProductViewModel::refreshChoiceLists);
    }
    // Data that is already there at this point would raise no further change signal, so the lists
    // are filled once by hand.
    refreshChoiceLists();
}

// ---- values -------------------------------------------------------------------------------------------------

void ProductViewModel::setProduct(std::optional<CatalogueProductModel> product) {
    // The lists are rebuilt before the signal, so a handler of productChanged finds rows that
    // belong to the new product. The line is left alone: a caller that changes to another product
    // must also replace the line.
    m_product = std::move(product);
    refreshProductLists();
    emit productChanged();
}

void ProductViewModel::setCartProduct(OrderProductModelPtr line) {
    // The comparison is of pointers, not contents. Setting the same line again after changing its
    // fields does nothing; such changes must go through lineEdited.
    if (line == m_cartProduct) return;
    m_cartProduct = std::move(line);
    refreshLineModifiers();
    emit cartProductChanged();
}

// Must follow each change to a field of the current line, because the line is a plain object that
// signals nothing itself. The extras rows are rebuilt first, so that readers of lineChanged see
// them up to date.
void ProductViewModel::lineEdited() {
    refreshLineModifiers();
    emit lineChanged();
}

// Without a product, or with one of its lists absent, the matching rows stay empty, which clears
// what the previous product left in the model.
void ProductViewModel::refreshProductLists() {
    QList<QVariantMap> sizes, qualifiers, modifiers;
    if (m_product && m_product->sizes)
        for (const auto &s : *m_product->sizes) {
            // One lookup serves both name and abbreviation, so the two come from the same language
            // entry.
            const auto entry = string_helper::getText(s.sizeText, langId());
            sizes << QVariantMap{{QStringLiteral("sizeId"), s.productSizeId.value_or(QString())},
                                 {QStringLiteral("name"), entry ? entry->text().value_or(QString()) : QString()},
                                 {QStringLiteral("abbreviation"), entry ? textOrUndefined(entry->abbreviation()) : QVariant()},
                                 {QStringLiteral("price"), s.price.value_or(0.0)},
                                 {QStringLiteral("priceText"), string_helper::formatCurrency(s.price.value_or(0.0))},
                                 {QStringLiteral("isWeight"), s.isWeight.value_or(false)}};
        }
    if (m_product && m_product->qualifiers)
        for (const auto &q : *m_product->qualifiers)
            qualifiers << QVariantMap{{QStringLiteral("qualifierId"), q.id.value_or(QString())},
                                      {QStringLiteral("name"), nameOf(q.text)}};
    if (m_product && m_product->modifiers)
        for (const auto &m : *m_product->modifiers)
            modifiers << QVariantMap{{QStringLiteral("modifierId"), m.id.value_or(QString())},
                                     {QStringLiteral("name"), nameOf(m.text)},
                                     {QStringLiteral("price"), m.price},
                                     {QStringLiteral("priceText"), priceText(m.price)}};
    m_sizes->setRows(std::move(sizes));
    m_qualifiers->setRows(std::move(qualifiers));
    m_modifiers->setRows(std::move(modifiers));
}

void ProductViewModel::refreshChoiceLists() {
    QList<QVariantMap> types, plates;
    // The named copy keeps the initial data alive while the loops run over the lists inside it.
    const auto data = initialData();
    if (data && data->orderTypes)
        for (const auto &t : *data->orderTypes)
            types << QVariantMap{{QStringLiteral("orderTypeId"), t.id.value_or(QString())},
                                 {QStringLiteral("name"), string_helper::getLangText(t.text, langId())}};
    if (data && data->plateOrders)
        for (const auto &p : *data->plateOrders)
            plates << QVariantMap{{QStringLiteral("value"), p.value.value_or(0)},
                                  {QStringLiteral("name"), string_helper::getLangText(p.text, langId())}};
    m_orderTypes->setRows(std::move(types));
    m_plateOrders->setRows(std::move(plates));
}

// Writes one row for each extra, in the line's own order and without skipping any.
// startRemoveModifier relies on this, as it uses the row number directly as an index into the
// line's extras.
void ProductViewModel::refreshLineModifiers() {
    QList<QVariantMap> rows;
    if (m_cartProduct && m_cartProduct->orderProductModifiers)
        for (const auto &e : *m_cartProduct->orderProductModifiers) {
            // A missing final price and a price of 0 both hide the amount, though its text is
            // still filled in.
            const double price = e.finalPrice.value_or(0.0);
            rows << QVariantMap{{QStringLiteral("modifierName"), nameOf(e.modifierText)},
                                {QStringLiteral("qualifierName"), nameOf(e.qualifierText)},
                                {QStringLiteral("hasQualifier"), editor_rules::hasQualifier(e)},
                                {QStringLiteral("quantity"), int(e.quantity.value_or(0))},
                                {QStringLiteral("showAmount"), e.finalPrice.has_value() && price != 0.0},
                                {QStringLiteral("amountText"), string_helper::formatCurrency(editor_rules::entryAmount(e))}};
        }
    m_lineModifiers->setRows(std::move(rows));
}

QString ProductViewModel::productId() const { return m_product ? m_product->id.value_or(QString()) : QString(); }

QString ProductViewModel::productName() const {
    if (!m_product || !m_product->text || m_product->text->empty()) return QString(QLatin1String(""));
    return m_product->text->front().text().value_or(QString(QLatin1String("")));
}

// Uses the entry for the current language, unlike productName, and is empty when there is no
// product or the lookup finds no entry.
QVariantMap ProductViewModel::productInfo() const {
    if (!m_product) return {};
    const auto entry = string_helper::getText(m_product->text, langId());
    if (!entry) return {};
    return {{QStringLiteral("text"), entry->text().value_or(QString())},
            {QStringLiteral("shortDescription"), textOrUndefined(entry->shortDescription())},
            {QStringLiteral("longDescription"), textOrUndefined(entry->longDescription())},
            {QStringLiteral("allergens"), textOrUndefined(entry->allergens())},
            {QStringLiteral("mayContain"), textOrUndefined(entry->mayContain())}};
}

QString ProductViewModel::lineSizeId() const {
    return m_cartProduct && m_cartProduct->productSizeId ? *m_cartProduct->productSizeId : QString();
}
// Also 1 when a line exists but has no quantity yet.
int ProductViewModel::lineQuantity() const {
    return m_cartProduct && m_cartProduct->quantity ? int(*m_cartProduct->quantity) : 1;
}
double ProductViewModel::lineWeight() const { return m_cartProduct ? m_cartProduct->weight.value_or(0.0) : 0.0; }
QVariant ProductViewModel::lineTagText() const { return m_cartProduct ? textOrUndefined(m_cartProduct->tagText) : QVariant(); }
QVariant ProductViewModel::lineComments() const {
    return m_cartProduct ? textOrUndefined(m_cartProduct->comments) : QVariant();
}
QString ProductViewModel::lineOrderTypeId() const {
    return m_cartProduct && m_cartProduct->orderTypeId ? *m_cartProduct->orderTypeId : QString();
}
bool ProductViewModel::hasPlateOrderData() const { return m_cartProduct && m_cartProduct->dineInOrderProductData; }
// 0 can mean a stored plate order of 0 as well as none at all; hasPlateOrderData tells the two
// apart.
int ProductViewModel::linePlateOrder() const {
    return hasPlateOrderData() ? int(m_cartProduct->dineInOrderProductData->plateOrder.value_or(0)) : 0;
}
bool ProductViewModel::hasLineModifiers() const {
    return m_cartProduct && m_cartProduct->orderProductModifiers && !m_cartProduct->orderProductModifiers->empty();
}
bool ProductViewModel::showWeightBadge() const { return !m_updatingProduct && lineWeight() != 0.0; }
// Needs both product and line, and either can be missing for a moment: clearProduct drops the
// product, and signals it, while the line is still set.
QString ProductViewModel::weightBadgeText() const {
    if (!m_product || !m_cartProduct) return QString(QLatin1String(""));
    return string_helper::getProductSize(*m_product, lineSizeId(), m_cartProduct->weight);
}

// ---- loading ------------------------------------------------------------------------------------------------

QCoro::Task<bool> ProductViewModel::getProductById(QString mode, QString productId, ProductLoadOptions options) {
    // The store may be destroyed while the request runs. The guarded pointer becomes null then,
    // and no member may be touched after the wait until it has been checked.
    QPointer<ProductViewModel> self(this);
    // Every way out below, while the store exists, has to set this back to false.
    setIsLoading(true);
    setShowWeight(false);
    // Both modes load with the mode's default order type, also for a line of another type; the order-type
    // control reloads for the line's own type when the editor shows it.
    const QString orderTypeId = editor_rules::defaultOrderTypeId(initialData(), appMode());
    auto loaded = co_await m_service.fetchProductById(productId, orderTypeId);
    if (!self) co_return false;
    // A failed load returns before anything is replaced, so the previous product and line stay as
    // they were.
    if (!loaded) {
        setIsLoading(false);
        co_return false;
    }
    setProduct(std::move(loaded));
    // The old line belongs to the previous load. Dropping it here means that a failed search below
    // leaves the new product with no line, not with a stale one.
    setCartProduct(nullptr);

    // For a table, the local order is searched first and the selected table's server order only
    // when that gives no match. A line found in both is therefore taken from the local order.
    if (mode == kEdit && options.cartId && appMode() == kDineIn) {
        OrderProductModelPtr source;
        if (auto *o = orders())
            if (const auto local = o->tableLocalOrder()) source = findLine(local->orderProducts, *options.cartId);
        if (source) {
            if (!source->quantity) source->quantity = 1;
        } else if (auto *t = tables(); t && t->selectedTableData() && t->selectedTableData()->dineInOrder) {
            source = findLine(t->selectedTableData()->dineInOrder->orderProducts, *options.cartId);
        }
        if (!source) {
            qCWarning(lcOrder) << "line to edit is in neither the table's local nor its server order";
            setIsLoading(false);
            co_return false;
        }
        // From here on the editor's changes go to the copy, and the line found in the order keeps
        // its values.
        setCartProduct(editor_rules::copyLine(*source));
    }

    // The context is a guarded pointer too: if the asking screen was destroyed during the request
    // it is null by now, and no editor opens.
    if (options.context) {
        // Only the first of the current takeaway orders is searched. Unlike the table search
        // above, a miss does not end the load: the line stays as it was and the editor still
        // opens.
        if (options.isTakeaway && mode == kEdit && options.cartId)
            if (auto *o = orders(); o && !o->currentTakeawayOrders().empty() && o->currentTakeawayOrders().front())
                if (const auto line = findLine(o->currentTakeawayOrders().front()->orderProducts, *options.cartId))
                    setCartProduct(editor_rules::copyLine(*line));
        const bool narrow = app() && app()->isMobile();
        openProductEditor(options.context, productId, kEdit, narrow, options.cartId.value_or(QString()));
    }

    if (mode == kView) {
        createCartProduct();
        // The product was set by this load, so its default plate order can be read directly. A
        // plate order is written only when the rules give one; otherwise hasPlateOrderData stays
        // false for the new line.
        if (const auto plate = editor_rules::newLinePlateOrder(initialData(), m_product->defaultPlateOrderId)) {
            m_cartProduct->dineInOrderProductData = DineInOrderProductDataModel{.plateOrder = *plate};
            lineEdited();
        }
    }
    setIsLoading(false);
    co_return true;
}

// Starts a line with quantity 1 and a fresh random cart id, by which findLine can tell it from
// other lines of the same product. The start time is local time with milliseconds and carries no
// offset. Without a product the line has no product id.
void ProductViewModel::createCartProduct() {
    auto line = std::make_shared<OrderProductModel>();
    line->productId = m_product ? m_product->id : std::nullopt;
    line->cartId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    line->orderProductStatus = 0;
    line->quantity = 1;
    line->dtInitial = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    setCartProduct(std::move(line));
}

// ---- choices ------------------------------------------------------------------------------------------------

QCoro::Task<> ProductViewModel::updateWeight(double kilograms) {
    QPointer<ProductViewModel> self(this);
    // Hides the weight badge until the price is back. Setting it to false at the end also raises
    // lineChanged, which makes the screen read the line again after pricing.
    setUpdatingProduct(true);
    // This shared pointer keeps the line alive during the wait, even if the store gets another
    // line or is cleared meanwhile, so the price is worked out for the line whose weight was
    // changed.
    const OrderProductModelPtr line = m_cartProduct;
    if (line) {
        line->weight = kilograms;
        lineEdited();
        // With no takeaway order held the order store asks for no price.
        if (auto *o = orders()) co_await o->calculatePrice(line);
        if (!self) co_return;
    }
    setUpdatingProduct(false);
}

// Nothing here waits, so the size is on the line and the flag is back to false by the time the
// call returns.
QCoro::Task<> ProductViewModel::updateSize(QString productSizeId) {
    setUpdatingProduct(true);
    if (m_cartProduct) {
        m_cartProduct->productSizeId = productSizeId;
        lineEdited();
    }
    setUpdatingProduct(false);
    co_return;
}

QCoro::Task<> ProductViewModel::updateModifiers(ModifiersModel modifier, std::optional<QString> qualifierId) {
    setIsLoading(true);
    // Points into the product's own list and is valid only while the product is not replaced. That
    // holds because nothing waits between the search and its use. An id that matches no qualifier
    // leaves it null, the same as giving none.
    const QualifiersModel *qualifier = nullptr;
    if (qualifierId && !qualifierId->isEmpty() && m_product && m_product->qualifiers)
        for (const auto &q : *m_product->qualifiers)
            if (q.id == qualifierId) {
                qualifier = &q;
                break;
            }
    if (m_cartProduct) {
        m_cartProduct->orderProductModifiers =
            editor_rules::addModifier(m_cartProduct->orderProductModifiers, modifier, qualifier);
        lineEdited();
    }
    // Lowers the flag only once control is back in the event loop; lowered here, it would go up
    // and down within one call. With this store as the timer's context, the callback does not run
    // if the store is destroyed first.
    QTimer::singleShot(0, this, [this] { setIsLoading(false); });
    co_return;
}

// The entry is taken by value because the list it came from is replaced below; a reference into
// that list would not outlive the assignment.
QCoro::Task<> ProductViewModel::removeModifier(OrderProductModifiersModel entry) {
    setIsLoading(true);
    if (m_cartProduct) {
        m_cartProduct->orderProductModifiers = editor_rules::removeModifier(m_cartProduct->orderProductModifiers, entry);
        lineEdited();
    }
    QTimer::singleShot(0, this, [this] { setIsLoading(false); });
    co_return;
}

QCoro::Task<> ProductViewModel::updateOrderType(OrderTypesModel orderType) {
    QPointer<ProductViewModel> self(this);
    setIsUpdatingProduct(true);
    const QString typeId = orderType.id.value_or(QString());
    // The line's own product id wins when it has one; the store's product is the fallback, also
    // when there is no line.
    QString productId = this->productId();
    if (m_cartProduct) {
        // The type is set before the request, so it stays on the line even if the reload fails. In
        // that case the old product, with its old prices, also stays.
        m_cartProduct->orderTypeId = typeId;
        if (m_cartProduct->productId) productId = *m_cartProduct->productId;
        lineEdited();
    }
    auto loaded = co_await m_service.fetchProductById(productId, typeId);
    if (!self) co_return;
    // Only the product is replaced; the line keeps the size, extras and other choices made so far.
    if (loaded) setProduct(std::move(loaded));
    setIsUpdatingProduct(false);
}

// A value of 0 is stored like any other: afterwards hasPlateOrderData is true and linePlateOrder
// is 0.
void ProductViewModel::updatePlateOrder(int value) {
    if (!m_cartProduct) return;
    m_cartProduct->dineInOrderProductData = DineInOrderProductDataModel{.plateOrder = value};
    lineEdited();
}

void ProductViewModel::setTagText(const QString &tag) {
    if (m_cartProduct) {
        m_cartProduct->tagText = tag;
        lineEdited();
    }
    // Reached without a line as well, so the tag still goes to the table store.
    if (auto *t = tables()) t->addTagToTable(tag);
}

void ProductViewModel::setComments(const QString &comments) {
    if (!m_cartProduct) return;
    m_cartProduct->comments = comments;
    lineEdited();
}

void ProductViewModel::updateQuantity(int quantity) {
    if (!m_cartProduct) return;
    m_cartProduct->quantity = quantity;
    lineEdited();
}

// Resets the product, the line and the plain values kept beside them. The product goes first, so
// handlers of its signal still see the old line.
void ProductViewModel::clearProduct() {
    setQuantity(1);
    setSize(QString());
    setProduct(std::nullopt);
    setCartProduct(nullptr);
    setTableTags({});
}

// ---- SAVE and opening -----------------------------------------------------------------------------------------

void ProductViewModel::save(const QString &mode) {
    auto *o = orders();
    if (!o) return;
    if (mode == kEdit)
        o->startUpdateEditedProductDineIn();
    else
        o->startAddEditedProductToCart();
}

void ProductViewModel::openProductEditor(QObject *context, const QString &productId, const QString &mode, bool narrow,
                                         const QString &cartId) {
    if (narrow) {
        AppRouter::instance().pushProductView(productId, mode, cartId);
        return;
    }
    openEditor(context, productId, mode, cartId);
}

// The context and the cart id are accepted but not used; the sheet receives just the product id
// and the mode, while the page opened on narrow screens also gets the cart id.
void ProductViewModel::openEditor(QObject *, const QString &productId, const QString &mode, const QString &) {
    // In the shell's host: the panel or catalogue that asked may reload or go while the sheet stands.
    ScreenHost::instance().open(QStringLiteral("ProductEditSheet"),
                                {{QStringLiteral("productId"), productId}, {QStringLiteral("mode"), mode}});
}

// ---- QML entries ----------------------------------------------------------------------------------------------

void ProductViewModel::startGetProductById(const QString &mode, const QString &productId, const QString &cartId,
                                           QObject *context, bool isTakeaway) {
    QPointer<ProductViewModel> self(this);
    // QML passes an empty text for no cart id; it becomes an absent value here, which is what the
    // load tests for.
    ProductLoadOptions options{.cartId = cartId.isEmpty() ? std::nullopt : std::optional<QString>(cartId),
                               .context = context,
                               .isTakeaway = isTakeaway};
    // Everything is passed as a parameter and nothing is captured, because the lambda object is
    // gone at the end of this statement while the coroutine may still be waiting. Parameters are
    // kept with the coroutine; captures would be lost with the lambda.
    [](QPointer<ProductViewModel> store, QString mode, QString productId, ProductLoadOptions options) -> QCoro::Task<> {
        const bool ok = co_await store->getProductById(mode, productId, options);
        // A store destroyed during the load sends no signal; otherwise both outcomes are reported,
        // with the ids of this request so that a listener can match them.
        if (store) emit store->productLoaded(ok, productId, mode);
    }(self, mode, productId, options);
}

void ProductViewModel::startUpdateWeight(double kilograms) { detach(updateWeight(kilograms)); }

void ProductViewModel::startUpdateSize(const QString &productSizeId) { detach(updateSize(productSizeId)); }

// Looks the id up in the loaded product, so an unknown id, or a product without modifiers, starts
// nothing and raises no loading flag.
void ProductViewModel::startUpdateModifiers(const QString &modifierId, const QString &qualifierId) {
    if (!m_product || !m_product->modifiers) return;
    for (const auto &m : *m_product->modifiers)
        if (m.id == modifierId) {
            detach(updateModifiers(m, qualifierId.isEmpty() ? std::nullopt : std::optional<QString>(qualifierId)));
            return;
        }
}

void ProductViewModel::startRemoveModifier(int index) {
    if (!m_cartProduct || !m_cartProduct->orderProductModifiers) return;
    const auto &entries = *m_cartProduct->orderProductModifiers;
    // With 3 extras, 0 to 2 are accepted; -1 or 3 is ignored.
    if (index < 0 || index >= int(entries.size())) return;
    detach(removeModifier(entries[size_t(index)]));
}

void ProductViewModel::startUpdateOrderType(const QString &orderTypeId) {
    const auto data = initialData();
    if (!data || !data->orderTypes) return;
    for (const auto &t : *data->orderTypes)
        if (t.id == orderTypeId) {
            // The entry is copied into the coroutine's parameter, so it stays valid after the
            // local initial data is gone.
            detach(updateOrderType(t));
            return;
        }
}

QString ProductViewModel::toString() const {
    // The product appears only under its type name, or as "null" when there is none, without its
    // contents.
    const auto productText = m_product ? TextForm::record("CatalogueProductModel") : QStringLiteral("null");
    return TextForm::Builder{}
        .add("isLoading", m_isLoading)
        .add("updatingProduct", m_updatingProduct)
        .add("tableTags", m_tableTags)
        .add("quantity", m_quantity)
        .add("size", m_size)
        .add("product", productText)
        .add("cartProduct", m_cartProduct)
        .add("showWeight", m_showWeight)
        .add("isUpdatingProduct", m_isUpdatingProduct)
        .text();
}
