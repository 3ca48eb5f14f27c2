// Feeds arbitrary bytes through the reply parser and every record's reader; whatever a record reads it must
// also write as valid JSON text. Any crash, sanitizer report or escaping exception is a finding.
#include <cstddef>
#include <cstdint>

#include "record_registry.h"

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const auto value = parseJson(std::string_view(reinterpret_cast<const char *>(data), size));
    if (!value)
        return 0;
    readAsEveryRecord(*value);
    // List replies: every entry is read as a record as well.
    if (value->is_array())
        for (const auto &entry : *value)
            readAsEveryRecord(entry);
    return 0;
}
