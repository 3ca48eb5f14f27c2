// Answers every list request of the stores with a reply of 30 MB from a local server on its own thread, and
// prints for each how long the load took to end and how much processor time the window's thread spent on it
// (the rest ran on the reply reader's thread). Two shapes of reply: small values no record is made of, and
// entries that each read as a record but are left out or fail the list. Run it several times: figures vary.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <cstdio>
#include <ctime>
#include <functional>

#include "app_viewmodel.h"
#include "auth_state_manager.h"
#include "order_settings_viewmodel.h"
#include "order_viewmodel.h"
#include "product_category_viewmodel.h"
#include "receipts_viewmodel.h"
#include "shift_tools.h"
#include "table_category_viewmodel.h"
#include "test_server.h"
#include "test_support.h"

#include "../common/threaded_server.h"

namespace {
double threadMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

QByteArray listOf(const QByteArray &entry) {
    QByteArray body = "[";
    body.reserve(30 * 1024 * 1024 + 64);
    while (body.size() < 30 * 1024 * 1024) body += entry + ',';
    return body + entry + ']';
}

struct Request {
    const char *name;
    const char *method;
    const char *path; // a prefix for the requests by text
    std::function<void()> run; // waits until the store's load has ended
};
} // namespace

int main(int argc, char **argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QCoreApplication app(argc, argv);
    TestSupport::initApp();

    ThreadedServer threaded;
    TestServer *server = threaded.server();
    ServiceLocator::get<AuthStateManager>()->setApiUrl(server->baseUrl());
    ServiceLocator::get<AuthStateManager>()->setToken(QStringLiteral("tok"));
    auto *receipts = ServiceLocator::get<ReceiptsViewModel>();
    receipts->setSelectedDay(QStringLiteral("2025-03-07"));

    const std::vector<Request> requests = {
        {"held orders", "GET", "Takeaway/GetAllOnHoldTakeAwayOrders",
         [] { TestSupport::await(ServiceLocator::get<OrderViewModel>()->getOnHoldTakeAwayOrders()); }},
        {"receipts", "POST", "Payment/GetPastReceipts", [receipts] { TestSupport::await(receipts->getReceipts(false)); }},
        {"customer search", "GET", "Customer/GetByText/",
         [] { TestSupport::await(ServiceLocator::get<OrderSettingsViewModel>()->getCustomer(QStringLiteral("Pap"))); }},
        {"revenue by user", "POST", "FiscalReport/RevenueByUser",
         [] {
             RevenueByUserState state;
             TestSupport::await(state.getRevenueData(QDateTime::currentDateTime()));
         }},
        {"table plan", "GET", "TableCategory/GetAll",
         [] { TestSupport::await(ServiceLocator::get<TableCategoryViewModel>()->getTableCategories()); }},
        {"catalogue", "GET", "ProductCategory/GetAll",
         [] { TestSupport::await(ServiceLocator::get<ProductCategoryViewModel>()->getProductCategories()); }},
    };
    const std::vector<std::pair<const char *, QByteArray>> shapes = {
        {"small values", listOf("0")},
        {"entries of nulls", listOf(R"({"Id":null,"TotalPrice":null,"Firstname":null,"DTStamp":null})")},
    };

    std::printf("%-18s %-17s %10s %14s\n", "request", "reply", "ended (ms)", "window thread");
    for (const auto &[shape, body] : shapes)
        for (const auto &request : requests) {
            const QByteArray &payload = body;
            threaded.run([&] {
                server->clearRoutes();
                server->onPrefix(QString::fromLatin1(request.method), QString::fromLatin1(request.path),
                                 [&payload](const RecordedRequest &) {
                                     return ScriptedReply::text(payload, 200, "application/json");
                                 });
            });
            QElapsedTimer clock;
            clock.start();
            const double busy = threadMs();
            request.run();
            std::printf("%-18s %-17s %10lld %11.1f ms\n", request.name, shape, qint64(clock.elapsed()), threadMs() - busy);
        }

    return 0;
}
