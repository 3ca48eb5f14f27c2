// A cashier's cycle, again and again, by taps in the real window against the demo back-end: a takeaway order
// held under a call name is found in the held list, recalled and held again (the order itself is made and held
// once before the cycles, so the server's held list stays the same length). Prints
// the heap in use (malloc's own count, after giving back what it can) and the resident memory after each cycle,
// and the growth per cycle over the first and second half past the warm-up.
#include <QGuiApplication>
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
    if (!road.run(holdNew(QStringLiteral("Bench")))) {
        std::fprintf(stderr, "could not hold: %s\n", qPrintable(road.error()));
        return 1;
    }
    std::vector<double> heap;
    std::printf("%6s %12s %12s\n", "cycle", "heap KiB", "RSS KiB");
    for (int i = 0; i < cycles; ++i) {
        if (!road.run(recallHoldAgain(QStringLiteral("Bench")))) {
            std::fprintf(stderr, "cycle %d stopped: %s\n", i + 1, qPrintable(road.error()));
            return 1;
        }
        road.forgetRequests();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        heap.push_back(heapKiB());
        std::printf("%6d %12.0f %12ld\n", i + 1, heap.back(), residentKiB());
        std::fflush(stdout);
    }
    const int mid = warmUp + (cycles - warmUp) / 2;
    const auto perCycle = [&](int from, int to) { return (heap[to - 1] - heap[from - 1]) / double(to - from); };
    std::printf("heap growth per cycle after %d warm-up cycles: %.1f KiB (cycles %d-%d), %.1f KiB (cycles %d-%d)\n",
                warmUp, perCycle(warmUp, mid), warmUp, mid, perCycle(mid, cycles), mid, cycles);
    return 0;
}
