#pragma once
// Loads the selected table's order for a screen that shows it: once when the screen is made and again
// whenever the selection changes while the screen is shown. A table tap switches the page before it selects
// the table, so a load made only when the page is created would find no table, or the table before. Loads
// asked for within one pass of the event loop become one load, made with the selection as it then stands.

#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>

#include "app_export.h"

class APP_EXPORT SelectedTableOrder : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // Off while the screen shows something else than a table's order (another mode).
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)

public:
    explicit SelectedTableOrder(QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;

    bool active() const { return m_active; }
    void setActive(bool active);

    // Loads the order again (pull to refresh), on the same terms.
    Q_INVOKABLE void reload();

signals:
    void activeChanged();

private:
    void schedule();

    bool m_active = true;
    bool m_complete = false;
    bool m_pending = false;
};
