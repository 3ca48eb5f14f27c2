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

// Nesting below the list: +1 for an opening bracket, -1 for a closing one.
constexpr auto kStep = [] {
    std::array<std::int8_t, 256> step{};
    step['{'] = step['['] = 1;
    step['}'] = step[']'] = -1;
    return step;
}();

// A comma at the lowest nesting of its range, with the structurals either side of it: the end of the entry
// before and the start of the entry after (kNext: the first structural of the next range).
struct Comma {
    std::uint32_t before, after;
};
constexpr std::uint32_t kNext = std::numeric_limits<std::uint32_t>::max();

// What the structural pass finds in one range of the bytes. A range other than the first starts at an
// opening brace and its nesting is counted from there: which of its commas are the list's own is known only
// once the ranges before it are counted.
struct Range {
    std::size_t from = 0, to = 0;
    bool read = false;
    std::uint32_t first = 0;     // the first entry's first structural (first range)
    std::uint32_t last = 0;      // the last entry's last structural, before the closing bracket (last range)
    bool closed = false;         // the last range ends with a closing bracket
    int change = 0, lowest = 0;  // nesting at the range's end and the lowest reached, from 0 at its start
    std::vector<Comma> commas;   // the commas at `lowest`
};

using Stage = std::unique_ptr<simdjson::internal::dom_parser_implementation>;

// The pass over ranges: each thread keeps its buffer of positions for the next reply, as long as it is small
// (ranges are about 48 KB, see listPartsFor, and a buffer holds four bytes per byte of its range).
constexpr std::size_t kKeptFor = 256 * 1024;

Range between(std::size_t from, std::size_t to) {
    Range range;
    range.from = from;
    range.to = to;
    return range;
}

// The structural pass over one range: its UTF-8 checked, its structurals found, its nesting walked.
void passOver(std::string_view bytes, Range &range, bool isFirst, bool isLast, Stage &stage) {
    const std::size_t length = range.to - range.from;
    if (!stage || stage->capacity() < length) {
        stage.reset();
        if (simdjson::get_active_implementation()->create_dom_parser_implementation(length, 2, stage) !=
            simdjson::SUCCESS)
            return;
        preferLargePages(stage->structural_indexes.get(), length * sizeof(std::uint32_t));
    }
    const auto *buf = reinterpret_cast<const std::uint8_t *>(bytes.data() + range.from);
    if (stage->stage1(buf, length, simdjson::stage1_mode::regular) != simdjson::SUCCESS)
        return;
    const std::uint32_t count = stage->n_structural_indexes;
    const std::uint32_t *at = stage->structural_indexes.get();
    const auto offset = std::uint32_t(range.from);
    std::uint32_t k = 0, end = count;
    if (isFirst) {
        if (count < 2 || buf[at[0]] != '[')
            return;
        range.first = offset + at[1];
        k = 1;
    } else if (count == 0 || at[0] != 0 || buf[0] != '{') {
        return;
    }
    if (isLast) {
        // The list's closing bracket must be the reply's last structural (bytes after it are refused).
        if (end <= k || buf[at[end - 1]] != ']')
            return;
        range.closed = true;
        --end;
        range.last = end > k ? offset + at[end - 1] : kNext;
    }
    int depth = 0, lowest = 0;
    for (; k < end; ++k) {
        const std::uint8_t c = buf[at[k]];
        depth += kStep[c];
        if (depth < lowest) {
            lowest = depth;
            range.commas.clear();
        }
        // A comma has a structural before it: a range starts with the list's bracket or an entry's brace.
        if (c == ',' && depth == lowest)
            range.commas.push_back({offset + at[k - 1], k + 1 < count ? offset + at[k + 1] : kNext});
    }
    range.change = depth;
    range.lowest = lowest;
    range.read = true;
}

// The entries from the ranges' commas; std::nullopt where the ranges do not add up to one list.
std::optional<std::vector<std::string_view>> entriesOf(std::string_view bytes, const std::vector<Range> &ranges) {
    std::vector<Comma> commas;
    int depth = 0; // nesting below the list at the start of each range
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        const Range &range = ranges[i];
        if (!range.read || depth + range.lowest < 0)
            return std::nullopt;
        if (depth + range.lowest == 0)
            for (Comma comma : range.commas) {
                if (comma.after == kNext)
                    comma.after = i + 1 < ranges.size() ? std::uint32_t(ranges[i + 1].from) : kNext;
                commas.push_back(comma);
            }
        depth += range.change;
    }
    if (depth != 0 || !ranges.back().closed)
        return std::nullopt;
    const std::uint32_t first = ranges.front().first, last = ranges.back().last;
    std::vector<std::string_view> entries;
    if (last == kNext || last < first) // "[]": the bracket right after the opening one
        return commas.empty() && bytes[first] == ']' ? std::optional(entries) : std::nullopt;
    entries.reserve(commas.size() + 1);
    std::uint32_t start = first;
    const auto add = [&](std::uint32_t end) {
        // end: the entry's last structural; an entry is an object (its closing brace is one byte).
        if (start == kNext || end == kNext || end < start || bytes[start] != '{')
            return false;
        entries.emplace_back(bytes.data() + start, end + 1 - start);
        return true;
    };
    for (const Comma &comma : commas) {
        if (!add(comma.before))
            return std::nullopt;
        start = comma.after;
    }
    if (!add(last))
        return std::nullopt;
    return entries;
}

// Where the bytes are cut into ranges: at the opening brace of a "},{", the first one from each equal share
// of the bytes on. Such a brace is almost always outside a text; where it is not, the pass over that range
// finds an unclosed text or a nesting that does not add up, and the bytes are passed over whole instead.
std::vector<Range> cutInto(std::string_view bytes, int parts) {
    std::vector<Range> ranges;
    std::size_t from = 0;
    for (int i = 1; i < parts; ++i) {
        const std::size_t share = bytes.size() / std::size_t(parts) * std::size_t(i);
        const std::size_t found = bytes.find("},{", std::max(share, from + 1));
        if (found == std::string_view::npos)
            break;
        ranges.push_back(between(from, found + 2));
        from = found + 2;
    }
    ranges.push_back(between(from, bytes.size()));
    return ranges;
}

} // namespace

std::optional<std::vector<std::string_view>> listEntries(std::string_view bytes, int parts) {
    // simdjson's structural pass alone (no tape): it checks the UTF-8 of every byte and finds every
    // structural character outside the texts, each bracket, comma, colon, text and scalar start. A walk over
    // those finds the list's own commas. Its parser implementation is reached through the library's
    // benchmarking member: the public parse builds the whole document, which is what the parts avoid.
    if (bytes.empty() || bytes.size() >= std::numeric_limits<std::uint32_t>::max())
        return std::nullopt;
    if (parts > 1) {
        std::vector<Range> ranges = cutInto(bytes, parts);
        if (ranges.size() > 1) {
            std::atomic<std::size_t> next{0};
            workers::run(int(ranges.size()), [&] {
                thread_local Stage kept;
                for (std::size_t i; (i = next++) < ranges.size();)
                    passOver(bytes, ranges[i], i == 0, i + 1 == ranges.size(), kept);
                if (kept && kept->capacity() > kKeptFor)
                    kept.reset();
            });
            if (auto entries = entriesOf(bytes, ranges))
                return entries;
        }
    }
    std::vector<Range> whole{between(0, bytes.size())};
    Stage stage;
    passOver(bytes, whole.front(), true, true, stage);
    return entriesOf(bytes, whole);
}

} // namespace Json
