/*
 * Feeds the main screen from two sources, the connectivity service and the application store, and
 * passes taps on the dine-in bar back to the store. Both constructors end in init(), which
 * connects the signals first and then queues one pass over what was already there before the
 * connections. A notice travels from the store into m_queue and from there into m_current; the
 * timer or closeNotice() moves the line on.
 */
#include "main_screen_controller.h"

#include "app_viewmodel.h"
#include "platform_services.h"
#include "service_locator.h"
#include "shell_rules.h"
#include "table_category_viewmodel.h"

MainScreenController::MainScreenController(QObject *parent) : QObject(parent) {
    init(PlatformServices::instance().connectivity());
}

MainScreenController::MainScreenController(ConnectivityService *connectivity, QObject *parent) : QObject(parent) {
    init(connectivity);
}

void MainScreenController::init(ConnectivityService *connectivity) {
    m_noticeTimer.setSingleShot(true);
    connect(&m_noticeTimer, &QTimer::timeout, this, &MainScreenController::closeNotice);

    auto *app = ServiceLocator::get<AppViewModel>();
    if (app) connect(app, &AppViewModel::snackMessageChanged, this, &MainScreenController::takeNotice);

    m_connectivity = connectivity;
    if (m_connectivity) connect(m_connectivity, &ConnectivityService::onlineChanged, this, &MainScreenController::applyConnectivity);

    // Once the screen stands: the one-off connectivity check, a notice still pending, and the initial data
    // when the sign-in did not load them.
    QPointer<MainScreenController> self(this);
    QMetaObject::invokeMethod(
        this,
        [self] {
            if (!self) return;
            if (self->m_connectivity) self->applyConnectivity(self->m_connectivity->isOnline());
            self->takeNotice();
            auto *a = ServiceLocator::get<AppViewModel>();
            // A load that has started or finished elsewhere is not started a second time.
            if (a && !a->initializeStarted() && !a->hasInitialData()) a->initialize();
        },
        Qt::QueuedConnection);
}

void MainScreenController::applyConnectivity(bool online) {
    // m_isOffline starts as true, so a first report of "offline" emits nothing here, while the
    // store below is still told.
    if (m_isOffline != !online) {
        m_isOffline = !online;
        emit isOfflineChanged();
    }
    if (auto *app = ServiceLocator::get<AppViewModel>()) app->setIsOffline(!online);
}

void MainScreenController::setNotIndex(int value) {
    if (m_notIndex == value) return;
    m_notIndex = value;
    emit notIndexChanged();
}

QVariantMap MainScreenController::dineInTap(int pageIndex) {
    auto *app = ServiceLocator::get<AppViewModel>();
    const auto tap = shell_rules::dineInTap(pageIndex, app->allowNavigate(), !ServiceLocator::get<TableCategoryViewModel>()->selectedTable().isNull());
    if (tap.action == QLatin1String("confirm"))
        return {{QStringLiteral("confirm"), true}, {QStringLiteral("changeMode"), QStringLiteral("Tables")}};
    if (tap.action == QLatin1String("pending")) {
        // The page stays where it is and only the marker moves: a tap on entry 2 without a table
        // sets notIndex to 2.
        setNotIndex(tap.index);
        return {};
    }
    // A switch that goes through takes away the marker an earlier refused tap left.
    setNotIndex(-1);
    app->setSelectedIndex(tap.index);
    return {};
}

QString MainScreenController::noticeColorRole() const {
    return m_current ? shell_rules::noticeColorRole(m_current->type) : QString();
}

void MainScreenController::takeNotice() {
    auto *app = ServiceLocator::get<AppViewModel>();
    if (!app || !app->hasSnackMessage()) return;
    const SnackMessageModel notice = *app->snackMessage();
    // An empty notice is how the pending one is cleared: nothing to show.
    if (notice.message.isEmpty()) return;
    m_queue.push_back(notice);
    // Cleared at once, so that every posted notice is shown exactly once.
    app->setSnackMessage(SnackMessageModel{});
    // With a notice already on screen the new one only waits, and the signal is for
    // pendingNotices. Calling showNext() here would cut the current notice short.
    if (!m_current) showNext();
    else emit noticeChanged();
}

void MainScreenController::showNext() {
    m_noticeTimer.stop();
    if (m_queue.empty()) {
        m_current.reset();
    } else {
        m_current = m_queue.front();
        m_queue.pop_front();
        // A negative duration is raised to 0, which closes the notice on the next pass of the
        // event loop.
        m_noticeTimer.start(std::max(0, m_current->duration));
    }
    emit noticeChanged();
}

// Serves the timer and the close button alike. After an early close, showNext() stops the running
// timer, so the old timeout cannot hit the notice that follows.
void MainScreenController::closeNotice() {
    if (!m_current) return;
    showNext();
}
