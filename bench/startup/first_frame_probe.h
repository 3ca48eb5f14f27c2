#pragma once
// Start-up probe for the benchmarks: with PELMORA_BENCH_FIRST_FRAME set, prints the wall-clock time of the first
// frame (ns since the epoch) and the resident memory after it, then quits.

#include <QCoreApplication>
#include <QFile>
#include <QQuickWindow>
#include <QTimer>
#include <chrono>
#include <cstdio>

inline long residentKiB() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

inline void installFirstFrameProbe(QQuickWindow *window) {
    if (!window || qEnvironmentVariableIsEmpty("PELMORA_BENCH_FIRST_FRAME")) return;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [] {
        static bool done = false;
        if (done) return;
        done = true;
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                            std::chrono::system_clock::now().time_since_epoch()).count();
        std::printf("first-frame-ns %lld rss-kib %ld\n", static_cast<long long>(ns), residentKiB());
        std::fflush(stdout);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }, Qt::QueuedConnection);
}
