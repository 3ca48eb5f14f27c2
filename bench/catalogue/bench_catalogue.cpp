// Loads a catalogue of 3,000 products (30 categories of 100, Greek and English names, sizes, extras, some
// sold by weight) from a local server on its own thread into the catalogue store, runs searches over it, fills
// the order panel with 300 lines and sorts and groups them by every key, then shows the product grid (a search
// that matches every product) beside the order panel and scrolls both from top to bottom and back, one step per
// frame. Then loads that catalogue again and a stress sample of a large menu (17 MB) while the screens are up,
// and reports the frames rendered during each load. Prints each time and the frame intervals (median, 95th
// percentile, worst, frames over 33 ms), with the slowest scroll frame's split. Run it several times: figures vary.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QThread>
#include <QTimer>
#include <QUuid>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "../common/catalogue_samples.h"
#include "../common/frame_helpers.h"
#include "../common/threaded_server.h"
#include "app_main.h"
#include "app_viewmodel.h"
#include "auth_state_manager.h"
#include "order_panel.h"
#include "product_categories_service.h"
#include "order_viewmodel.h"
#include "product_category_viewmodel.h"
#include "test_server.h"
#include "test_support.h"

using nlohmann::json;

namespace {
std::vector<OrderProductModelPtr> order(int lines, int products) {
    std::vector<OrderProductModelPtr> out;
    const QDateTime start = QDateTime::currentDateTime().addSecs(-4 * 3600);
    for (int i = 0; i < lines; ++i) {
        auto l = std::make_shared<OrderProductModel>();
        const int n = (i * 37) % products;
        l->cartId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        l->productId = QStringLiteral("p%1").arg(n);
        l->productSizeId = QStringLiteral("s%1").arg(n);
        l->orderProductStatus = i % 5 == 0 ? 0 : (i % 7 == 0 ? 5 : 3);
        l->quantity = 1 + i % 3;
        l->orderTypeId = QStringLiteral("ot-dine");
        l->dtInitial = start.addSecs(i * 40 % 9000).toString(Qt::ISODate);
        l->dineInOrderProductData = DineInOrderProductDataModel{qint64(i % 3 + 1)};
        if (i % 4 == 0) l->tagText = QStringLiteral("Παρέα %1").arg(i % 6);
        if (i % 9 == 0) l->comments = QStringLiteral("χωρίς αλάτι");
        if (i % 6 == 0)
            l->orderProductModifiers = std::vector<OrderProductModifiersModel>{
                {.quantity = 2, .modifierText = std::vector<TextModel>{TextModel({.text = QStringLiteral("Φέτα")})}}};
        l->tmpPrice = 4.5;
        l->totalProductsPrice = 4.5 * double(*l->quantity);
        out.push_back(l);
    }
    return out;
}

using bench::findItem;
using bench::percentile;

double msSince(QElapsedTimer &clock) {
    const double ms = clock.nsecsElapsed() / 1e6;
    clock.restart();
    return ms;
}

double threadMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// One scroll step's frame and where its time went.
struct StepFrame {
    double ms = 0;      // the whole step
    double events = 0;  // the move and the events it starts: rows made, bindings
    double deletes = 0; // deleting the rows that left the view
    double drawing = 0; // polish, the scene's update and drawing
    double busy = 0;    // the window thread's processor time in the step
};

// Steps of 40 logical pixels, down to the end and back up, twice; each step's frame is rendered at once
// (grabWindow), so its time is what the step costs: new rows made, bindings, layout and drawing. Each step
// goes from where the view stands and stops at its ends as they stand then, as a finger's does: a list of rows
// of several heights learns its length as rows are made, and a step past its end would make the view spring
// back and make every row in view anew.
std::vector<StepFrame> scroll(QQuickWindow &window, QQuickItem *flickable) {
    std::vector<StepFrame> frames;
    QElapsedTimer clock, part;
    const auto prop = [flickable](const char *name) { return flickable->property(name).toDouble(); };
    for (int pass = 0; pass < 4; ++pass) {
        const bool down = pass % 2 == 0;
        for (;;) {
            const double top = prop("originY");
            const double bottom = std::max(top, top + prop("contentHeight") - flickable->height());
            const double from = prop("contentY");
            const double y = down ? std::min(from + 40, bottom) : std::max(from - 40, top);
            if (y == from) break;
            StepFrame f;
            const double busySince = threadMs();
            clock.start();
            part.start();
            flickable->setProperty("contentY", y);
            QCoreApplication::processEvents();
            f.events = double(part.nsecsElapsed()) / 1e6;
            part.restart();
            // Rows that left the view are deleted later; an event loop does that between frames.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            f.deletes = double(part.nsecsElapsed()) / 1e6;
            part.restart();
            window.grabWindow();
            f.drawing = double(part.nsecsElapsed()) / 1e6;
            f.ms = double(clock.nsecsElapsed()) / 1e6;
            f.busy = threadMs() - busySince;
            frames.push_back(f);
        }
    }
    return frames;
}

void report(const char *what, const std::vector<double> &intervals);

// The frames' figures, then the slowest frame's split.
void report(const char *what, const std::vector<StepFrame> &frames) {
    std::vector<double> ms;
    for (const auto &f : frames) ms.push_back(f.ms);
    report(what, ms);
    if (frames.empty()) return;
    const auto worst = std::max_element(frames.begin(), frames.end(),
                                        [](const StepFrame &a, const StepFrame &b) { return a.ms < b.ms; });
    std::printf("  slowest, frame %zu: %.1f ms: the move and its events %.1f ms, deleting rows %.1f ms, polish and "
                "drawing %.1f ms; the window's thread ran %.1f ms of it\n",
                std::size_t(worst - frames.begin()), worst->ms, worst->events, worst->deletes, worst->drawing,
                worst->busy);
    std::vector<double> busy;
    for (const auto &f : frames) busy.push_back(f.busy);
    std::printf("  the window's thread's processor time in a frame: median %.1f ms, p95 %.1f ms, worst %.1f ms\n",
                percentile(busy, 0.5), percentile(busy, 0.95), *std::max_element(busy.begin(), busy.end()));
}

void report(const char *what, const std::vector<double> &intervals) {
    const auto slow = std::count_if(intervals.begin(), intervals.end(), [](double ms) { return ms > 33.0; });
    std::printf("%s: %zu frames, median %.1f ms, p95 %.1f ms, worst %.1f ms, over 33 ms: %lld",
                what, intervals.size(), percentile(intervals, 0.5), percentile(intervals, 0.95),
                intervals.empty() ? 0.0 : *std::max_element(intervals.begin(), intervals.end()), (long long)slow);
    // Where the first slow frames fall (frame number: ms).
    int listed = 0;
    for (std::size_t i = 0; i < intervals.size() && listed < 12; ++i)
        if (intervals[i] > 33.0) {
            std::printf(" [%zu: %.0f]", i, intervals[i]);
            ++listed;
        }
    std::printf("\n");
}
} // namespace

// The intervals between frames while a catalogue loads: a frame is rendered (grabWindow, as the scrolling
// figures do) each time the window's thread is free to, at most every 16 ms. A long interval is a frozen window.
// Frame 0 runs from the load call to the first frame; what it spends is printed apart: the call's own part
// before it waits for the reply (the search ends, the grid lets its cards go), deleting those cards (as the
// event loop does first), and drawing that frame. For the slowest interval it also prints the processor time the
// window's thread had in it: on a machine whose other work fills the cores, an interval can be long while the
// thread waited for a core, with little work of its own.
std::vector<double> framesDuringLoad(QQuickWindow &window, ProductCategoryViewModel &store) {
    std::vector<double> intervals;
    QElapsedTimer clock;
    clock.start();
    QElapsedTimer part;
    double callMs = 0, deleteMs = 0, drawMs = -1;
    bool first = false;
    QTimer frames;
    frames.setInterval(16);
    std::vector<double> draws; // of each interval, the drawing that ends it
    std::vector<double> busy;  // of each interval, the window thread's processor time
    double busySince = threadMs();
    QObject::connect(&frames, &QTimer::timeout, &window, [&] {
        part.start();
        window.grabWindow();
        draws.push_back(part.nsecsElapsed() / 1e6);
        if (first) {
            first = false;
            drawMs = draws.back();
        }
        intervals.push_back(clock.nsecsElapsed() / 1e6);
        clock.restart();
        const double nowBusy = threadMs();
        busy.push_back(nowBusy - busySince);
        busySince = nowBusy;
    });
    const auto idle = [](int ms) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    };
    frames.start();
    idle(100);
    intervals.clear();
    draws.clear();
    busy.clear();
    clock.restart();
    busySince = threadMs();
    part.start();
    auto load = store.getProductCategories();
    callMs = part.nsecsElapsed() / 1e6;
    part.restart();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    deleteMs = part.nsecsElapsed() / 1e6;
    first = true;
    TestSupport::await(std::move(load));
    idle(200);
    frames.stop();
    std::printf("  frame 0: load call %.1f ms, deleting the cards let go %.1f ms, drawing %.1f ms\n", callMs, deleteMs,
                drawMs);
    // The slowest interval: the work the window's thread did before drawing, and the drawing.
    if (const auto slowest = std::max_element(intervals.begin(), intervals.end()); slowest != intervals.end()) {
        const auto at = std::size_t(slowest - intervals.begin());
        std::printf("  slowest, frame %zu: %.1f ms, drawing %.1f ms of it; the window's thread ran %.1f ms of it\n", at,
                    *slowest, draws[at], busy[at]);
        std::printf("  the window's thread's own processor time in a frame: worst %.1f ms\n",
                    *std::max_element(busy.begin(), busy.end()));
    }
    return intervals;
}

int main(int argc, char **argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // The threaded render loop's grabWindow crashes under Xvfb; frames are rendered on this thread instead.
    if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP")) qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    TestSupport::initApp();

    // The server answers from its own thread, as a real one does from another machine: sending megabytes of
    // reply is not work of the window's thread, whose frames are measured here.
    ThreadedServer threaded;
    TestServer *server = threaded.server();
    const auto onServer = [&threaded](auto &&work) { threaded.run(std::forward<decltype(work)>(work)); };
    const QByteArray body = QByteArray::fromStdString(bench_samples::serverCatalogue(30, 100).dump());
    onServer([&] {
        server->on("GET", "ProductCategory/GetAll", ScriptedReply::text(body, 200, "application/json"));
        server->on("POST", "Takeaway/PricingOrderProduct", ScriptedReply::json(4.5));
    });
    ServiceLocator::get<AuthStateManager>()->setApiUrl(server->baseUrl());
    ServiceLocator::get<AuthStateManager>()->setToken(QStringLiteral("tok"));
    ServiceLocator::get<AppViewModel>()->setIsMobile(false);
    auto *catalogueStore = ServiceLocator::get<ProductCategoryViewModel>();
    auto *orders = ServiceLocator::get<OrderViewModel>();

    QElapsedTimer clock;
    clock.start();
    TestSupport::await(catalogueStore->getProductCategories());
    const double loadMs = msSince(clock);
    TestSupport::await(catalogueStore->getProductCategories());
    const double reloadMs = msSince(clock);
    {
        ProductCategoriesService service;
        clock.restart();
        const auto categories = TestSupport::await(service.fetchAllProductCategories(1));
        std::printf("the request and reading the reply into records alone: %.1f ms (%zu categories)\n", msSince(clock),
                    categories.size());
    }
    const std::size_t products = catalogueStore->productList() ? catalogueStore->productList()->size() : 0;

    const QStringList searches = {"σαλ", "ΜΟΥΣΑΚΑΣ", "πιάτο", "Καφές 1", "zzz"};
    std::vector<double> searchMs;
    for (int round = 0; round < 20; ++round)
        for (const auto &text : searches) {
            clock.restart();
            catalogueStore->productSearch(text);
            searchMs.push_back(msSince(clock));
        }

    orders->setOrderProducts(order(300, int(products)));
    OrderPanel panel;
    panel.componentComplete();
    std::printf("platform %s; catalogue of %zu products in %d categories, order of %zu lines\n",
                qPrintable(QGuiApplication::platformName()), products, int(catalogueStore->productCategories().size()),
                orders->orderProducts().size());
    std::printf("load (request, read, flat list, card lists): first %.1f ms, again %.1f ms; reply %lld KB\n", loadMs,
                reloadMs, (long long)(body.size() / 1024));
    std::printf("search over every product: median %.2f ms, worst %.2f ms (%zu searches)\n", percentile(searchMs, 0.5),
                *std::max_element(searchMs.begin(), searchMs.end()), searchMs.size());
    for (const char *key : {"-", "time", "plate", "tag", "status"}) {
        std::vector<double> ms;
        for (int round = 0; round < 20; ++round) {
            clock.restart();
            panel.chooseGroup(QString::fromLatin1(key));
            ms.push_back(msSince(clock));
        }
        std::printf("panel rows sorted and headed by \"%s\": median %.2f ms, worst %.2f ms\n", key,
                    percentile(ms, 0.5), *std::max_element(ms.begin(), ms.end()));
    }
    panel.chooseGroup(QStringLiteral("status"));

    // The screens: every product in the grid (a search that matches them all) beside the order panel; the
    // grid follows the search as the catalogue screens' grid does.
    catalogueStore->productSearch(QStringLiteral("πιάτο"));
    QQmlEngine engine;
    prepareEngine(engine);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport App\n"
                      "Row { width: 1280; height: 800\n"
                      "  ProductCategoryDetails { width: 940; height: 800\n"
                      "    products: ProductCategoryViewModel.isSearching ? ProductCategoryViewModel.searchResults\n"
                      "                                                   : ProductCategoryViewModel.selectedProductCategoryProducts }\n"
                      "  OrderMobileView { width: 340; height: 800 } }",
                      QUrl(QStringLiteral("qrc:/bench/Catalogue.qml")));
    QQuickWindow window;
    window.resize(1280, 800);
    clock.restart();
    auto *root = qobject_cast<QQuickItem *>(component.create());
    if (!root) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    root->setParentItem(window.contentItem());
    window.show();
    QElapsedTimer firstFrame;
    firstFrame.start();
    bool shown = false;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] {
        if (!shown) {
            shown = true;
            QTimer::singleShot(0, &app, &QGuiApplication::quit);
        }
    });
    app.exec();
    std::printf("screens created and first frame: %.1f ms\n", clock.nsecsElapsed() / 1e6);

    QQuickItem *grid = findItem(root, "productGrid");
    QQuickItem *lines = findItem(root, "orderLines");
    if (!grid || !lines) {
        std::fprintf(stderr, "grid or line list not found\n");
        return 1;
    }
    std::printf("search results: %d\n", catalogueStore->searchResultsModel()->count());
    std::printf("product grid: %d cards; order panel: %d rows\n", grid->property("count").toInt(),
                lines->property("count").toInt());
    report("scrolling the product grid, frames rendered one by one", scroll(window, grid));
    // Let the rows' price answers arrive before the second list scrolls.
    QTimer::singleShot(500, &app, &QGuiApplication::quit);
    app.exec();
    report("scrolling the order panel, frames rendered one by one", scroll(window, lines));
    int priceRequests = 0;
    onServer([&] { priceRequests = server->count(QStringLiteral("Takeaway/PricingOrderProduct")); });
    std::printf("price requests made by the rows on screen: %d\n", priceRequests);

    // Loads with the screens up: the server-shaped catalogue again, then the stress sample. A load ends the
    // search and empties its results, so each load starts from the full grid a waiter would have up.
    catalogueStore->productSearch(QStringLiteral("πιάτο"));
    report("frames while the server-shaped catalogue loads again", framesDuringLoad(window, *catalogueStore));
    catalogueStore->productSearch(QStringLiteral("πιάτο"));
    const QByteArray stress = QByteArray::fromStdString(bench_samples::stressCatalogue());
    onServer([&] { server->on("GET", "ProductCategory/GetAll", ScriptedReply::text(stress, 200, "application/json")); });
    clock.restart();
    const auto stressFrames = framesDuringLoad(window, *catalogueStore);
    std::printf("stress sample of %lld KB: load with the screens up %.1f ms (including 300 ms of frames around it)\n",
                (long long)(stress.size() / 1024), msSince(clock));
    report("frames while the stress sample loads", stressFrames);
    return 0;
}
