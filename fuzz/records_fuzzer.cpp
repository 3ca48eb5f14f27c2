// Feeds arbitrary bytes through the reply parser and every record's reader; whatever a record reads it must
// also write as valid JSON text, and the fast readers must give exactly the same. Any crash, sanitizer report,
// escaping exception or difference between the two readers is a finding.
#include <cstddef>
#include <cstdint>

#include "json_fast.h"
#include "product_category_model.h"
#include "record_registry.h"
#include "table_model.h"

namespace {

void readAsEveryRecord(const nlohmann::json &value) {
    for (const RecordRegistry::Reader &reader : RecordRegistry::readers()) {
        if (auto written = reader.readAndWrite(value)) {
            const std::string text = written->dump(); // throws on text that is not UTF-8
            if (nlohmann::ordered_json::parse(text, nullptr, false).is_discarded())
                __builtin_trap();
        }
    }
}

// What every record writes after reading the value, and after reading each entry when it is a list.
template <class Value>
std::vector<std::string> writtenByEveryRecord(const Value &value) {
    std::vector<std::string> out;
    auto readOne = [&](const auto &v) {
        for (const RecordRegistry::Reader &reader : RecordRegistry::readers()) {
            std::optional<nlohmann::ordered_json> written;
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, Json::FastValue>)
                written = reader.readAndWriteFast(v);
            else
                written = reader.readAndWrite(v);
            out.push_back(written ? written->dump() : std::string("-"));
        }
    };
    readOne(value);
    try {
        for (const auto &entry : Json::asArray(value))
            readOne(entry);
    } catch (const JsonFormatError &) {
    }
    return out;
}

// A list read in parts on several threads gives what the whole reading gives.
template <class T>
void samePartsAsWhole(std::string_view bytes) {
    const auto dump = [](const std::optional<std::vector<T>> &list) {
        std::string out = list ? "" : "-";
        if (list)
            for (const auto &record : *list)
                out += record.toJson().dump() + "\n";
        return out;
    };
    const auto whole = Json::readJson(bytes, Json::ListReader<T>{});
    // The structural pass over the whole, and over ranges cut at braces that may lie inside texts.
    for (const int ranges : {1, 2 + int(bytes.size() % 7)})
        if (dump(whole) != dump(Json::readReplyList<T>(bytes, 0, 0, kMaxJsonDepth, ranges)))
            __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const auto value = parseJson(bytes);
    const auto fast = Json::readJson(bytes, [](const auto &root) -> std::optional<std::vector<std::string>> {
        return writtenByEveryRecord(root);
    });
    if (bool(value) != bool(fast))
        __builtin_trap();
    samePartsAsWhole<ProductCategoryModel>(bytes);
    samePartsAsWhole<TableCategoryModel>(bytes);
    if (!value)
        return 0;
    readAsEveryRecord(*value);
    // List replies: every entry is read as a record as well.
    if (value->is_array())
        for (const auto &entry : *value)
            readAsEveryRecord(entry);
    if (writtenByEveryRecord(*value) != *fast)
        __builtin_trap();
    return 0;
}
