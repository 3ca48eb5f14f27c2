#pragma once
// Start-up probe for the benchmarks: with PELMORA_BENCH_FIRST_FRAME set, prints the wall-clock time of the first
// frame (ns since the epoch) and the resident memory after it, then the moments start-up passed on its way
// there, then quits.

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QQuickWindow>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <utility>
#include <vector>

inline long residentKiB() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

inline long long wallClockNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

inline std::vector<std::pair<const char *, long long>> &startupPhases() {
    static std::vector<std::pair<const char *, long long>> phases;
    return phases;
}

// Notes the moment a phase of start-up ends; printed with the first frame.
inline void markStartupPhase(const char *name) {
    if (qEnvironmentVariableIsEmpty("PELMORA_BENCH_FIRST_FRAME")) return;
    startupPhases().emplace_back(name, wallClockNs());
}

// Notes, once each, when the first window gets its platform surface and when it is first exposed.
class StartupEventProbe : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (!m_surface && event->type() == QEvent::PlatformSurface && watched->isWindowType()) {
            m_surface = true;
            markStartupPhase("window-surface");
        } else if (!m_exposed && event->type() == QEvent::Expose && watched->isWindowType()) {
            m_exposed = true;
            markStartupPhase("first-expose");
        }
        return false;
    }

private:
    bool m_surface = false;
    bool m_exposed = false;
};

// Right after the application object is made.
inline void installStartupPhaseProbe(QCoreApplication *app) {
    if (qEnvironmentVariableIsEmpty("PELMORA_BENCH_FIRST_FRAME")) return;
    markStartupPhase("app-object");
    app->installEventFilter(new StartupEventProbe(app));
}

inline void installFirstFrameProbe(QQuickWindow *window) {
    if (!window || qEnvironmentVariableIsEmpty("PELMORA_BENCH_FIRST_FRAME")) return;
    markStartupPhase("engine-loaded");
    // The moment is taken as the frame is swapped (on the render thread when there is one); what else the
    // event loop has queued behind the frame does not count. The report and the quit follow on the window's
    // thread.
    static std::atomic<long long> frameNs{0};
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [] {
        long long none = 0;
        frameNs.compare_exchange_strong(none, wallClockNs());
    }, Qt::DirectConnection);
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [] {
        static bool done = false;
        if (done) return;
        done = true;
        std::printf("first-frame-ns %lld rss-kib %ld\n", frameNs.load(), residentKiB());
        for (const auto &[name, ns] : startupPhases()) std::printf("phase %s %lld\n", name, ns);
        std::fflush(stdout);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }, Qt::QueuedConnection);
}
