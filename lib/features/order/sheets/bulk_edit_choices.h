#pragma once
// The choices of the plate-order and order-type dialogs of select mode: the entries they list, the entry a
// chosen value shows, and what choosing, CANCEL and UPDATE write into the order store.

#include <QObject>
#include <QQmlEngine>
#include <QStringList>

#include "app_export.h"

class APP_EXPORT BulkEditChoices : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // The initial data's plate orders in the current language, and order types by their first text.
    Q_PROPERTY(QStringList plateOrderTexts READ plateOrderTexts CONSTANT)
    Q_PROPERTY(QStringList orderTypeTexts READ orderTypeTexts CONSTANT)

public:
    explicit BulkEditChoices(QObject *parent = nullptr);

    QStringList plateOrderTexts() const { return m_plateTexts; }
    QStringList orderTypeTexts() const { return m_typeTexts; }

    // The plate-order dialog opens: the first entry is shown and its value is the choice. Returns the entry shown.
    Q_INVOKABLE int startPlateOrder();
    // An entry chosen: its value (its position when it has none) becomes the choice; returns the entry shown,
    // the one whose value it is.
    Q_INVOKABLE int choosePlateOrder(int index);
    // The position of the entry whose value is `value`; -1 for none.
    Q_INVOKABLE int plateOrderIndex(qint64 value) const;
    Q_INVOKABLE void cancelPlateOrder();
    Q_INVOKABLE void confirmPlateOrder();

    // The order-type dialog opens: the first order type is the choice; nothing while there is none.
    Q_INVOKABLE int startOrderType();
    Q_INVOKABLE int chooseOrderType(int index);
    Q_INVOKABLE void cancelOrderType();
    // Runs the edit only when there was a type to choose.
    Q_INVOKABLE void confirmOrderType();

private:
    QStringList m_plateTexts;
    QList<qint64> m_plateValues; // -1 for an entry without a value
    QStringList m_typeTexts;
    QStringList m_typeIds;
};
