#pragma once
// Store values that only C++ reads (lists of shared records): a getter, a setter that notifies, and a change
// signal named after the value. QML sees such lists through the list models the stores own.
//
//   STATE_VALUE(std::vector<OrderModelPtr>, currentOrders, setCurrentOrdersValue, {})

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class OrderModel;
struct OrderProductModel;
struct PartialOrderProductModel;
struct DiscountTypeModel;
struct UnsentProductsPricingModel;

#define STATE_VALUE(Type, name, Setter, init)                                  \
public:                                                                        \
    const Type &name() const { return m_##name; }                              \
    void Setter(Type value) {                                                  \
        m_##name = std::move(value);                                           \
        emit name##Changed();                                                  \
    }                                                                          \
    Q_SIGNAL void name##Changed();                                             \
                                                                               \
private:                                                                       \
    Type m_##name = init;

// The text forms of the stores' debugging dump: "name: value" entries joined by ",\n", ended by "\n    ".
namespace TextForm {
inline QString of(bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }
inline QString of(int v) { return QString::number(v); }
inline QString of(qint64 v) { return QString::number(v); }
// A real keeps its decimal point ("0.0"), as integers and reals must read apart.
inline QString of(double v) {
    QString s = QString::number(v, 'g', 15);
    if (!s.contains(QLatin1Char('.')) && !s.contains(QLatin1Char('e')) && !s.contains(QLatin1Char('n')))
        s += QStringLiteral(".0");
    return s;
}
inline QString of(const QString &v) { return v.isNull() ? QStringLiteral("null") : v; }
inline QString of(const QStringList &v) { return QLatin1Char('[') + v.join(QStringLiteral(", ")) + QLatin1Char(']'); }
// Records show their type name only.
inline QString record(const char *type) { return QStringLiteral("Instance of '%1'").arg(QLatin1String(type)); }
inline QString of(const std::shared_ptr<OrderModel> &v) { return v ? record("OrderModel") : QStringLiteral("null"); }
inline QString of(const std::shared_ptr<OrderProductModel> &v) {
    return v ? record("OrderProductModel") : QStringLiteral("null");
}
inline QString of(const PartialOrderProductModel &) { return record("PartialOrderProductModel"); }
inline QString of(const DiscountTypeModel &) { return record("DiscountTypeModel"); }
inline QString of(const UnsentProductsPricingModel &) { return record("UnsentProductsPricingModel"); }
template <typename T>
QString of(const std::optional<T> &v) { return v ? of(*v) : QStringLiteral("null"); }
template <typename T>
QString of(const std::vector<T> &v) {
    QStringList parts;
    for (const auto &e : v) parts << of(e);
    return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

struct Builder {
    QStringList entries;
    template <typename T>
    Builder &add(const char *name, const T &value) {
        entries << QString::fromLatin1(name) + QStringLiteral(": ") + of(value);
        return *this;
    }
    QString text() const { return entries.join(QStringLiteral(",\n")) + QStringLiteral("\n    "); }
};
} // namespace TextForm
