#include "line_price.h"

#include "app_viewmodel.h"
#include "order_line_rules.h"
#include "order_viewmodel.h"

LinePrice::LinePrice(QObject *parent) : QObject(parent) {
    if (auto *orders = ServiceLocator::get<OrderViewModel>())
        connect(orders, &OrderViewModel::loadItemPriceChanged, this, [this] {
            if (m_complete && pricing()) auto started = fetch();
            emit changed();
        });
    if (auto *app = ServiceLocator::get<AppViewModel>()) connect(app, &AppViewModel::modeChanged, this, &LinePrice::changed);
}

void LinePrice::componentComplete() {
    m_complete = true;
    auto started = fetch();
}

void LinePrice::setModel(OrderLineListModel *model) {
    if (m_model == model) return;
    if (m_model) disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (m_model) connect(m_model, &QAbstractItemModel::dataChanged, this, &LinePrice::changed);
    emit modelChanged();
    emit changed();
}

void LinePrice::setCartId(const QString &cartId) {
    if (m_cartId == cartId) return;
    m_cartId = cartId;
    emit cartIdChanged();
    emit changed();
}

OrderProductModelPtr LinePrice::line() const { return m_model ? m_model->lineOf(m_cartId) : nullptr; }

bool LinePrice::pricing() const {
    auto *orders = ServiceLocator::get<OrderViewModel>();
    return orders && !m_cartId.isEmpty() && orders->loadItemPrice() == m_cartId;
}

QCoro::Task<> LinePrice::fetch() {
    const auto current = line();
    if (!current) co_return;
    QPointer<LinePrice> self(this);
    ++m_requests;
    const auto answer = co_await m_service.calculateProductPrice(*current);
    if (!self || !answer) co_return;
    m_price = *answer;
    emit changed();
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
