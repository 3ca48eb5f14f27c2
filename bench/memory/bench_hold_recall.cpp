// A cashier's cycle, again and again, by taps in the real window against the demo back-end: a takeaway order
// held under a call name is found in the held list, recalled and held again (the order itself is made and held
// once before the cycles, so the server's held list stays the same length). Prints
// the heap in use (malloc's own count, after giving back what it can) and the resident memory after each cycle,
// and the growth per cycle over the first and second half past the warm-up.
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QtTest>
#include <cstdio>
#include <malloc.h>

#include "road_driver.h"

using namespace Steps;

namespace {
long residentKiB() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

double heapKiB() {
    malloc_trim(0);
    return double(mallinfo2().uordblks) / 1024.0;
}

// A cola on a new takeaway order, held under the name.
Road holdNew(const QString &callName) {
    return {tap("category_pc-drinks"), tap("product_p-cola"), quiet(), tapText("PRODUCTS"), shown("takeawayLines"),
            tap("takeawayHold"), tap("callNameField"), type(callName), tap("onHoldSave"), gone("TakeawayOrderHeader"),
            quiet()};
}

// The held order recalled from the held list and held again: the server and the list end as they began.
Road recallHoldAgain(const QString &callName) {
    return {tap("onHoldCard"), shown("onholdHeldGrid"), quiet(), tapRow("onholdCard_", callName),
            gone("onholdHeldGrid"), shown("TakeawayOrderHeader"), quiet(), tap("takeawayHold"),
            gone("TakeawayOrderHeader"), quiet()};
}
} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QUICK_CONTROLS_STYLE", "Material");
    if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int cycles = argc > 1 ? std::max(4, atoi(argv[1])) : 50;
    const int warmUp = std::min(10, cycles / 4);

    RoadDriver road;
    if (!road.open(RoadDriver::wideWindow()) || !road.signIn()) {
        std::fprintf(stderr, "could not start: %s\n", qPrintable(road.error()));
        return 1;
    }
    if (!road.run({tap("topnavEntry_1"), shown("category_pc-drinks"), quiet()})) {
        std::fprintf(stderr, "no takeaway: %s\n", qPrintable(road.error()));
        return 1;
    }
    // "new": each cycle makes its order first (a cola, held under a name of its own), so the held list grows
    // by one order a cycle, as in a day's service.
    const bool freshOrders = argc > 2 && qstrcmp(argv[2], "new") == 0;
    const auto nameOf = [freshOrders](int i) {
        QString name = QStringLiteral("Bench");
        if (freshOrders)
            for (int n = i; n >= 0; n = n / 26 - 1) name += QChar('a' + n % 26);
        return name;
    };
    if (!freshOrders && !road.run(holdNew(nameOf(0)))) {
        std::fprintf(stderr, "could not hold: %s\n", qPrintable(road.error()));
        return 1;
    }
    std::vector<double> heap, collected, resident;
    std::printf("%6s %12s %12s %14s %14s\n", "cycle", "heap KiB", "RSS KiB", "heap after gc", "RSS after gc");
    for (int i = 0; i < cycles; ++i) {
        if (!road.run((freshOrders ? holdNew(nameOf(i)) : Road{}) + recallHoldAgain(nameOf(i)))) {
            std::fprintf(stderr, "cycle %d stopped: %s\n", i + 1, qPrintable(road.error()));
            return 1;
        }
        road.forgetRequests();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const long rss = residentKiB();
        heap.push_back(heapKiB());
        // The script engine's garbage is collected on its own schedule: after a collection, what is left is
        // what the program keeps.
        if (QQmlEngine *engine = qmlEngine(road.window())) engine->collectGarbage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const double heapAfterGc = heapKiB();
        collected.push_back(heapAfterGc);
        resident.push_back(double(residentKiB()));
        std::printf("%6d %12.0f %12ld %14.0f %14.0f\n", i + 1, heap.back(), rss, heapAfterGc, resident.back());
        std::fflush(stdout);
    }
    const int mid = warmUp + (cycles - warmUp) / 2;
    const auto perCycle = [&](const std::vector<double> &v, int from, int to) {
        return (v[to - 1] - v[from - 1]) / double(to - from);
    };
    std::printf("growth per cycle after %d warm-up cycles, cycles %d-%d then %d-%d:\n", warmUp, warmUp, mid, mid, cycles);
    std::printf("  heap %.1f then %.1f KiB; heap after gc %.1f then %.1f KiB; RSS after gc %.1f then %.1f KiB\n",
                perCycle(heap, warmUp, mid), perCycle(heap, mid, cycles), perCycle(collected, warmUp, mid),
                perCycle(collected, mid, cycles), perCycle(resident, warmUp, mid), perCycle(resident, mid, cycles));
    return 0;
}
