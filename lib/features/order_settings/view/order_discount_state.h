#pragma once
// The discount sheet: it asks for the branch's discount rules when it opens, shows the list or the
// no-permission text, keeps the discount chosen, and applies it. A failed rules request is asked again
// after a pause that grows (1 s, 2 s, then every 10 s) while the sheet stands, never at once: a failing
// server would otherwise get a request on every rebuild.

#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QStringList>
#include <QTimer>
#include <QVariantList>
#include <optional>

#include "app_export.h"
#include "discount_model.h"

namespace order_discount {
// The pause before the next rules request after `failures` failed ones (1 or more), from `delays` (the last
// one repeats).
APP_EXPORT int retryDelay(int failures, const QList<int> &delays);
APP_EXPORT const QList<int> &defaultRetryDelays();
} // namespace order_discount

class APP_EXPORT OrderDiscountState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    // "order" for the whole order, anything else for the lines chosen in the order panel.
    Q_PROPERTY(QString discountType READ discountType WRITE setDiscountType NOTIFY discountTypeChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool rulesLoaded READ rulesLoaded NOTIFY changed)
    // Rules loaded and the user may not give discounts: the no-permission text instead of the list.
    Q_PROPERTY(bool noPermission READ noPermission NOTIFY changed)
    // The list shows: no request running, rules loaded, permission, and at least one discount.
    Q_PROPERTY(bool listShown READ listShown NOTIFY changed)
    Q_PROPERTY(QStringList texts READ texts NOTIFY changed)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectionChanged)
    Q_PROPERTY(bool canApply READ canApply NOTIFY selectionChanged)
    // For tests: the pauses between failed rules requests, in milliseconds.
    Q_PROPERTY(QVariantList retryDelays READ retryDelays WRITE setRetryDelays)

public:
    explicit OrderDiscountState(QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override { open(); }
    // What the sheet does when it opens: nothing chosen, the rules asked for.
    void open();

    QString discountType() const { return m_discountType; }
    void setDiscountType(const QString &type);
    bool loading() const;
    bool rulesLoaded() const;
    bool noPermission() const;
    bool listShown() const;
    QStringList texts() const;
    int selectedIndex() const { return m_selectedIndex; }
    bool canApply() const { return m_selected.has_value(); }
    QVariantList retryDelays() const;
    void setRetryDelays(const QVariantList &delays);

    Q_INVOKABLE void choose(int index);
    // APPLY DISCOUNT, once the sheet has closed itself: the rules are reset and the chosen discount sent.
    Q_INVOKABLE void apply();

signals:
    void discountTypeChanged();
    void changed();
    void selectionChanged();

private:
    void storeChanged();
    void load();

    QString m_discountType = QStringLiteral("order");
    int m_selectedIndex = -1;
    std::optional<DiscountTypeModel> m_selected;
    QList<int> m_delays;
    QTimer m_retry;
    int m_failures = 0;
    bool m_asked = false;   // a request of this sheet is running
    bool m_applied = false; // nothing more is asked once the discount is on its way
};
