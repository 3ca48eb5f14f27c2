#include "json_fast.h"

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace Json {

namespace {

// Asks the kernel for 2 MB pages over the part of a large buffer not yet touched: the structural pass of a
// 17 MB reply writes 14 MB of positions, and faulting those in 4 KB pages cost more than the pass itself.
void preferLargePages(void *start, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t kLarge = std::uintptr_t(2) << 20;
    const auto from = (reinterpret_cast<std::uintptr_t>(start) + kLarge - 1) & ~(kLarge - 1);
    const auto to = (reinterpret_cast<std::uintptr_t>(start) + bytes) & ~(kLarge - 1);
    if (to > from)
        madvise(reinterpret_cast<void *>(from), to - from, MADV_HUGEPAGE);
#else
    Q_UNUSED(start);
    Q_UNUSED(bytes);
#endif
}

} // namespace

std::optional<std::vector<std::string_view>> listEntries(std::string_view bytes) {
    // simdjson's structural pass alone (no tape): it checks the UTF-8 of every byte and finds every
    // structural character outside the texts, each bracket, comma, colon, text and scalar start. A walk over
    // those finds the list's own commas. Its parser implementation is reached through the library's
    // benchmarking member: the public parse builds the whole document, which is what the parts avoid.
    if (bytes.empty())
        return std::nullopt;
    std::unique_ptr<simdjson::internal::dom_parser_implementation> stage;
    if (simdjson::get_active_implementation()->create_dom_parser_implementation(bytes.size(), 2, stage) !=
        simdjson::SUCCESS)
        return std::nullopt;
    preferLargePages(stage->structural_indexes.get(), bytes.size() * sizeof(std::uint32_t));
    const auto *buf = reinterpret_cast<const std::uint8_t *>(bytes.data());
    if (stage->stage1(buf, bytes.size(), simdjson::stage1_mode::regular) != simdjson::SUCCESS)
        return std::nullopt;
    const std::uint32_t count = stage->n_structural_indexes;
    const std::uint32_t *at = stage->structural_indexes.get();
    if (count < 2 || buf[at[0]] != '[')
        return std::nullopt;

    std::vector<std::string_view> entries;
    // Nesting below the list: +1 for an opening bracket, -1 for a closing one.
    static constexpr auto kStep = [] {
        std::array<std::int8_t, 256> step{};
        step['{'] = step['['] = 1;
        step['}'] = step[']'] = -1;
        return step;
    }();
    int depth = 0;
    std::uint32_t first = 1; // the entry's first structural
    const auto close = [&](std::uint32_t last) { // the entry ends with the structural before `last`
        if (last == first || buf[at[first]] != '{')
            return false;
        entries.emplace_back(bytes.data() + at[first], at[last - 1] + 1 - at[first]);
        first = last + 1;
        return true;
    };
    for (std::uint32_t k = 1; k < count; ++k) {
        const std::uint8_t c = buf[at[k]];
        depth += kStep[c];
        if (depth > 0 || (depth == 0 && c != ','))
            continue;
        if (depth < 0) {
            // The list's own closing bracket: the last structural of the reply ("[]" has no entry).
            if (c != ']' || k != count - 1 || (k > first && !close(k)) || (k == first && !entries.empty()))
                return std::nullopt;
            return entries;
        }
        if (!close(k)) // a comma of the list itself
            return std::nullopt;
    }
    return std::nullopt;
}

} // namespace Json
