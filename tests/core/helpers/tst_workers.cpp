// Work split among a few threads: every part done once, a failure in any part reaches the caller, and work
// started from inside a part finishes instead of waiting for threads that are all busy waiting.
#include <QtTest>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "workers.h"

class TestWorkers : public QObject {
    Q_OBJECT

private slots:
    void everyPartOnce_data() {
        QTest::addColumn<int>("parts");
        QTest::newRow("none") << 0;
        QTest::newRow("one") << 1;
        QTest::newRow("more than threads") << 1000;
    }
    void everyPartOnce() {
        QFETCH(int, parts);
        std::vector<std::atomic<int>> done(static_cast<std::size_t>(parts));
        std::atomic<int> next{0};
        workers::run(parts, [&] {
            for (int k; (k = next++) < parts;) ++done[std::size_t(k)];
        });
        for (int k = 0; k < parts; ++k) QCOMPARE(done[std::size_t(k)].load(), 1);
    }

    // A part failing on one of the pool's threads reaches the caller. The caller's own part waits a while for
    // a pool thread to take a part (on a busy machine none may start before the caller's part is done, and
    // the slots are then withdrawn); with none, the caller's part fails itself.
    void aFailingPartReachesTheCaller() {
        const auto caller = std::this_thread::get_id();
        std::atomic<int> runs{0}, poolRuns{0};
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, workers::run(workers::kMaxWorkers, [&] {
            ++runs;
            if (std::this_thread::get_id() != caller) {
                ++poolRuns;
                throw std::runtime_error("part failed on a pool thread");
            }
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (poolRuns.load() == 0 && std::chrono::steady_clock::now() < until)
                std::this_thread::yield();
            if (poolRuns.load() == 0)
                throw std::runtime_error("part failed on the calling thread");
        }));
        // Every run was waited for before the failure was thrown.
        QCOMPARE(runs.load(), poolRuns.load() + 1);
        workers::run(4, [] {}); // and the threads are free again
    }

    // Several threads handing work to the pool at once, over and over, with wake-ups between: each call has
    // every one of its parts done once, and none runs a part of another's.
    void severalCallersAtOnce() {
        constexpr int kCallers = 4, kCalls = 300, kParts = 37;
        std::atomic<int> wrong{0};
        std::vector<std::thread> callers;
        for (int c = 0; c < kCallers; ++c)
            callers.emplace_back([&wrong, c] {
                for (int call = 0; call < kCalls; ++call) {
                    if (call % 50 == c) workers::wake();
                    std::vector<std::atomic<int>> done(static_cast<std::size_t>(kParts));
                    std::atomic<int> next{0};
                    workers::run(kParts, [&] {
                        for (int k; (k = next++) < kParts;) ++done[std::size_t(k)];
                    });
                    for (const auto &part : done)
                        if (part.load() != 1) ++wrong;
                }
            });
        for (auto &caller : callers) caller.join();
        QCOMPARE(wrong.load(), 0);
    }

    void workStartedInsideAPartFinishes() {
        std::atomic<int> inner{0};
        workers::run(workers::kMaxWorkers, [&] {
            std::atomic<int> next{0};
            workers::run(workers::kMaxWorkers, [&] {
                while (next++ < 10) ++inner;
            });
        });
        QCOMPARE(inner.load() % 10, 0);
        QVERIFY(inner.load() >= 10);
    }
};

QTEST_GUILESS_MAIN(TestWorkers)
#include "tst_workers.moc"
