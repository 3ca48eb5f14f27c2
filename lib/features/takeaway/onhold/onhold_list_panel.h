#pragma once
// The held-orders list: the store's last listing split into the ON HOLD and PENDING tabs, one card per
// order. A tap on a card takes that order back as the current takeaway order.

#include <QObject>
#include <QQmlEngine>

#include "app_export.h"
#include "order_model.h"
#include "record_list_model.h"

struct OnholdTile {
    OrderModelPtr order;
    bool pending = false;
    QDateTime now; // the moment the list was built, for the elapsed time
};

class APP_EXPORT OnholdTileListModel : public RecordListModel<OnholdTile> {
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role { NumberRole = Qt::UserRole + 1, StartRole, CallNameRole, ElapsedRole, TotalRole, TintRole };
    explicit OnholdTileListModel(QObject *parent = nullptr);

    void setTiles(std::vector<OnholdTile> tiles) { resetItems(std::move(tiles)); }
    OrderModelPtr orderAt(int row) const;
};

class APP_EXPORT OnholdListPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(OnholdTileListModel *held READ held CONSTANT)
    Q_PROPERTY(OnholdTileListModel *pending READ pending CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)

public:
    explicit OnholdListPanel(QObject *parent = nullptr);

    OnholdTileListModel *held() const { return m_held; }
    OnholdTileListModel *pending() const { return m_pending; }
    bool loading() const;

    // The card at `row` of a tab becomes the current takeaway order, unchanged and not priced again.
    Q_INVOKABLE void recall(bool pendingTab, int row);
    Q_INVOKABLE int tileMaxWidth(double windowWidth) const;

signals:
    void loadingChanged();

private:
    void rebuild();

    OnholdTileListModel *m_held;
    OnholdTileListModel *m_pending;
};
