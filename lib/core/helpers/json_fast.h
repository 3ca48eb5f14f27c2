#pragma once
// Reading replies straight into records with simdjson: the parser fills one flat buffer of the document (no
// tree of values to build and free), and each record's fill function reads its fields from it through the
// same helpers as over nlohmann (json_helpers.h). Results are identical to the nlohmann readers:
// - bytes simdjson refuses but nlohmann reads (a byte order mark, an integer past 64 bits) are read again
//   through nlohmann, so the reference parser decides what a reply holds;
// - of a key written twice the last one counts, as with nlohmann;
// - the depth limit and the refusal of invalid UTF-8 are the same.

#include <simdjson.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <type_traits>
#include <vector>

#include "json_helpers.h"
#include "workers.h"

namespace Json {

// Between the parser's element and the records' FastValue: the same bits.
struct FastAccess {
    static_assert(sizeof(simdjson::dom::element) == sizeof(FastValue::bits_));
    static_assert(std::is_trivially_copyable_v<simdjson::dom::element>);
    static FastValue wrap(const simdjson::dom::element &element) {
        FastValue value;
        std::memcpy(value.bits_, &element, sizeof value.bits_);
        return value;
    }
    static simdjson::dom::element unwrap(const FastValue &value) {
        simdjson::dom::element element;
        std::memcpy(&element, value.bits_, sizeof value.bits_);
        return element;
    }
};

inline bool isObject(const FastValue &value) { return FastAccess::unwrap(value).is_object(); }
inline bool isObject(const nlohmann::json &value) { return value.is_object(); }

// Inline: every record reads its object through these two, once per object and once per key.
inline FastObject::FastObject(const FastValue &value) {
    simdjson::dom::object object;
    if (FastAccess::unwrap(value).get(object) != simdjson::SUCCESS)
        throw JsonFormatError();
    for (const auto member : object) {
        const Entry entry{member.key, FastAccess::wrap(member.value)};
        if (count_ < kInline)
            std::memcpy(static_cast<void *>(inline_ + count_), &entry, sizeof entry);
        else
            more_.push_back(entry);
        ++count_;
    }
}

inline const FastValue *FastObject::find(std::string_view key) const {
    for (std::size_t i = count_; i-- > kInline;)
        if (more_[i - kInline].key == key)
            return &more_[i - kInline].value;
    for (std::size_t i = std::min(count_, kInline); i-- > 0;)
        if (inlineEntry(i).key == key)
            return &inlineEntry(i).value;
    return nullptr;
}

// The body of every fromJson over the fast parser.
template <class T, class Fill>
std::optional<T> readObject(const FastValue &value, Fill &&fill) noexcept {
    try {
        const FastObject object(value);
        T record;
        fill(record, object);
        return record;
    } catch (const JsonFormatError &) {
        return std::nullopt;
    } catch (const std::bad_alloc &) {
        return std::nullopt;
    }
}

// Parses bytes and hands their root value to read, as a FastValue or, for bytes only nlohmann accepts, as a
// nlohmann::json; read is a generic callable returning a std::optional. std::nullopt for bytes that are not
// JSON or nest deeper than maxDepth.
template <class Read>
auto readJson(std::string_view bytes, Read &&read, int maxDepth = kMaxJsonDepth)
    -> decltype(read(std::declval<const nlohmann::json &>())) {
    const SharedTexts shared;
    const ReadBudget budget(bytes.size());
    {
        // The parser's own depth limit spares a pass over the bytes: what it reads within maxDepth nests no
        // deeper than maxDepth (it counts an object one level deeper than the nesting does), and whatever
        // it refuses is decided below by the nesting count and nlohmann.
        simdjson::dom::parser parser;
        simdjson::dom::element root;
        if (maxDepth > 0 && parser.allocate(bytes.size(), std::size_t(maxDepth)) == simdjson::SUCCESS &&
            parser.parse(bytes.data(), bytes.size()).get(root) == simdjson::SUCCESS)
            return read(FastAccess::wrap(root));
    }
    const auto value = parseJson(bytes, maxDepth);
    if (!value)
        return std::nullopt;
    return read(*value);
}

// A reply holding one record.
template <class T>
std::optional<T> readReplyRecord(std::string_view bytes) {
    return readJson(bytes, [](const auto &root) { return T::fromJson(root); });
}

// Reads a root value as a list of records: std::nullopt unless it is a list and every entry reads.
template <class T>
struct ListReader {
    template <class Value>
    std::optional<std::vector<T>> operator()(const Value &root) const {
        try {
            const auto &entries = asArray(root);
            std::vector<T> list;
            reserveEntries(list, entries.size());
            for (const auto &entry : entries) {
                auto record = T::fromJson(entry);
                if (!record)
                    return std::nullopt;
                list.push_back(std::move(*record));
            }
            return list;
        } catch (const JsonFormatError &) {
            return std::nullopt;
        }
    }
};

// Reads a root value as a list whose entries stand alone: an entry that does not read, or whose record keep
// refuses (one the screens cannot use), is left out. std::nullopt unless it is a list, and for a list of which
// no entry reads: that is a reply of another kind, not a list with nothing in it.
template <class T, class Keep>
struct EntriesReader {
    Keep keep;
    template <class Value>
    std::optional<std::vector<T>> operator()(const Value &root) const {
        try {
            const auto &entries = asArray(root);
            std::vector<T> list;
            reserveEntries(list, entries.size());
            bool anyRead = false;
            for (const auto &entry : entries)
                // Entries that are no object are passed over before a record is tried: a list of millions of
                // small values must not cost a failed reading each.
                if (!isObject(entry)) {
                    continue;
                } else if (auto record = T::fromJson(entry)) {
                    anyRead = true;
                    if (keep(*record))
                        list.push_back(std::move(*record));
                }
            if (!anyRead && entries.size() > 0)
                return std::nullopt;
            return list;
        } catch (const JsonFormatError &) {
            return std::nullopt;
        }
    }
};

// A large list reply is read in parts on several threads: its entries are found first (listEntries), then
// each is parsed on its own and read into its record by one of the workers.
inline constexpr std::size_t kReadInPartsFrom = 256 * 1024; // bytes; smaller replies are read whole

// The bytes of each entry of a list of objects, in order, found by the parser's structural pass alone (which
// checks the UTF-8 of every byte). std::nullopt unless the bytes are a list whose entries all start as
// objects; an entry found is not yet known to be valid JSON: reading it decides. parts: into how many ranges
// the bytes are cut for the pass, run on as many threads.
//
// Why the entries are the list's own however the ranges are cut: if each entry parses on its own, the reply
// is "[" entry "," entry ... "]" with every entry a JSON value, which is valid JSON, and JSON is read one way
// only. So a cut that guessed wrong (inside a text) can cost a reading, never change its result, as long as
// a reader that meets an entry it cannot parse or read reads the reply whole.
APP_EXPORT std::optional<std::vector<std::string_view>> listEntries(std::string_view bytes, int parts = 1);
// How many ranges a reply of this size is cut into for the structural pass: small ones, taken in turn by the
// threads, so that each thread's buffer for them stays small and is kept from one reply to the next.
inline int listPartsFor(std::size_t bytes) {
    constexpr std::size_t kRange = 48 * 1024;
    return int(std::max<std::size_t>(bytes / kRange, 1));
}

// A reply holding a list of records, each record then made into what `as` returns (on the thread that read
// it, so that work over each record is shared out too): std::nullopt unless it is a list and every entry reads.
// readable: how many bytes from bytes.data() may be read (a buffer's capacity), so that entries before the
// last are parsed in place; parts: the ranges of the structural pass (0: as listPartsFor says). The result is
// the whole reading's in every case: when an entry does not parse on its own (not JSON, too deep, a number only
// nlohmann reads) or does not read, the reply is read whole, and the whole reading decides.
template <class T, class As>
auto readReplyListAs(std::string_view bytes, std::size_t readable, As as, std::size_t partsFrom = kReadInPartsFrom,
                     int maxDepth = kMaxJsonDepth, int parts = 0)
    -> std::optional<std::vector<std::invoke_result_t<As &, T &&>>> {
    using Made = std::invoke_result_t<As &, T &&>;
    if (bytes.size() >= partsFrom && maxDepth > 1)
        if (const auto entries = listEntries(bytes, parts > 0 ? parts : listPartsFor(bytes.size()));
            entries && !entries->empty()) {
            std::size_t largest = 0;
            for (const auto &entry : *entries)
                largest = std::max(largest, entry.size());
            std::vector<std::optional<Made>> read(entries->size());
            std::atomic<std::size_t> next{0};
            std::atomic<bool> failed{false};
            workers::run(int(entries->size()), [&] {
                const SharedTexts shared;
                const ReadBudget budget(bytes.size());
                simdjson::dom::parser parser;
                for (std::size_t k; !failed && (k = next++) < entries->size();) {
                    // An entry nests one level less than the list: the same depth rule as the whole reply.
                    if (parser.capacity() == 0 &&
                        parser.allocate(largest, std::size_t(maxDepth - 1)) != simdjson::SUCCESS) {
                        failed = true;
                        return;
                    }
                    const std::string_view entry = (*entries)[k];
                    // The parser reads a little past an entry's end: in place while those bytes are the buffer's.
                    const std::size_t end = std::size_t(entry.data() - bytes.data()) + entry.size();
                    const bool inPlace = end + simdjson::SIMDJSON_PADDING <= readable;
                    simdjson::dom::element root;
                    if (parser.parse(entry.data(), entry.size(), !inPlace).get(root) != simdjson::SUCCESS) {
                        failed = true;
                        return;
                    }
                    auto record = T::fromJson(FastAccess::wrap(root));
                    if (!record) {
                        failed = true;
                        return;
                    }
                    read[k].emplace(as(std::move(*record)));
                }
            });
            if (!failed) {
                std::vector<Made> list;
                list.reserve(read.size());
                for (auto &made : read)
                    list.push_back(std::move(*made));
                return list;
            }
        }
    auto whole = readJson(bytes, ListReader<T>{}, maxDepth);
    if (!whole)
        return std::nullopt;
    std::vector<Made> list;
    list.reserve(whole->size());
    for (auto &record : *whole)
        list.push_back(as(std::move(record)));
    return list;
}

// The same, the records as they are read.
template <class T>
std::optional<std::vector<T>> readReplyList(std::string_view bytes, std::size_t readable = 0,
                                            std::size_t partsFrom = kReadInPartsFrom, int maxDepth = kMaxJsonDepth,
                                            int parts = 0) {
    if (bytes.size() < partsFrom)
        return readJson(bytes, ListReader<T>{}, maxDepth);
    return readReplyListAs<T>(bytes, readable, [](T &&record) { return std::move(record); }, partsFrom, maxDepth,
                              parts);
}

inline std::string_view bytesOf(const QByteArray &bytes) {
    return std::string_view(bytes.constData(), std::size_t(bytes.size()));
}

} // namespace Json
