#pragma once
// The state the main screen keeps for its lifetime: whether the machine is offline (from the platform's
// connectivity service, offline until the first report), the dine-in bar's pending entry `notIndex`, and
// the notices posted through AppViewModel.setSnackMessage, shown one after the other, each once, for its
// duration. One instance per main screen; the subscription ends with it.

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QTimer>
#include <QVariantMap>
#include <deque>

#include "app_export.h"
#include "snack_message_model.h"

class ConnectivityService;

class APP_EXPORT MainScreenController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool isOffline READ isOffline NOTIFY isOfflineChanged)
    Q_PROPERTY(int notIndex READ notIndex NOTIFY notIndexChanged)
    // The notice on screen: shown while `noticeVisible`.
    Q_PROPERTY(bool noticeVisible READ noticeVisible NOTIFY noticeChanged)
    Q_PROPERTY(QString noticeMessage READ noticeMessage NOTIFY noticeChanged)
    Q_PROPERTY(QString noticeType READ noticeType NOTIFY noticeChanged)
    // "tertiary", "error" or "primary"
    Q_PROPERTY(QString noticeColorRole READ noticeColorRole NOTIFY noticeChanged)
    Q_PROPERTY(int noticeDuration READ noticeDuration NOTIFY noticeChanged)
    Q_PROPERTY(int pendingNotices READ pendingNotices NOTIFY noticeChanged)

public:
    explicit MainScreenController(QObject *parent = nullptr);
    // For tests: the connectivity service to follow instead of the platform's.
    MainScreenController(ConnectivityService *connectivity, QObject *parent);

    bool isOffline() const { return m_isOffline; }
    int notIndex() const { return m_notIndex; }
    bool noticeVisible() const { return m_current.has_value(); }
    QString noticeMessage() const { return m_current ? m_current->message : QString(); }
    QString noticeType() const { return m_current ? m_current->type : QString(); }
    QString noticeColorRole() const;
    int noticeDuration() const { return m_current ? m_current->duration : 0; }
    int pendingNotices() const { return int(m_queue.size()); }

    // A dine-in bar entry (its page index): returns {confirm: true, changeMode: "Tables"} when the table's
    // unsent lines must be confirmed first; otherwise marks the entry or switches the page.
    Q_INVOKABLE QVariantMap dineInTap(int pageIndex);
    // The close button or a downward swipe: the next notice follows.
    Q_INVOKABLE void closeNotice();

signals:
    void isOfflineChanged();
    void notIndexChanged();
    void noticeChanged();

private:
    void init(ConnectivityService *connectivity);
    void applyConnectivity(bool online);
    void setNotIndex(int value);
    void takeNotice();
    void showNext();

    bool m_isOffline = true;
    int m_notIndex = 0;
    std::deque<SnackMessageModel> m_queue;
    std::optional<SnackMessageModel> m_current;
    QTimer m_noticeTimer;
    QPointer<ConnectivityService> m_connectivity;
};
