/*
 * Works out the price texts of one order row from a list model and a cart id. A fetch first looks
 * in the list's LinePriceMemo, then waits if the same question is already out, and only then asks
 * the service. With a memo, the answer comes back through its answered signal and reaches each row
 * watching that line and content. The display getters compute from the line, the mode and m_price
 * at each read, so changed is emitted when one of these moves.
 */
#include "line_price.h"

#include "app_viewmodel.h"
#include "order_line_rules.h"
#include "order_viewmodel.h"

LinePrice::LinePrice(QObject *parent) : QObject(parent) {
    if (auto *orders = ServiceLocator::get<OrderViewModel>())
        connect(orders, &OrderViewModel::loadItemPriceChanged, this, [this] {
            // The signal reaches each row, and pricing() picks out the one whose line is meant.
            // changed follows in any case, because the getters depend on pricing() too.
            if (m_complete && pricing()) auto started = fetch();
            emit changed();
        });
    if (auto *app = ServiceLocator::get<AppViewModel>()) connect(app, &AppViewModel::modeChanged, this, &LinePrice::changed);
}

void LinePrice::componentComplete() {
    m_complete = true;
    // QML has set the initial model and cartId by now, so this one fetch sees both.
    auto started = fetch();
}

void LinePrice::setModel(OrderLineListModel *model) {
    if (m_model == model) return;
    if (m_model) disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (m_model) connect(m_model, &QAbstractItemModel::dataChanged, this, &LinePrice::changed);
    watch(LinePriceMemo::of(m_model));
    emit modelChanged();
    emit changed();
}

void LinePrice::setCartId(const QString &cartId) {
    if (m_cartId == cartId) return;
    m_cartId = cartId;
    emit cartIdChanged();
    emit changed();
}

void LinePrice::watch(LinePriceMemo *memo) {
    if (m_memo == memo) return;
    if (m_memo) disconnect(m_memo, nullptr, this, nullptr);
    m_memo = memo;
    // Another row of the same line may get the answer this row waits for.
    if (m_memo)
        connect(m_memo, &LinePriceMemo::answered, this,
                [this](const QString &cartId, const QByteArray &content, double price) {
                    if (cartId == m_cartId && content == m_content) take(price);
                });
}

void LinePrice::take(double price) {
    m_price = price;
    emit changed();
}

OrderProductModelPtr LinePrice::line() const { return m_model ? m_model->lineOf(m_cartId) : nullptr; }

bool LinePrice::pricing() const {
    auto *orders = ServiceLocator::get<OrderViewModel>();
    // Without the empty test, a row with no id would match an empty loadItemPrice().
    return orders && !m_cartId.isEmpty() && orders->loadItemPrice() == m_cartId;
}

QCoro::Task<> LinePrice::fetch() {
    const auto current = line();
    if (!current) co_return;
    const QString cartId = m_cartId;
    const QByteArray content = order_line::pricedContent(*current);
    // Stored before the memo is consulted, because the answered handler compares with it even when
    // this row sends no request.
    m_content = content;
    QPointer<LinePriceMemo> memo(m_memo);
    if (memo) {
        if (const auto known = memo->price(cartId, content)) {
            take(*known);
            co_return;
        }
        if (memo->asking(cartId, content)) co_return;
        memo->ask(cartId, content);
    }
    QPointer<LinePrice> self(this);
    ++m_requests;
    const auto answer = co_await m_service.calculateProductPrice(*current);
    // Remembered even when this row has gone: the row made next for the line takes it.
    if (memo) memo->answer(cartId, content, answer); // the rows of the line take it from there
    // With the memo alive, answer() has already signalled and take() has run through the handler,
    // so nothing is left to do here. A failed request leaves the old price.
    if (!self || !answer || memo) co_return;
    take(*answer);
}

namespace {
order_line::Price priceOf(const LinePrice &p, const OrderProductModelPtr &line, bool pricing) {
    if (!line) return {};
    auto *app = ServiceLocator::get<AppViewModel>();
    return order_line::price(*line, app ? app->mode() : QString(), p.price(), pricing);
}
} // namespace

bool LinePrice::shown() const { return priceOf(*this, line(), pricing()).shown; }
QString LinePrice::text() const { return priceOf(*this, line(), pricing()).text; }
bool LinePrice::struck() const { return priceOf(*this, line(), pricing()).struck; }
QString LinePrice::beforeDiscountText() const { return priceOf(*this, line(), pricing()).beforeDiscountText; }
