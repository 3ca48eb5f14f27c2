#pragma once
// The texts of one named thing (table, product, size, modifier ...) in one language.
//
// A catalogue holds tens of thousands of these, most with two or three of their eight texts set, so an entry
// is one pointer to a shared block holding its language and the UTF-8 of the texts it has. Entries are not
// changed once read: a text is converted when asked for, and an entry with other texts is built anew from its
// fields().

#include <atomic>
#include <cstdint>
#include <utility>

#include "json_helpers.h"

class APP_EXPORT TextModel {
public:
    // The texts one by one, to build an entry: TextModel({.language = 1, .text = QStringLiteral("Coffee")}).
    struct Fields {
        std::optional<QString> id{};
        std::optional<qint64> language{};
        std::optional<QString> text{};
        std::optional<QString> abbreviation{};
        std::optional<QString> shortDescription{};
        std::optional<QString> longDescription{};
        std::optional<QString> title{};
        std::optional<QString> allergens{};
        std::optional<QString> mayContain{};
    };

    TextModel() = default;
    explicit TextModel(const Fields &fields);
    TextModel(const TextModel &other) noexcept;
    TextModel(TextModel &&other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
    TextModel &operator=(const TextModel &other) noexcept;
    TextModel &operator=(TextModel &&other) noexcept;
    ~TextModel() {
        if (block_) release();
    }

    // Const, so that a mistaken `entry.text() = ...` does not compile.
    const std::optional<QString> id() const { return get(Id); }
    const std::optional<qint64> language() const;
    const std::optional<QString> text() const { return get(Text); }
    const std::optional<QString> abbreviation() const { return get(Abbreviation); }
    const std::optional<QString> shortDescription() const { return get(ShortDescription); }
    const std::optional<QString> longDescription() const { return get(LongDescription); }
    const std::optional<QString> title() const { return get(Title); }
    const std::optional<QString> allergens() const { return get(Allergens); }
    const std::optional<QString> mayContain() const { return get(MayContain); }
    Fields fields() const;

    friend APP_EXPORT bool operator==(const TextModel &a, const TextModel &b);

    static std::optional<TextModel> fromJson(const nlohmann::json &json);

    static std::optional<TextModel> fromJson(const Json::FastValue &json);
    // "Id" and "Language" as null when unset; every other text as "" when unset (the server wants them).
    nlohmann::ordered_json toJson() const;

    // The texts in the order of their keys; used by the readers.
    enum Key : std::uint8_t { Id, Text, Abbreviation, ShortDescription, LongDescription, Title, Allergens, MayContain,
                              KeyCount };
    // Builds an entry from texts in UTF-8 (unset where std::nullopt).
    static TextModel fromUtf8(const std::array<std::optional<std::string_view>, KeyCount> &texts,
                              std::optional<qint64> language);
    // A text as it is held, in UTF-8, for work over many entries that would only convert it again.
    std::optional<std::string_view> utf8(Key key) const;

private:
    struct Block;
    void release() noexcept;
    std::optional<QString> get(Key key) const;

    Block *block_ = nullptr; // nullptr: nothing set
};
