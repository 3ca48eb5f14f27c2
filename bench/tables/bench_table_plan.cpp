// Loads a table plan of 500 tables (half of them with a running order) from a local server into the table
// store, shows the wide table plan and scrolls the table grid from top to bottom and back, one step per
// frame. Prints the load time, the time to the first frame showing the tables, and the frame intervals while
// scrolling (median, 95th percentile, worst, frames over 33 ms). Run it several times: figures vary.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickStyle>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "../common/frame_helpers.h"
#include "app_main.h"
#include "app_viewmodel.h"
#include "auth_state_manager.h"
#include "table_category_viewmodel.h"
#include "test_server.h"
#include "test_support.h"

using nlohmann::json;

namespace {
// Builds one category as the server would send it. Tables with an odd index get status 2 and a
// running order, the others status 1 and no order, so plan(500) yields 250 orders.
json plan(int tables) {
    json list = json::array();
    // Taken once before the loop, so all orders share one creation time, an hour before the run.
    const QString stamp = QDateTime::currentDateTime().addSecs(-3600).toString(Qt::ISODate);
    for (int i = 0; i < tables; ++i) {
        // Every third table (0, 3, 6 and so on) gets the dark colour, and the texts count from 1,
        // so id t0 reads "Table 1".
        json t = {{"Id", "t" + std::to_string(i)},
                  {"TableCategoryId", "big"},
                  {"TableStatus", i % 2 ? 2 : 1},
                  {"Color", i % 3 ? "#E3F2FD" : "#1565C0"},
                  {"Text", json::array({{{"Language", 1}, {"Text", "Table " + std::to_string(i + 1)}}})},
                  {"TagTexts", json::array()}};
        if (i % 2) {
            t["DTStampOrderCreated"] = stamp.toStdString();
            json lines = json::array();
            for (int l = 0; l < 6; ++l)
                lines.push_back({{"Id", "l" + std::to_string(l)}, {"ProductId", "p"}, {"Quantity", 1},
                                 {"OrderProductStatus", 3}, {"TotalProductsPrice", 4.5}});
            // The total agrees with the lines: 6 times 4.5 is 27.0. IsPrinted holds for i = 1, 5,
            // 9 and not for 3, 7, 11, which splits the orders evenly.
            t["DineInOrder"] = {{"Id", "o" + std::to_string(i)}, {"IsPrinted", i % 4 == 1}, {"TotalPrice", 27.0},
                                {"RemainingPrice", 27.0}, {"DineInData", {{"PlateOrderNumber", 2}}},
                                {"OrderProducts", lines}};
        }
        list.push_back(t);
    }
    return {{"Id", "big"}, {"Text", json::array({{{"Language", 1}, {"Text", "Banquet"}}})}, {"Color", "#2E7D32"},
            {"Tables", list}};
}

using bench::findItem;
using bench::percentile;
} // namespace

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    TestSupport::initApp();

    TestServer server;
    server.start();
    const json category = plan(500);
    // The list reply wraps the same object that the single reply returns, so both requests carry
    // all 500 tables.
    server.on("GET", "TableCategory/GetAll", ScriptedReply::json(json::array({category})));
    server.on("GET", "TableCategory/GetById/big", ScriptedReply::json(category));
    ServiceLocator::get<AuthStateManager>()->setApiUrl(server.baseUrl());
    ServiceLocator::get<AuthStateManager>()->setToken(QStringLiteral("tok"));
    auto *tables = ServiceLocator::get<TableCategoryViewModel>();
    ServiceLocator::get<AppViewModel>()->setIsMobile(false);

    QElapsedTimer clock;
    clock.start();
    TestSupport::await(tables->getTableCategories());
    const double categoriesMs = clock.nsecsElapsed() / 1e6;
    // Restarted so that the second figure leaves out the category list.
    clock.restart();
    TestSupport::await(tables->setSelectedTableCategory(QStringLiteral("big")));
    const double categoryMs = clock.nsecsElapsed() / 1e6;

    QQuickView view;
    prepareEngine(*view.engine());
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(1280, 800);
    // Restarted before setSource, so the first-frame time includes loading the QML but not
    // fetching the data, which is already in the store.
    clock.restart();
    view.setSource(QUrl(QStringLiteral("qrc:/App/TableCategoriesView.qml")));
    // A qrc source loads synchronously, so the status is final here and a QML error ends the run
    // with exit code 1.
    if (view.status() != QQuickView::Ready) {
        for (const auto &e : view.errors()) std::fprintf(stderr, "%s\n", qPrintable(e.toString()));
        return 1;
    }
    view.show();

    QQuickItem *grid = nullptr;
    std::vector<double> intervals;
    QElapsedTimer frame;
    // Negative means that no frame with a visible grid has been seen yet.
    double firstFrameMs = -1;
    int direction = 1;
    int passes = 0;
    // With view as the context object the handler runs on the GUI thread even if a render thread
    // emits the signal, so it can use the items and these locals without a lock. The locals are
    // captured by reference and must outlive app.exec().
    QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&] {
        // Looked up again on each frame until it is found, since the grid may be created after the
        // first frames.
        if (!grid) grid = findItem(view.rootObject(), "tableGrid");
        if (firstFrameMs < 0) {
            if (!grid || !grid->isVisible()) return;
            firstFrameMs = clock.nsecsElapsed() / 1e6;
            frame.start();
        } else {
            intervals.push_back(frame.nsecsElapsed() / 1e6);
            frame.restart();
        }
        // One step of 40 logical pixels per frame, down to the end and back up, twice.
        const double contentHeight = grid->property("contentHeight").toDouble();
        // Zero when the content is shorter than the grid, which keeps the clamp range valid.
        const double maxY = std::max(0.0, contentHeight - grid->height());
        double y = grid->property("contentY").toDouble() + direction * 40;
        // Either end counts as a pass. With maxY 1000, a step from 960 reaches 1000, flips the
        // direction and makes passes 1; reaching 0 again makes it 2. Testing for exactly 4 arms
        // the quit timer once, even if more frames follow.
        if (y >= maxY || y <= 0) {
            y = std::clamp(y, 0.0, maxY);
            direction = -direction;
            if (++passes == 4) QTimer::singleShot(0, &app, &QGuiApplication::quit);
        }
        // Moving the content makes the scene need another frame, and that frame calls this handler
        // again.
        grid->setProperty("contentY", y);
    });
    // Upper limit of 60 seconds in case the grid never shows or the passes do not finish. The
    // figures gathered so far are still printed, with -1.0 as the first-frame time if there was
    // none.
    QTimer::singleShot(60000, &app, &QGuiApplication::quit);
    app.exec();

    const auto slow = std::count_if(intervals.begin(), intervals.end(), [](double ms) { return ms > 33.0; });
    // These numbers are plain text and have to change together with plan(500) and view.resize.
    std::printf("platform %s, 500 tables (250 with an order), window 1280x800\n", qPrintable(QGuiApplication::platformName()));
    std::printf("load: categories %.1f ms, chosen category %.1f ms; first frame with tables %.1f ms\n", categoriesMs,
                categoryMs, firstFrameMs);
    std::printf("scrolling: %zu frames, median %.1f ms, p95 %.1f ms, worst %.1f ms, over 33 ms: %lld\n",
                intervals.size(), percentile(intervals, 0.5), percentile(intervals, 0.95),
                intervals.empty() ? 0.0 : *std::max_element(intervals.begin(), intervals.end()), (long long)slow);
    return 0;
}
