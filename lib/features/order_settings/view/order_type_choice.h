#pragma once
// The order-type tile's choice: the order types of the initial data as they were when the tile was made,
// the first preselected. The choice lives as long as the tile, so a second opening of the dialog in the
// same sheet shows it again. With no order types there is nothing to choose and nothing to send.

#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QQmlParserStatus>
#include <optional>
#include <vector>

#include "app_export.h"
#include "initial_data_model.h"

namespace order_actions {
struct OrderTypeEntry {
    QString id;
    QString text; // in the current language, else the first
};
APP_EXPORT std::vector<OrderTypeEntry> orderTypeEntries(const std::optional<InitialDataModel> &initialData,
                                                        qint64 langId);
} // namespace order_actions

class APP_EXPORT OrderTypeChoice : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    Q_PROPERTY(QStringList texts READ texts NOTIFY entriesChanged)
    // -1 while there is no order type.
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(bool canUpdate READ canUpdate NOTIFY selectedIndexChanged)
    Q_PROPERTY(QString selectedId READ selectedId NOTIFY selectedIndexChanged)

public:
    explicit OrderTypeChoice(QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override { load(); }
    void load();

    QStringList texts() const;
    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    bool canUpdate() const { return m_selectedIndex >= 0; }
    QString selectedId() const;

    // Sets the chosen type on every line of the selected table's order; does nothing without a choice.
    Q_INVOKABLE bool update();

signals:
    void entriesChanged();
    void selectedIndexChanged();

private:
    std::vector<order_actions::OrderTypeEntry> m_entries;
    int m_selectedIndex = -1;
};
