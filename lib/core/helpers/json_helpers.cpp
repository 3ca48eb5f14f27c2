/*
 * Turns parsed JSON into typed C++ values, once over nlohmann trees and once over simdjson values
 * wrapped as FastValue. The optional readers look a key up through field, which treats a missing
 * key and an explicit null alike, and throw JsonFormatError when the value is of another kind;
 * readObject and the list readers catch that and give no record. parseJson is the nlohmann
 * entrance, with a nesting check ahead of the parser. Two thread-local values, the pool of texts
 * and the size of the reply, are set by scope objects that restore the outer value when they end,
 * so those must end in reverse order on the thread that made them.
 */
#include "json_helpers.h"

#include <unordered_map>

#include "json_fast.h"

#include <cmath>
#include <limits>

const char *JsonFormatError::what() const noexcept { return "JSON value of the wrong kind for the record"; }

// Null counts as 0.0, while a text, a boolean, a list or an object throws. Whole numbers beyond
// 2^53 are rounded to the nearest double.
double makeDouble(const nlohmann::json &value) {
    switch (value.type()) {
    case nlohmann::json::value_t::null:
        return 0.0;
    case nlohmann::json::value_t::number_integer:
        return double(value.get<std::int64_t>());
    case nlohmann::json::value_t::number_unsigned:
        return double(value.get<std::uint64_t>());
    case nlohmann::json::value_t::number_float: {
        const double real = value.get<double>();
        return real == 0.0 ? 0.0 : real; // -0.0 too
    }
    default:
        throw JsonFormatError();
    }
}

// Counts the deepest nesting of arrays and objects; stops early past limit.
bool jsonNestingWithin(std::string_view bytes, int limit) {
    // Brackets inside texts must not count, hence inString. Comparing single bytes is enough for
    // UTF-8, since the bytes of a multi-byte character are all above the ASCII range.
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // text. A backslash as the last byte moves i past the end, which just ends the loop.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
        case '"':
            inString = true;
            break;
        case '[':
        case '{':
            // With limit 2, "[[1]]" reaches depth 2 and passes; "[[[" is refused at the third
            // bracket without looking at the rest.
            if (++depth > limit)
                return false;
            break;
        case ']':
        case '}':
            // Unmatched closing brackets may take the count below zero; whether brackets pair up
            // is left to the parser.
            --depth;
            break;
        default:
            break;
        }
    }
    return true;
}

std::optional<nlohmann::json> parseJson(std::string_view bytes, int maxDepth) {
    // Checked before parsing, so that a reply nested too deeply is refused before a tree is built
    // for it.
    if (!jsonNestingWithin(bytes, maxDepth))
        return std::nullopt;
    // The last argument turns exceptions off: malformed bytes then come back as a discarded value,
    // tested next.
    nlohmann::json value = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (value.is_discarded())
        return std::nullopt;
    return value;
}

std::optional<nlohmann::json> parseJson(const QByteArray &bytes, int maxDepth) {
    return parseJson(std::string_view(bytes.constData(), std::size_t(bytes.size())), maxDepth);
}

// Must give the same results as the nlohmann overload above, as either parser may end up reading a
// reply. value_unsafe skips the error check, which the switch on the type has already made.
double makeDouble(const Json::FastValue &fast) {
    using simdjson::dom::element_type;
    const auto value = Json::FastAccess::unwrap(fast);
    switch (value.type()) {
    case element_type::NULL_VALUE:
        return 0.0;
    case element_type::INT64:
        return double(value.get_int64().value_unsafe());
    case element_type::UINT64:
        return double(value.get_uint64().value_unsafe());
    case element_type::DOUBLE: {
        const double real = value.get_double().value_unsafe();
        return real == 0.0 ? 0.0 : real; // -0.0 too
    }
    default:
        throw JsonFormatError();
    }
}

namespace Json {

// The pointer leads into the object itself, so it holds only while the object lives unchanged.
const json *field(const json &object, const char *key) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return nullptr;
    return &*it;
}

// Without this check a list or a number would pass for an object with no keys, because find in
// nlohmann returns end() for them.
void requireObject(const json &value) {
    if (!value.is_object())
        throw JsonFormatError();
}

std::optional<QString> readText(const json &object, const char *key) {
    const json *v = field(object, key);
    if (!v)
        return std::nullopt;
    if (!v->is_string())
        throw JsonFormatError();
    return toQString(v->get_ref<const std::string &>());
}

// Nothing is copied: the view shows the string held inside the object and must not outlive it.
std::optional<std::string_view> readUtf8(const json &object, const char *key) {
    const json *v = field(object, key);
    if (!v)
        return std::nullopt;
    if (!v->is_string())
        throw JsonFormatError();
    return std::string_view(v->get_ref<const std::string &>());
}

struct SharedTexts::Pool {
    std::unordered_map<std::string_view, QString> texts;
};

namespace {
// One per thread, so threads reading parts of a reply need no lock. Null while no SharedTexts is
// alive on the thread.
thread_local SharedTexts::Pool *currentPool = nullptr;
}

namespace {
thread_local std::size_t currentReplyBytes = 0;
}

// The constructor saves the enclosing size before replacing it, so budgets can nest; outside them
// bytes() is 0.
ReadBudget::ReadBudget(std::size_t replyBytes) : outer_(currentReplyBytes) { currentReplyBytes = replyBytes; }
ReadBudget::~ReadBudget() { currentReplyBytes = outer_; }
std::size_t ReadBudget::bytes() { return currentReplyBytes; }

// A nested scope starts with an empty pool of its own and hides the outer one until it ends.
SharedTexts::SharedTexts() : pool_(std::make_unique<Pool>()), outer_(currentPool) { currentPool = pool_.get(); }
SharedTexts::~SharedTexts() { currentPool = outer_; }

QString SharedTexts::get(std::string_view utf8) {
    const auto convert = [utf8] { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); };
    if (!currentPool) return convert();
    // One lookup serves both cases: try_emplace leaves an existing entry alone, and added tells
    // that the new, still empty QString has to be filled.
    auto [it, added] = currentPool->texts.try_emplace(utf8);
    if (added) it->second = convert();
    return it->second;
}

std::optional<QString> readSharedText(const json &object, const char *key) {
    const auto text = readUtf8(object, key);
    if (!text) return std::nullopt;
    return SharedTexts::get(*text);
}

std::optional<qint64> readInt(const json &object, const char *key) {
    const json *v = field(object, key);
    if (!v)
        return std::nullopt;
    // Tested first because is_number_integer is also true for unsigned values, and a large one
    // would then turn negative. 9223372036854775807 is accepted and 9223372036854775808 throws. A
    // real such as 3.0 throws as well.
    if (v->is_number_unsigned()) {
        const auto u = v->get<std::uint64_t>();
        if (u > std::uint64_t(std::numeric_limits<qint64>::max()))
            throw JsonFormatError();
        return qint64(u);
    }
    if (v->is_number_integer())
        return v->get<std::int64_t>();
    throw JsonFormatError();
}

std::optional<bool> readBool(const json &object, const char *key) {
    const json *v = field(object, key);
    if (!v)
        return std::nullopt;
    if (!v->is_boolean())
        throw JsonFormatError();
    return v->get<bool>();
}

std::optional<double> readReal(const json &object, const char *key) {
    const json *v = field(object, key);
    if (!v)
        return std::nullopt;
    if (!v->is_number())
        throw JsonFormatError();
    return makeDouble(*v);
}

// Uses find rather than field, since a missing key and a null both end as 0.0 here. Callers that
// must tell "absent" from zero need readReal.
double readAmount(const json &object, const char *key) {
    const auto it = object.find(key);
    return it == object.end() ? 0.0 : makeDouble(*it);
}

// An empty list gives an empty vector, not std::nullopt. A single entry that is no text, null
// included, refuses the whole list.
std::optional<std::vector<QString>> readTextList(const json &object, const char *key) {
    const json *v = field(object, key);
    if (!v)
        return std::nullopt;
    if (!v->is_array())
        throw JsonFormatError();
    std::vector<QString> list;
    reserveEntries(list, v->size());
    for (const json &entry : *v) {
        if (!entry.is_string())
            throw JsonFormatError();
        list.push_back(toQString(entry.get_ref<const std::string &>()));
    }
    return list;
}

// Surrounding blanks are tolerated. A text without an offset is taken as local time by Qt.
std::optional<QDateTime> parseDateTime(const QString &text) {
    const QDateTime stamp = QDateTime::fromString(text.trimmed(), Qt::ISODateWithMs);
    if (!stamp.isValid())
        return std::nullopt;
    return stamp;
}

// A value that is no text throws, but a text that is no date-time only gives std::nullopt, as if
// the key were missing.
std::optional<QDateTime> readDateTime(const json &object, const char *key) {
    const auto text = readText(object, key);
    return text ? parseDateTime(*text) : std::nullopt;
}

// ---- the fast parser ------------------------------------------------------------------------------------

namespace {
simdjson::dom::element el(const FastValue *value) { return FastAccess::unwrap(*value); }
} // namespace

const FastValue *field(const FastObject &object, std::string_view key) {
    const FastValue *v = object.find(key);
    return v && !el(v).is_null() ? v : nullptr;
}

FastArray::FastArray(const FastValue &value) : array_(value) {
    simdjson::dom::array array;
    if (FastAccess::unwrap(value).get(array) != simdjson::SUCCESS)
        throw JsonFormatError();
    // simdjson's count stops at 16777215, so a longer list reports that number; walking it relies
    // on begin and end instead.
    size_ = array.size();
}

namespace {
using ArrayIterator = simdjson::dom::array::iterator;
// Iterators are kept as raw bytes, which is allowed only for trivially copyable types. The build
// stops here if simdjson's iterator no longer qualifies or outgrows 16 bytes.
static_assert(sizeof(ArrayIterator) <= 16 && std::is_trivially_copyable_v<ArrayIterator>);
template <class Bits>
ArrayIterator arrayIterator(const Bits &bits) {
    ArrayIterator it;
    // Copied into a real iterator instead of cast, which would break the alignment and aliasing
    // rules.
    std::memcpy(static_cast<void *>(&it), bits, sizeof it);
    return it;
}
template <class Bits>
void store(Bits &bits, const ArrayIterator &it) {
    std::memcpy(bits, static_cast<const void *>(&it), sizeof it);
}
simdjson::dom::array arrayOf(const FastValue &value) {
    simdjson::dom::array array;
    if (FastAccess::unwrap(value).get(array) != simdjson::SUCCESS) throw JsonFormatError(); // checked by FastArray already
    return array;
}
} // namespace

FastArray::iterator FastArray::begin() const {
    iterator it;
    store(it.bits_, arrayOf(array_).begin());
    return it;
}

FastArray::iterator FastArray::end() const {
    iterator it;
    store(it.bits_, arrayOf(array_).end());
    return it;
}

FastValue FastArray::iterator::operator*() const { return FastAccess::wrap(*arrayIterator(bits_)); }

// Unpacks the stored bytes, steps the real iterator and packs it again; without the store the loop
// would stay on one entry.
FastArray::iterator &FastArray::iterator::operator++() {
    auto it = arrayIterator(bits_);
    ++it;
    store(bits_, it);
    return *this;
}

// Compares the whole buffer, so any bytes the iterator does not fill must match too.
bool FastArray::iterator::operator==(const iterator &other) const {
    return std::memcmp(bits_, other.bits_, sizeof bits_) == 0;
}

bool isNumber(const FastValue &value) { return el(&value).is_number(); }
bool isText(const FastValue &value) { return el(&value).is_string(); }

// The caller must have checked that the value is a text, because value_unsafe does not. The length
// is passed along, so a text holding a null character is not cut short.
QString textOf(const FastValue &value) {
    const std::string_view text = el(&value).get_string().value_unsafe();
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

std::optional<QString> readText(const FastObject &object, std::string_view key) {
    const FastValue *v = field(object, key);
    if (!v)
        return std::nullopt;
    if (!el(v).is_string())
        throw JsonFormatError();
    return textOf(*v);
}

std::optional<std::string_view> readUtf8(const FastObject &object, std::string_view key) {
    const FastValue *v = field(object, key);
    if (!v)
        return std::nullopt;
    std::string_view text;
    if (el(v).get_string().get(text) != simdjson::SUCCESS)
        throw JsonFormatError();
    return text;
}

std::optional<QString> readSharedText(const FastObject &object, std::string_view key) {
    const auto text = readUtf8(object, key);
    if (!text) return std::nullopt;
    return SharedTexts::get(*text);
}

std::optional<qint64> readInt(const FastObject &object, std::string_view key) {
    const FastValue *v = field(object, key);
    if (!v)
        return std::nullopt;
    switch (el(v).type()) {
    case simdjson::dom::element_type::INT64:
        return el(v).get_int64().value_unsafe();
    case simdjson::dom::element_type::UINT64: {
        const auto u = el(v).get_uint64().value_unsafe();
        // Same upper bound as the nlohmann reader: a number past the signed range is refused, not
        // wrapped.
        if (u > std::uint64_t(std::numeric_limits<qint64>::max()))
            throw JsonFormatError();
        return qint64(u);
    }
    default:
        throw JsonFormatError();
    }
}

std::optional<bool> readBool(const FastObject &object, std::string_view key) {
    const FastValue *v = field(object, key);
    if (!v)
        return std::nullopt;
    if (!el(v).is_bool())
        throw JsonFormatError();
    return el(v).get_bool().value_unsafe();
}

std::optional<double> readReal(const FastObject &object, std::string_view key) {
    const FastValue *v = field(object, key);
    if (!v)
        return std::nullopt;
    if (!el(v).is_number())
        throw JsonFormatError();
    return makeDouble(*v);
}

double readAmount(const FastObject &object, std::string_view key) {
    // find keeps a null, which makeDouble turns into 0.0, the same as a missing key.
    const FastValue *v = object.find(key);
    return v ? makeDouble(*v) : 0.0;
}

std::optional<std::vector<QString>> readTextList(const FastObject &object, std::string_view key) {
    const FastValue *v = field(object, key);
    if (!v)
        return std::nullopt;
    const auto entries = asArray(*v);
    std::vector<QString> list;
    reserveEntries(list, entries.size());
    for (const FastValue &entry : entries) {
        if (!isText(entry))
            throw JsonFormatError();
        list.push_back(textOf(entry));
    }
    return list;
}

std::optional<QDateTime> readDateTime(const FastObject &object, std::string_view key) {
    const auto text = readText(object, key);
    return text ? parseDateTime(*text) : std::nullopt;
}

// Milliseconds are written so that parseDateTime gets them back. An invalid stamp becomes an empty
// text.
ordered_json value(const QDateTime &stamp) { return stamp.toString(Qt::ISODateWithMs).toStdString(); }

} // namespace Json
