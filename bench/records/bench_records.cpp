// How fast the records read and write the largest replies: two catalogues of 3,000 products (a stress sample
// and one shaped like the server's), a table plan of 500 tables and an order of 300 lines, and what the
// loaded catalogue holds in memory. Each figure is shown per megabyte of
// JSON ("s/MB") next to a bare nlohmann parse of the same bytes. Run: build/bench/records/bench_records
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <malloc.h>
#include <string>

#include "../common/catalogue_samples.h"
#include "catalogue_rules.h"
#include "json_fast.h"
#include "reply_reader.h"
#include "order_model.h"
#include "product_categories_service.h"
#include "product_category_model.h"
#include "table_model.h"

using nlohmann::ordered_json;

namespace {

using bench_samples::texts;

ordered_json line(int n) {
    const std::string id = "line-" + std::to_string(n);
    ordered_json modifiers = ordered_json::array();
    for (int m = 0; m < 2; ++m)
        modifiers.push_back({{"ModifierId", id + "-m" + std::to_string(m)},
                             {"Quantity", 1},
                             {"ModifierText", texts("extra")},
                             {"QualifierText", ordered_json::array()},
                             {"NetPrice", 0.4},
                             {"MainPrice", 0.5},
                             {"FinalPrice", 0.5},
                             {"TotalPrice", 0.5},
                             {"TotalDiscountAmount", 0},
                             {"TotalVat", {{"Percentage", "24%"}, {"TotalVatAmount", 0.1}}},
                             {"QualifierId", ""},
                             {"QualifierPriceFactor", 1}});
    return {{"Id", id},
            {"ProductSizeId", "size-1"},
            {"ProductId", "prod-" + std::to_string(n % 3000)},
            {"PriceListId", "pl-1"},
            {"CartId", "0b7e4f3a-6c2d-4e1f-9a8b-" + std::to_string(100000000000 + n)},
            {"TempCartId", nullptr},
            {"OrderProductStatus", n % 2 ? 3 : 5},
            {"Quantity", 1 + n % 3},
            {"Weight", nullptr},
            {"OrderTypeId", "ot-1"},
            {"OrderTypeName", texts("here")},
            {"Comments", n % 5 ? "" : "no ice"},
            {"DTInitial", "2025-03-05T20:15:00.123"},
            {"TagText", ""},
            {"TotalProductsPrice", 7},
            {"FinalProductPriceBeforeDiscount", 3.5},
            {"TotalProductsPriceBeforeDiscount", 7.0},
            {"FinalProductPrice", 3.5},
            {"FinalModifiersPrice", 1},
            {"MainProductPrice", 2.5},
            {"MainModifiersPrice", 1.0},
            {"TotalOrderDiscountPercentage", "0%"},
            {"TotalOrderDiscountAmount", 0},
            {"IndividualDiscountPercentage", "0%"},
            {"IndividualDiscountAmount", 0},
            {"TotalProductVat", {{"Percentage", "13%"}, {"TotalVatAmount", 0.81}}},
            {"TotalModifiersVat", ordered_json::array({{{"Percentage", "24%"}, {"TotalVatAmount", 0.2}}})},
            {"DineInOrderProductData", {{"PlateOrder", n % 4}}},
            {"OrderProductModifiers", modifiers},
            {"tmpPrice", 7.0}};
}

ordered_json order(int lines) {
    ordered_json products = ordered_json::array();
    for (int n = 0; n < lines; ++n)
        products.push_back(line(n));
    return {{"Id", "order-1"}, {"Offline", false}, {"OrderOrigin", 2}, {"OrderStatus", 1}, {"Language", 2},
            {"DTInitial", "2025-03-05T20:15:00"}, {"DTStamp", "2025-03-05T21:40:00"}, {"MachineId", "m-1"},
            {"User", {{"Id", "u-1"}}}, {"Comments", ""}, {"PaymentType", 1}, {"TotalPrice", 2100},
            {"TotalPriceBeforeDiscounts", 2100.0}, {"NetPrice", 1800.5}, {"CalculatedPrice", 2100},
            {"RemainingPrice", 1000.5}, {"PaidAmount", 1099.5},
            {"VatCategories", ordered_json::array({{{"Percentage", "13%"}, {"TotalVatAmount", 240.3}}})},
            {"TotalDiscountAmount", 0}, {"TotalDiscountPercentage", "0%"}, {"DiscountPercentage", "0.0"},
            {"HasTotalOrderDiscount", false}, {"IsPercentageDiscount", false},
            {"DineInData", {{"TableId", "table-1"}, {"NumberOfPersons", 12}, {"PlateOrderNumber", 1}}},
            {"OrderProducts", products},
            {"PaymentTypeHistories", ordered_json::array({{{"PaymentTypeId", "pt-1"}, {"PaymentV3Id", 1},
                                                           {"PaymentTypeText", "Cash"}, {"Amount", 1099.5},
                                                           {"TipAmount", 0}, {"DTStamp", "2025-03-05T21:00:00"},
                                                           {"IsCancelled", false}, {"IsPartialPayment", true}}})}};
}

std::string tablePlan() {
    ordered_json categories = ordered_json::array();
    int table = 0;
    for (int c = 0; c < 10; ++c) {
        const std::string cid = "area-" + std::to_string(c);
        ordered_json tables = ordered_json::array();
        for (int t = 0; t < 50; ++t, ++table) {
            ordered_json entry = {{"Id", "table-" + std::to_string(table)},
                                  {"TableCategoryId", cid},
                                  {"TableCategoryName", "Area " + std::to_string(c)},
                                  {"TableStatus", table % 3 ? 1 : 2},
                                  {"Color", "#51CF67"},
                                  {"SortOrder", t},
                                  {"Text", texts("T" + std::to_string(table))},
                                  {"TagTexts", ordered_json::array({"vip", "window"})},
                                  {"DTStampOrderCreated", "2025-03-05T20:15:00"},
                                  {"DTStampOrderUpdated", "2025-03-05T21:40:00.1234567"},
                                  {"TableOrderTypeId", "ot-1"},
                                  {"NumberOfPersons", 4},
                                  {"OrderTypeIds", ordered_json::array({"ot-1", "ot-2"})},
                                  {"TempText", nullptr},
                                  {"OnGoingOrderTotal", 42.5}};
            if (table % 3 == 0) // occupied tables carry a small order
                entry["DineInOrder"] = order(3);
            tables.push_back(entry);
        }
        categories.push_back({{"Id", cid}, {"Text", texts(cid)}, {"Tables", tables}, {"Color", "#1383F1"},
                              {"SortOrder", c}});
    }
    return categories.dump();
}

const std::string &bytesOf(int which) {
    static const std::string data[] = {bench_samples::stressCatalogue(), tablePlan(), order(300).dump(),
                                       bench_samples::serverCatalogue(30, 100).dump()};
    return data[which];
}

void perMegabyte(benchmark::State &state, std::size_t bytes) {
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes));
    state.counters["s/MB"] = benchmark::Counter(double(bytes) / 1e6, benchmark::Counter::kIsIterationInvariantRate |
                                                                          benchmark::Counter::kInvert);
    state.counters["MB"] = double(bytes) / 1e6;
}

template <class T>
std::vector<T> readList(const nlohmann::json &array) {
    std::vector<T> list;
    list.reserve(array.size());
    for (const auto &entry : array)
        list.push_back(*T::fromJson(entry));
    return list;
}

template <class T>
std::string writeList(const std::vector<T> &list) {
    ordered_json array = ordered_json::array();
    for (const auto &entry : list)
        array.push_back(entry.toJson());
    return array.dump();
}

bool isCatalogue(int which) { return which == 0 || which == 3; }

void BM_BareParse(benchmark::State &state) {
    const std::string &bytes = bytesOf(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(bytes));
    perMegabyte(state, bytes.size());
}

// The whole reading of a reply through nlohmann: parse (with the nesting check) and every record's fromJson.
void BM_Read(benchmark::State &state) {
    const int which = int(state.range(0));
    const std::string &bytes = bytesOf(which);
    for (auto _ : state) {
        const auto value = parseJson(bytes);
        if (isCatalogue(which))
            benchmark::DoNotOptimize(readList<ProductCategoryModel>(*value));
        else if (which == 1)
            benchmark::DoNotOptimize(readList<TableCategoryModel>(*value));
        else
            benchmark::DoNotOptimize(OrderModel::fromJson(*value));
    }
    perMegabyte(state, bytes.size());
}

// simdjson's bare parse of the same bytes, the parser's buffers kept from one parse to the next: the floor for
// the fast readers.
void BM_BareParseFast(benchmark::State &state) {
    const std::string &bytes = bytesOf(int(state.range(0)));
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element root;
        if (parser.parse(bytes.data(), bytes.size()).get(root) != simdjson::SUCCESS)
            state.SkipWithError("not JSON");
        benchmark::DoNotOptimize(root);
    }
    perMegabyte(state, bytes.size());
}

// The same with a fresh parser each time, as each reply gets.
void BM_BareParseFastFresh(benchmark::State &state) {
    const std::string &bytes = bytesOf(int(state.range(0)));
    for (auto _ : state) {
        simdjson::dom::parser parser;
        simdjson::dom::element root;
        if (parser.parse(bytes.data(), bytes.size()).get(root) != simdjson::SUCCESS)
            state.SkipWithError("not JSON");
        benchmark::DoNotOptimize(root);
    }
    perMegabyte(state, bytes.size());
}

// The same reading through the fast readers, on the calling thread.
void BM_ReadFast(benchmark::State &state) {
    const int which = int(state.range(0));
    const std::string &bytes = bytesOf(which);
    for (auto _ : state) {
        if (isCatalogue(which))
            benchmark::DoNotOptimize(Json::readReplyList<ProductCategoryModel>(bytes));
        else if (which == 1)
            benchmark::DoNotOptimize(Json::readReplyList<TableCategoryModel>(bytes));
        else
            benchmark::DoNotOptimize(Json::readReplyRecord<OrderModel>(bytes));
    }
    perMegabyte(state, bytes.size());
}

// What the catalogue store does with a reply: the records, the flat product list, its search keys and index
// made on the reader thread and handed back to this one, as the store gets them. Freeing them is left to a
// worker as the store does.
using StoreHolds = ProductCategoriesService::Catalogue;
// Where the store's read spends its time: until the records are back, and what this thread does after.
struct Phases {
    double records = 0, index = 0;
    int reads = 0;
};
Phases phases;

StoreHolds storeRead(const QByteArray &bytes) {
    QElapsedTimer clock;
    clock.start();
    ClientResponseModel response;
    response.data = HttpReply{.status = 200, .headers = {}, .body = {}, .rawBody = bytes, .declaredJson = true};
    auto read = QCoro::waitFor(ProductCategoriesService::readCatalogue(std::move(response)));
    const qint64 back = clock.nsecsElapsed();
    StoreHolds held = std::move(*read);
    phases.records += double(back) / 1e6;
    phases.index += double(clock.nsecsElapsed() - back) / 1e6;
    ++phases.reads;
    return held;
}

void BM_StoreRead(benchmark::State &state) {
    const int which = int(state.range(0));
    const QByteArray bytes = QByteArray::fromStdString(bytesOf(which));
    phases = {};
    for (auto _ : state) {
        auto held = storeRead(bytes);
        benchmark::DoNotOptimize(held);
        state.PauseTiming();
        { StoreHolds gone = std::move(held); }
        state.ResumeTiming();
    }
    perMegabyte(state, std::size_t(bytes.size()));
    state.counters["read ms"] = phases.records / std::max(1, phases.reads);
    state.counters["after ms"] = phases.index / std::max(1, phases.reads);
}

// The two side by side, taken in turn within each iteration, so that a machine slowing down or speeding up
// between two benchmarks does not skew their ratio: "read/bare" is the store's read over the bare parse of
// the same bytes.
void BM_StoreReadBesideBare(benchmark::State &state) {
    const int which = int(state.range(0));
    const QByteArray bytes = QByteArray::fromStdString(bytesOf(which));
    simdjson::dom::parser parser;
    double bare = 0, read = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QElapsedTimer clock;
        // Parsed twice, the second one timed: the floor is the parse with its buffers and the bytes at hand.
        for (int pass = 0; pass < 2; ++pass) {
            clock.start();
            simdjson::dom::element root;
            if (parser.parse(bytes.constData(), std::size_t(bytes.size())).get(root) != simdjson::SUCCESS)
                state.SkipWithError("not JSON");
            benchmark::DoNotOptimize(root);
        }
        bare += double(clock.nsecsElapsed()) / 1e6;
        state.ResumeTiming();
        clock.restart();
        auto held = storeRead(bytes);
        read += double(clock.nsecsElapsed()) / 1e6;
        benchmark::DoNotOptimize(held);
        state.PauseTiming();
        { StoreHolds gone = std::move(held); }
        state.ResumeTiming();
    }
    const double n = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["bare ms"] = bare / n;
    state.counters["read ms"] = read / n;
    state.counters["read/bare"] = read / std::max(bare, 1e-9);
}

// The memory the loaded catalogue holds (records, flat list, search keys) against the reply's size.
void BM_StoreHeld(benchmark::State &state) {
    const int which = int(state.range(0));
    const QByteArray bytes = QByteArray::fromStdString(bytesOf(which));
    double held = 0;
    for (auto _ : state) {
        malloc_trim(0);
        const auto before = mallinfo2().uordblks;
        auto holds = storeRead(bytes);
        held = double(mallinfo2().uordblks - before);
        benchmark::DoNotOptimize(holds);
    }
    state.counters["held MB"] = held / 1e6;
    state.counters["held/reply"] = held / double(bytes.size());
    state.counters["MB"] = double(bytes.size()) / 1e6;
}

// toJson of every record and the text sent.
void BM_Write(benchmark::State &state) {
    const int which = int(state.range(0));
    const std::string &bytes = bytesOf(which);
    const auto value = *parseJson(bytes);
    const auto products = isCatalogue(which) ? readList<ProductCategoryModel>(value) : std::vector<ProductCategoryModel>();
    const auto tables = which == 1 ? readList<TableCategoryModel>(value) : std::vector<TableCategoryModel>();
    const auto theOrder = which == 2 ? OrderModel::fromJson(value) : std::nullopt;
    std::size_t written = 0;
    for (auto _ : state) {
        std::string text = isCatalogue(which) ? writeList(products) : which == 1 ? writeList(tables) : theOrder->toJson().dump();
        written = text.size();
        benchmark::DoNotOptimize(text);
    }
    perMegabyte(state, written);
}

void datasets(benchmark::internal::Benchmark *b) {
    b->ArgName("data")->Arg(0)->Arg(3)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
}

void catalogues(benchmark::internal::Benchmark *b) {
    b->ArgName("data")->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond);
}

} // namespace

// data: 0 stress catalogue of 3,000 products (17 MB), 3 catalogue of 3,000 products shaped like the server's
// (2.5 MB), 1 table plan of 500 tables, 2 order of 300 lines. Read side by side: BareParseFast is the floor
// the store's read (StoreRead) is held against.
BENCHMARK(BM_BareParse)->Apply(datasets);
BENCHMARK(BM_BareParseFast)->Apply(datasets);
BENCHMARK(BM_BareParseFastFresh)->Apply(datasets);
BENCHMARK(BM_Read)->Apply(datasets);
BENCHMARK(BM_ReadFast)->Apply(datasets);
BENCHMARK(BM_StoreRead)->Apply(catalogues);
BENCHMARK(BM_StoreReadBesideBare)->Apply(catalogues);
BENCHMARK(BM_StoreHeld)->Apply(catalogues)->Iterations(1);
BENCHMARK(BM_Write)->Apply(datasets);

int main(int argc, char **argv) {
    // The store's read hands its records back through the event loop.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
