#pragma once
// The editor's rules for its QML controls, over the editor store's product and line and the initial data:
// the entries each control marks when it starts and after a tap, and what the quantity field sets.

#include <QObject>
#include <QQmlEngine>
#include <QVariant>

#include "app_export.h"

class APP_EXPORT ProductEditorRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ProductEditorRules(QObject *parent = nullptr) : QObject(parent) {}

    // Sizes: the position marked at start for the line's size (null/"" = the line has none); -1 = none.
    Q_INVOKABLE int initialSizeIndex(const QString &lineSizeId) const;
    Q_INVOKABLE int sizeMarkAfterTap(int marked, int tapped, bool isWeight) const;
    Q_INVOKABLE bool sizeDrawnMarked(int index, int marked, int count) const;
    // Order types: the position marked at start for the line's order type; -1 = none.
    Q_INVOKABLE int initialOrderTypeIndex(const QString &lineOrderTypeId) const;
    // Plate orders: the position marked at start (`plateOrder` undefined = the line has none), and the
    // position a chosen entry stands for.
    Q_INVOKABLE int initialPlateOrderIndex(const QVariant &plateOrder) const;
    Q_INVOKABLE int plateOrderPosition(int chosenIndex) const;
    // Quantity field: the quantity a typed text sets, -1 for none; minus: -1 when it changes nothing.
    Q_INVOKABLE int quantityFromText(const QString &text) const;
    Q_INVOKABLE int quantityMinus(int quantity) const;
};
