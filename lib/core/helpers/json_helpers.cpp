#include "json_helpers.h"

#include <cmath>
#include <limits>

const char *JsonFormatError::what() const noexcept { return "JSON value of the wrong kind for the record"; }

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

namespace {

// Deepest nesting of arrays and objects in the bytes, counted without parsing; stops early past limit.
bool nestingWithin(std::string_view bytes, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (inString) {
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
            if (++depth > limit)
                return false;
            break;
        case ']':
        case '}':
            --depth;
            break;
        default:
            break;
        }
    }
    return true;
}

} // namespace

std::optional<nlohmann::json> parseJson(std::string_view bytes, int maxDepth) {
    if (!nestingWithin(bytes, maxDepth))
        return std::nullopt;
    nlohmann::json value = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (value.is_discarded())
        return std::nullopt;
    return value;
}

std::optional<nlohmann::json> parseJson(const QByteArray &bytes, int maxDepth) {
    return parseJson(std::string_view(bytes.constData(), std::size_t(bytes.size())), maxDepth);
}

namespace Json {

const json *field(const json &object, const char *key) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return nullptr;
    return &*it;
}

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

std::optional<qint64> readInt(const json &object, const char *key) {
    const json *v = field(object, key);
    if (!v)
        return std::nullopt;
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

double readAmount(const json &object, const char *key) {
    const auto it = object.find(key);
    return it == object.end() ? 0.0 : makeDouble(*it);
}

std::optional<std::vector<QString>> readTextList(const json &object, const char *key) {
    const json *v = field(object, key);
    if (!v)
        return std::nullopt;
    if (!v->is_array())
        throw JsonFormatError();
    std::vector<QString> list;
    list.reserve(v->size());
    for (const json &entry : *v) {
        if (!entry.is_string())
            throw JsonFormatError();
        list.push_back(toQString(entry.get_ref<const std::string &>()));
    }
    return list;
}

std::optional<QDateTime> parseDateTime(const QString &text) {
    const QDateTime stamp = QDateTime::fromString(text.trimmed(), Qt::ISODateWithMs);
    if (!stamp.isValid())
        return std::nullopt;
    return stamp;
}

std::optional<QDateTime> readDateTime(const json &object, const char *key) {
    const auto text = readText(object, key);
    return text ? parseDateTime(*text) : std::nullopt;
}

ordered_json value(const QDateTime &stamp) { return stamp.toString(Qt::ISODateWithMs).toStdString(); }

} // namespace Json
