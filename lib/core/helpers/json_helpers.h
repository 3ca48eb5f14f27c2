#pragma once
// Reading and writing the server's JSON, shared by every record in lib/core/models.
//
// How records look:
// - Plain C++ types. Text fields are QString (screens are Qt); JSON holds UTF-8 std::string, converted by
//   toQString() / toStdString(). Integers are qint64, reals double, truth values bool.
// - A field that may be unset is std::optional; an empty text is a set value, distinct from unset.
// - Reading takes nlohmann::json; writing gives nlohmann::ordered_json, so written keys keep the order the
//   server expects and a real stays a real (10.0 is written as 10.0, not 10).
// - Every readable record has `static std::optional<T> fromJson(const nlohmann::json &)`, and the same reader
//   over the fast parser's value, `fromJson(const Json::FastValue &)` (json_fast.h), with identical results:
//   one fill function per record, written against the read helpers below, serves both. fromJson returns
//   std::nullopt when the value cannot be that record: not an object, a key holding the wrong kind of value,
//   a required key missing. It never throws. A record nested in another that fails to read fails its holder,
//   unless the holder reads it with readRecordOrUnset (an order's linked customer).
// - Every writable record has `nlohmann::ordered_json toJson() const`, which never fails.
// - Members are declared with `{}` so that a record can be built with designated initializers
//   (OrderProductModel{.productId = id, .quantity = 1}) without -Wmissing-field-initializers noise.
// - Orders and order lines are shared by several holders: they travel as OrderModelPtr / OrderProductModelPtr
//   (shared pointers). Copying a record copies its values, and only the pointers of the orders and lines
//   it holds.
//
// The Json::read* helpers throw JsonFormatError on a wrong kind; they are for use inside fromJson, where
// Json::readRecord() turns the throw into std::nullopt.

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <algorithm>
#include <array>
#include <exception>
#include <cstring>
#include <memory>
#include <new>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "app_export.h"

namespace Json {
// A value of the fast parser's document (json_fast.h, which only the readers' sources include): a position in
// the parser's buffer, held by value. Its own type, so that nlohmann's conversions never meet the parser's.
class FastValue {
private:
    friend struct FastAccess;
    alignas(8) unsigned char bits_[16]{};
};

// One object's keys, looked up by name. Records read a dozen keys or so of objects of a dozen keys, so a
// backwards scan (the last of a repeated key wins) is quicker than any map.
class APP_EXPORT FastObject {
public:
    // Throws JsonFormatError unless the value is an object.
    explicit FastObject(const FastValue &value);

    // The value under key, null included; nullptr when absent.
    const FastValue *find(std::string_view key) const;

private:
    struct Entry {
        std::string_view key;
        FastValue value;
    };
    static constexpr std::size_t kInline = 24;
    // Left unset: an object is read once per record, and clearing the slots cost more than reading them.
    const Entry &inlineEntry(std::size_t i) const { return *std::launder(reinterpret_cast<const Entry *>(inline_ + i)); }
    struct alignas(Entry) Slot {
        unsigned char bytes[sizeof(Entry)];
    };
    Slot inline_[kInline];
    std::vector<Entry> more_;
    std::size_t count_ = 0;
};

// A list's entries over the fast parser, read where they lie in the parser's buffer.
class APP_EXPORT FastArray {
public:
    // Throws JsonFormatError unless the value is a list.
    explicit FastArray(const FastValue &value);

    class APP_EXPORT iterator {
    public:
        FastValue operator*() const;
        iterator &operator++();
        bool operator==(const iterator &other) const;

    private:
        friend class FastArray;
        alignas(8) unsigned char bits_[16]{};
    };
    iterator begin() const;
    iterator end() const;
    std::size_t size() const { return size_; }

private:
    FastValue array_;
    std::size_t size_ = 0;
};

} // namespace Json

// A value of another kind than the record expects, or a required key missing.
class APP_EXPORT JsonFormatError : public std::exception {
public:
    const char *what() const noexcept override;
};

// The money reader of every record: an integer gives the same value as a real, absent (null) or 0 gives 0.0,
// a real gives itself. Any other kind throws JsonFormatError (a format error of the record being read).
APP_EXPORT double makeDouble(const nlohmann::json &value);
APP_EXPORT double makeDouble(const Json::FastValue &value);

// Parses a reply body. std::nullopt for anything that is not JSON: a syntax error, invalid UTF-8, an empty
// body, or nesting deeper than maxDepth (copying or printing a value recurses once per level, so a
// pathological body must not get past the parser).
inline constexpr int kMaxJsonDepth = 512;
APP_EXPORT std::optional<nlohmann::json> parseJson(std::string_view bytes, int maxDepth = kMaxJsonDepth);
APP_EXPORT std::optional<nlohmann::json> parseJson(const QByteArray &bytes, int maxDepth = kMaxJsonDepth);
// Whether no array or object in the bytes nests deeper than limit (counted without parsing).
APP_EXPORT bool jsonNestingWithin(std::string_view bytes, int limit);

namespace Json {

using nlohmann::json;
using nlohmann::ordered_json;

inline QString toQString(const std::string &utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}
inline std::string toStdString(const QString &text) { return text.toStdString(); }

// ---- reading -------------------------------------------------------------------------------------------
// Each helper exists for nlohmann's value and for the fast parser's object (FastObject, json_fast.h), so a
// record's fill function reads the same way whichever parser is below it.

// The value under key, or nullptr when the key is absent or holds null.
APP_EXPORT const json *field(const json &object, const char *key);

// Plain reads: absent or null gives std::nullopt, a value of another kind throws.
APP_EXPORT std::optional<QString> readText(const json &object, const char *key);
// A text as the reply's UTF-8, valid while the parsed reply is.
APP_EXPORT std::optional<std::string_view> readUtf8(const json &object, const char *key);
APP_EXPORT std::optional<qint64> readInt(const json &object, const char *key); // integers only, in 64 bits
APP_EXPORT std::optional<bool> readBool(const json &object, const char *key);
APP_EXPORT std::optional<double> readReal(const json &object, const char *key); // any finite number
APP_EXPORT double readAmount(const json &object, const char *key);               // makeDouble of the key
APP_EXPORT std::optional<std::vector<QString>> readTextList(const json &object, const char *key);
// A text that repeats across the records of one reply (a product's category id and colours, a plate order id):
// while a reply is read (Json::readJson), equal texts are read once and shared by the records that hold them;
// outside a read, the same as readText.
APP_EXPORT std::optional<QString> readSharedText(const json &object, const char *key);
// A text parsed as an ISO 8601 date-time (without offset: local time). A text that does not parse gives
// std::nullopt; a value that is not a text throws.
APP_EXPORT std::optional<QDateTime> readDateTime(const json &object, const char *key);
APP_EXPORT std::optional<QDateTime> parseDateTime(const QString &text);

// Required keys: absent or null throws as well.
template <class T>
T required(const std::optional<T> &value) {
    if (!value)
        throw JsonFormatError();
    return *value;
}

// Throws unless the value is a JSON object.
APP_EXPORT void requireObject(const json &value);

// The entries of a list; throws unless the value is a JSON array.
inline const json &asArray(const json &value) {
    if (!value.is_array())
        throw JsonFormatError();
    return value;
}

// A value's kind and a text's contents, for the few readers that accept more than one kind.
inline bool isNumber(const json &value) { return value.is_number(); }
inline bool isText(const json &value) { return value.is_string(); }
inline QString textOf(const json &value) { return toQString(value.get_ref<const std::string &>()); } // a text

// The same over the fast parser.
APP_EXPORT const FastValue *field(const FastObject &object, std::string_view key);
APP_EXPORT std::optional<QString> readText(const FastObject &object, std::string_view key);
APP_EXPORT std::optional<std::string_view> readUtf8(const FastObject &object, std::string_view key);
APP_EXPORT std::optional<QString> readSharedText(const FastObject &object, std::string_view key);
APP_EXPORT std::optional<qint64> readInt(const FastObject &object, std::string_view key);
APP_EXPORT std::optional<bool> readBool(const FastObject &object, std::string_view key);
APP_EXPORT std::optional<double> readReal(const FastObject &object, std::string_view key);
APP_EXPORT double readAmount(const FastObject &object, std::string_view key);
APP_EXPORT std::optional<std::vector<QString>> readTextList(const FastObject &object, std::string_view key);
APP_EXPORT std::optional<QDateTime> readDateTime(const FastObject &object, std::string_view key);
inline FastArray asArray(const FastValue &value) { return FastArray(value); }
APP_EXPORT bool isNumber(const FastValue &value);
APP_EXPORT bool isText(const FastValue &value);
APP_EXPORT QString textOf(const FastValue &value);

// The bytes of the reply being read on this thread, while a reader (readJson, a part of a reply read in parts)
// holds one of these; 0 outside a read.
class APP_EXPORT ReadBudget {
public:
    explicit ReadBudget(std::size_t replyBytes);
    ~ReadBudget();
    ReadBudget(const ReadBudget &) = delete;
    ReadBudget &operator=(const ReadBudget &) = delete;
    static std::size_t bytes();

private:
    std::size_t outer_;
};

// Room for a list's entries before any is read. The count is the reply's word: a list of millions of small
// values would ask for gigabytes of records. So no more is reserved than the reply's own bytes (a few
// kilobytes' worth outside a read); a list of real records that needs more grows as it is read.
template <class T>
void reserveEntries(std::vector<T> &list, std::size_t count) {
    constexpr std::size_t kOutsideRead = 64 * 1024;
    const std::size_t budget = std::max(ReadBudget::bytes(), kOutsideRead);
    list.reserve(std::min(count, budget / sizeof(T) + 1));
}

// A nested record: absent or null gives std::nullopt; a value the record cannot read throws.
template <class T, class Object>
std::optional<T> readRecord(const Object &object, const char *key) {
    const auto *v = field(object, key);
    if (!v)
        return std::nullopt;
    auto record = T::fromJson(*v);
    if (!record)
        throw JsonFormatError();
    return record;
}

// A nested record its holder can do without: absent, null or a value the record cannot read all give
// std::nullopt, and the holder reads on.
template <class T, class Object>
std::optional<T> readRecordOrUnset(const Object &object, const char *key) {
    const auto *v = field(object, key);
    if (!v)
        return std::nullopt;
    return T::fromJson(*v);
}

template <class T, class Object>
std::shared_ptr<T> readShared(const Object &object, const char *key) {
    auto record = readRecord<T>(object, key);
    return record ? std::make_shared<T>(std::move(*record)) : nullptr;
}

// A list of records: absent or null gives std::nullopt; not a list, or an entry the record cannot read, throws.
template <class T, class Object>
std::optional<std::vector<T>> readList(const Object &object, const char *key) {
    const auto *v = field(object, key);
    if (!v)
        return std::nullopt;
    const auto &entries = asArray(*v);
    std::vector<T> list;
    reserveEntries(list, entries.size());
    for (const auto &entry : entries) {
        auto record = T::fromJson(entry);
        if (!record)
            throw JsonFormatError();
        list.push_back(std::move(*record));
    }
    return list;
}

template <class T, class Object>
std::optional<std::vector<std::shared_ptr<T>>> readSharedList(const Object &object, const char *key) {
    const auto *v = field(object, key);
    if (!v)
        return std::nullopt;
    const auto &entries = asArray(*v);
    std::vector<std::shared_ptr<T>> list;
    reserveEntries(list, entries.size());
    for (const auto &entry : entries) {
        auto record = T::fromJson(entry);
        if (!record)
            throw JsonFormatError();
        list.push_back(std::make_shared<T>(std::move(*record)));
    }
    return list;
}

// The body of every fromJson: checks for an object, fills a fresh record and turns every format error into
// std::nullopt. (The fast parser's counterpart is in json_fast.h.)
template <class T, class Fill>
std::optional<T> readObject(const json &value, Fill &&fill) noexcept {
    try {
        requireObject(value);
        T record;
        fill(record, value);
        return record;
    } catch (const JsonFormatError &) {
        return std::nullopt;
    } catch (const nlohmann::json::exception &) {
        return std::nullopt;
    } catch (const std::bad_alloc &) {
        // A record too large to hold is a record that does not read; the reply it came in fails with it.
        return std::nullopt;
    }
}

// The texts shared while one reply is read (readSharedText), for the thread reading it. Set up by readJson.
class APP_EXPORT SharedTexts {
public:
    SharedTexts();
    ~SharedTexts();
    SharedTexts(const SharedTexts &) = delete;
    SharedTexts &operator=(const SharedTexts &) = delete;
    // The shared text equal to utf8, or a new one; utf8 stays valid for the read.
    static QString get(std::string_view utf8);

    struct Pool;

private:
    std::unique_ptr<Pool> pool_;
    Pool *outer_;
};

// ---- writing -------------------------------------------------------------------------------------------

inline ordered_json value(const QString &text) { return text.toStdString(); }
inline ordered_json value(qint64 number) { return number; }
inline ordered_json value(double number) { return number; }
inline ordered_json value(bool truth) { return truth; }
// Date-times go out in ISO 8601 with milliseconds, the offset kept when the value has one.
APP_EXPORT ordered_json value(const QDateTime &stamp);

template <class T>
    requires requires(const T &r) { r.toJson(); }
ordered_json value(const T &record) {
    return record.toJson();
}
template <class T>
ordered_json value(const std::shared_ptr<T> &record) {
    return record ? value(*record) : ordered_json(nullptr);
}
template <class T>
ordered_json value(const std::vector<T> &list) {
    ordered_json array = ordered_json::array();
    for (const auto &entry : list)
        array.push_back(value(entry));
    return array;
}
template <class T>
ordered_json value(const std::optional<T> &v) {
    return v ? value(*v) : ordered_json(nullptr);
}

// Appends a key the object does not hold yet (records write each key once, so no look-up is needed).
inline void append(ordered_json &object, const char *key, ordered_json &&v) {
    object.get_ref<ordered_json::object_t &>().emplace_back(key, std::move(v));
}

// Written always: an unset value as null.
template <class T>
void put(ordered_json &object, const char *key, const T &v) {
    append(object, key, value(v));
}

// Written only when set.
template <class T>
void putIfSet(ordered_json &object, const char *key, const std::optional<T> &v) {
    if (v)
        append(object, key, value(*v));
}
template <class T>
void putIfSet(ordered_json &object, const char *key, const std::shared_ptr<T> &v) {
    if (v)
        append(object, key, value(*v));
}

inline ordered_json object() { return ordered_json::object(); }

} // namespace Json
