/*
 * Maps each order to the named roles a view reads, through one small function per role. Optional
 * fields go through a helper that turns an absent value into an invalid QVariant, so a delegate
 * can tell "none" from 0 or empty text. IdRole is passed last, apart from the role table.
 */
#include "order_list_model.h"

namespace {
template <typename T>
QVariant opt(const std::optional<T> &v) {
    return v ? QVariant::fromValue(*v) : QVariant();
}

template <typename Get>
QVariant takeAway(const OrderModelPtr &order, Get get) {
    // An order without takeaway data gives the same invalid value as one whose field is absent.
    return order->takeAwayData ? opt(get(*order->takeAwayData)) : QVariant();
}
} // namespace

OrderListModel::OrderListModel(QObject *parent) : RecordListModel(parent) {
    setRoles({{IdRole, "orderId", [](const OrderModelPtr &o) { return opt(o->id); }},
              {CallNameRole, "callName",
               [](const OrderModelPtr &o) { return takeAway(o, [](const auto &t) { return t.callName; }); }},
              {OrderNumberRole, "orderNumber",
               [](const OrderModelPtr &o) { return takeAway(o, [](const auto &t) { return t.orderNumber; }); }},
              {DailyOrderNumberRole, "dailyOrderNumber",
               [](const OrderModelPtr &o) { return takeAway(o, [](const auto &t) { return t.dailyOrderNumber; }); }},
              {TotalPriceRole, "totalPrice", [](const OrderModelPtr &o) { return opt(o->totalPrice); }},
              {CustomerNameRole, "customerName",
               [](const OrderModelPtr &o) -> QVariant {
                   if (!o->customer) return {};
                   // Trimming removes the space that join leaves when the first name is absent.
                   return QStringList{o->customer->firstName.value_or(QString()), o->customer->lastName}
                       .join(QLatin1Char(' '))
                       .trimmed();
               }},
              {CommentsRole, "comments", [](const OrderModelPtr &o) { return opt(o->comments); }},
              {ItemCountRole, "itemCount",
               [](const OrderModelPtr &o) -> QVariant {
                   // Quantities are summed, not lines: 2, 3 and an absent one give 5.
                   qint64 units = 0;
                   if (o->orderProducts)
                       for (const auto &line : *o->orderProducts) units += line->quantity.value_or(0);
                   return units;
               }}},
             IdRole);
}
