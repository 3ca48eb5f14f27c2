#pragma once
// The split screen's two steps: units first, then the target table. All sent units chosen is refused in
// place (the whole order goes with MOVE); the refusal shows for 3 seconds, and pressing again restarts them.

#include <QObject>
#include <QQmlEngine>
#include <QTimer>

#include "app_export.h"
#include "select_products_model.h"
#include "table_picker.h"

namespace split_rules {
// The refusal text when the chosen units are all the sent units, else "" (the table step follows).
APP_EXPORT QString selectTableRefusal(int chosenUnits, int sentUnits);
// The source is left empty when the split takes every item of the table (sent, paid and unsent).
APP_EXPORT bool wholeTable(int chosenUnits, int totalTableItems);
} // namespace split_rules

class APP_EXPORT ActionSplitState : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(SelectProductsModel *selection READ selection CONSTANT)
    Q_PROPERTY(TablePicker *picker READ picker CONSTANT)
    Q_PROPERTY(QString splitStep READ splitStep NOTIFY changed) // "selectProducts" or "selectTable"
    Q_PROPERTY(QString error READ error NOTIFY changed)

public:
    explicit ActionSplitState(QObject *parent = nullptr);

    SelectProductsModel *selection() const { return m_selection; }
    TablePicker *picker() const { return m_picker; }
    QString splitStep() const { return m_step; }
    QString error() const { return m_error; }

    // The lines and the current table of the table store.
    Q_INVOKABLE void load();
    Q_INVOKABLE void selectTable();
    // Back to the units, chosen anew; the category opened stays open.
    Q_INVOKABLE void back();
    // Starts the split in the order-actions store; the caller closes the sheets.
    Q_INVOKABLE void split();

signals:
    void changed();

private:
    void setError(const QString &text);

    SelectProductsModel *m_selection;
    TablePicker *m_picker;
    QString m_step = QStringLiteral("selectProducts");
    QString m_error;
    QTimer m_errorTimer;
};
