/*
 * Holds the selection, the hidden lines and the copy and navigation flags of the order panel, and
 * derives the selected lines, their total and the visible lines from them. Lines are matched by
 * cart id, and the derived values are computed anew on each call. Changes go through the setters,
 * and clearing or changing the selection also posts an event on the cart stream.
 */
#include "cart_state.h"

#include "order_events.h"

CartState::CartState(QObject *parent) : QObject(parent) {
    // The total depends on both the lines and the selection, but a property can name just one
    // notify signal, so both changes are joined into `selectionChanged`.
    connect(this, &CartState::orderProductsChanged, this, &CartState::selectionChanged);
    connect(this, &CartState::selectedCartItemsChanged, this, &CartState::selectionChanged);
}

std::vector<OrderProductModelPtr> CartState::selectedProducts() const {
    std::vector<OrderProductModelPtr> out;
    // The result follows the order of the lines, not the order of selection. A line without a cart
    // id cannot be selected.
    for (const auto &line : m_orderProducts)
        if (line->cartId && m_selectedCartItems.contains(*line->cartId)) out.push_back(line);
    return out;
}

double CartState::selectedItemsTotal() const {
    double total = 0.0;
    for (const auto &line : selectedProducts()) total += line->finalProductPrice.value_or(0.0);
    return total;
}

std::vector<OrderProductModelPtr> CartState::visibleProducts() const {
    std::vector<OrderProductModelPtr> out;
    for (const auto &line : m_orderProducts)
        if (!line->cartId || !m_cartIdsToHide.contains(*line->cartId)) out.push_back(line);
    return out;
}

void CartState::clearCart() {
    if (!m_orderProducts.empty()) setOrderProducts({});
    setSelectedCartItemsValue({});
    setCartIdsToHide({});
    setProductToCopy(QString());
    setCartIdToCopy(QString());
    setNavigateToEdit(false);
    setIsNavigate(false);
    setShouldNavigate(false);
    // Posted after the resets, and also when the cart was empty already.
    OrderEvents::post(OrderEvents::Stream::Cart, QStringLiteral("CartCleared"));
}

void CartState::setSelectedCartItems(const QString &cartId) {
    QStringList items = m_selectedCartItems;
    // Toggling "a", "b" and "a" from an empty selection leaves just "b".
    if (items.contains(cartId))
        items.removeAll(cartId);
    else
        items.append(cartId);
    setSelectedCartItemsValue(items);
    OrderEvents::post(OrderEvents::Stream::Cart, QStringLiteral("CartSelectionChanged"));
}

void CartState::emptySelectedCartItems() {
    setSelectedCartItemsValue({});
    OrderEvents::post(OrderEvents::Stream::Cart, QStringLiteral("CartSelectionCleared"));
}

void CartState::clearSelectedItems() { emptySelectedCartItems(); }

void CartState::hideCartId(const QString &cartId) {
    // Keeps each id in the list once and avoids a needless change.
    if (m_cartIdsToHide.contains(cartId)) return;
    setCartIdsToHide(m_cartIdsToHide + QStringList{cartId});
}

void CartState::showCartId(const QString &cartId) {
    if (!m_cartIdsToHide.contains(cartId)) return;
    QStringList ids = m_cartIdsToHide;
    ids.removeAll(cartId);
    setCartIdsToHide(ids);
}

QString CartState::toString() const {
    TextForm::Builder b;
    b.add("orderProducts", m_orderProducts)
        .add("selectedCartItems", m_selectedCartItems)
        .add("productToCopy", m_productToCopy)
        .add("cartIdToCopy", m_cartIdToCopy)
        .add("cartIdsToHide", m_cartIdsToHide)
        .add("navigateToEdit", m_navigateToEdit)
        .add("isNavigate", m_isNavigate)
        .add("loadItemPrice", m_loadItemPrice)
        .add("shouldNavigate", m_shouldNavigate)
        .add("totalCartItems", totalCartItems())
        .add("selectedProducts", selectedProducts())
        .add("selectedItemsTotal", selectedItemsTotal())
        .add("hasSelectedItems", hasSelectedItems())
        .add("visibleProducts", visibleProducts());
    return b.text();
}
