// The held-orders sheet of a wide window, opened over 100 held orders and over 1,000, in turn, several rounds
// in one run: each time the ON HOLD grid is scrolled from top to bottom and back in steps of 40 px, each step's
// frame rendered at once. Prints, for each length, the wall time of a step and the window thread's processor
// time in it, all of it and the part before drawing (median, 95th percentile, worst), the cards a step made and
// the cost of steps by the cards they made, and the ratios (1,000 against 100). A list that makes only the
// cards in view costs the same per step at any length, for steps that make as many cards.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <QSet>
#include <vector>

#include "../common/frame_helpers.h"
#include "../common/threaded_server.h"
#include "app_main.h"
#include "app_viewmodel.h"
#include "auth_state_manager.h"
#include "order_viewmodel.h"
#include "test_server.h"
#include "test_support.h"

using nlohmann::json;

namespace {
const QString kPath = QStringLiteral("Takeaway/GetAllOnHoldTakeAwayOrders");

// Held orders as the server lists them: call names, numbers, start times over the last hours, a customer now
// and then, every tenth one pending.
json heldOrders(int count) {
    json list = json::array();
    const QDateTime start = QDateTime::currentDateTime().addSecs(-5 * 3600);
    for (int i = 0; i < count; ++i) {
        json order = {{"Id", "held-" + std::to_string(i)},
                      {"OrderOrigin", 1},
                      {"OrderStatus", 1},
                      {"TotalPrice", 4.5 + i % 40},
                      {"DtInitial", start.addSecs(i * 17 % 18000).toString(Qt::ISODate).toStdString()},
                      {"TakeAwayData",
                       {{"OnHold", true},
                        {"OrderNumber", 1000 + i},
                        {"CallName", i % 10 == 9 ? std::string("PENDING") : "Guest " + std::to_string(i)}}}};
        if (i % 7 == 0) order["Customer"] = {{"Id", "c" + std::to_string(i)}, {"FirstName", "Eleni"}};
        list.push_back(order);
    }
    return list;
}

using bench::findItem;
using bench::percentile;

double threadMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

void idle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Steps {
    std::vector<double> wall, busy; // the whole step
    std::vector<double> work;       // the window thread's processor time before drawing: cards made, bindings, polish
    std::vector<int> made;          // cards made by the step
};

// Down to the end and back up; each step's frame is rendered at once (grabWindow).
void scroll(QQuickWindow &window, QQuickItem *grid, Steps &out) {
    const double maxY = std::max(0.0, grid->property("contentHeight").toDouble() - grid->height());
    QElapsedTimer clock;
    auto *content = qobject_cast<QQuickItem *>(grid->property("contentItem").value<QObject *>());
    QSet<QQuickItem *> seen;
    for (QQuickItem *c : content->childItems()) seen.insert(c);
    for (int pass = 0; pass < 2; ++pass) {
        const bool down = pass == 0;
        for (double y = down ? 0 : maxY; down ? y <= maxY : y >= 0; y += down ? 40 : -40) {
            clock.start();
            const double before = threadMs();
            grid->setProperty("contentY", y);
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            out.work.push_back(threadMs() - before);
            window.grabWindow();
            out.wall.push_back(clock.nsecsElapsed() / 1e6);
            out.busy.push_back(threadMs() - before);
            int made = 0;
            QSet<QQuickItem *> now;
            for (QQuickItem *card : content->childItems()) {
                now.insert(card);
                if (!seen.contains(card)) ++made;
            }
            seen = now;
            out.made.push_back(made);
        }
    }
}

void report(int count, const Steps &s) {
    double cards = 0;
    for (int made : s.made) cards += made;
    std::printf("%5d held orders, %zu steps, %.2f cards made per step\n", count, s.made.size(),
                cards / double(s.made.size()));
    // Steps alike in what they made cost alike at any length; the short list has more steps near its ends,
    // where the cards are already there.
    std::map<int, std::vector<double>> byMade;
    for (std::size_t i = 0; i < s.made.size(); ++i) byMade[s.made[i]].push_back(s.work[i]);
    for (const auto &[made, work] : byMade)
        std::printf("  steps that made %d cards: %zu, before drawing median %.2f ms, p95 %.2f\n", made, work.size(),
                    percentile(work, 0.5), percentile(work, 0.95));
    std::printf("  per step: wall median %.2f ms, p95 %.2f, worst %.1f; the window's "
                "thread's processor time median %.2f ms, p95 %.2f, worst %.1f, of which before drawing median "
                "%.2f ms, p95 %.2f, worst %.1f\n",
                percentile(s.wall, 0.5), percentile(s.wall, 0.95),
                *std::max_element(s.wall.begin(), s.wall.end()), percentile(s.busy, 0.5), percentile(s.busy, 0.95),
                *std::max_element(s.busy.begin(), s.busy.end()), percentile(s.work, 0.5), percentile(s.work, 0.95),
                *std::max_element(s.work.begin(), s.work.end()));
}
} // namespace

int main(int argc, char **argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // The threaded render loop's grabWindow crashes under Xvfb; frames are rendered on this thread instead.
    if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP")) qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    TestSupport::initApp();
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 3;

    ThreadedServer threaded;
    TestServer *server = threaded.server();
    std::map<int, QByteArray> replies;
    for (int count : {100, 1000}) replies[count] = QByteArray::fromStdString(heldOrders(count).dump());
    ServiceLocator::get<AuthStateManager>()->setApiUrl(server->baseUrl());
    ServiceLocator::get<AuthStateManager>()->setToken(QStringLiteral("tok"));
    auto *appState = ServiceLocator::get<AppViewModel>();
    appState->setIsMobile(false);
    appState->setModeValue(QStringLiteral("Takeaway"));
    auto *orders = ServiceLocator::get<OrderViewModel>();

    QQmlEngine engine;
    prepareEngine(engine);
    QQuickWindow window;
    window.resize(1280, 800);
    window.show();
    // The sheet as the shell opens it: the shared bottom sheet with the held list loaded into it.
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport App\n"
                      "BottomSheet { Loader { width: parent.width; source: \"qrc:/App/OnholdList.qml\" } }",
                      QUrl(QStringLiteral("qrc:/bench/HeldSheet.qml")));

    std::map<int, Steps> steps;
    for (int round = 0; round < rounds; ++round)
        for (int count : {100, 1000}) {
            threaded.run([&] { server->on("GET", kPath, ScriptedReply::text(replies[count], 200, "application/json")); });
            TestSupport::await(orders->getOnHoldTakeAwayOrders());
            QObject *sheet = component.createWithInitialProperties({{"parent", QVariant::fromValue(window.contentItem())}});
            if (!sheet) {
                std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
                return 1;
            }
            QMetaObject::invokeMethod(sheet, "open");
            idle(400); // the sheet's rise
            QQuickItem *grid = findItem(window.contentItem(), "onholdHeldGrid");
            if (!grid || grid->property("count").toInt() < count * 8 / 10) {
                std::fprintf(stderr, "the held grid with %d cards was not found\n", count);
                return 1;
            }
            scroll(window, grid, steps[count]);
            QMetaObject::invokeMethod(sheet, "close");
            idle(300);
            delete sheet;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    std::printf("platform %s, %d rounds of each length in turn\n", qPrintable(QGuiApplication::platformName()), rounds);
    for (const auto &[count, s] : steps) report(count, s);
    const auto ratio = [&](std::vector<double> Steps::*part, double p) {
        return percentile(steps[1000].*part, p) / percentile(steps[100].*part, p);
    };
    std::printf("1,000 against 100: wall median %.2f, p95 %.2f; processor time median %.2f, p95 %.2f; "
                "before drawing median %.2f, p95 %.2f\n",
                ratio(&Steps::wall, 0.5), ratio(&Steps::wall, 0.95), ratio(&Steps::busy, 0.5),
                ratio(&Steps::busy, 0.95), ratio(&Steps::work, 0.5), ratio(&Steps::work, 0.95));
    return 0;
}
