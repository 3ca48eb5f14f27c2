/*
 * Packs the texts of one entry into a single heap block and gives them back as views or converted
 * strings. Both fromJson overloads and the Fields constructor end in fromUtf8, where the block is
 * allocated and filled; afterwards only its reference count changes, so copies share it. utf8()
 * finds a text by counting the set bits below its key. The Key enum, both key tables and the
 * constructor's array must therefore keep one order.
 */
#include "text_model.h"

#include <bit>
#include <new>

#include "json_fast.h"

using namespace Json;

namespace {
// Bits set in a byte (the build targets CPUs without a popcount instruction, where std::popcount is a call).
constexpr std::array<std::uint8_t, 256> kBitsSet = [] {
    std::array<std::uint8_t, 256> table{};
    for (unsigned i = 0; i < 256; ++i) table[i] = std::uint8_t(std::popcount(i));
    return table;
}();
int bitsSet(unsigned byte) { return kBitsSet[byte & 0xFF]; }
} // namespace

// The block: this header, then one end offset per text set (in key order), then the texts' bytes.
struct TextModel::Block {
    std::atomic<int> ref;
    std::uint8_t present; // bit k: Key k is set
    // Kept apart from the number, since language holds 0 both when unset and for a real 0.
    bool hasLanguage;
    qint64 language;

    std::uint32_t *ends() { return reinterpret_cast<std::uint32_t *>(this + 1); }
    const std::uint32_t *ends() const { return reinterpret_cast<const std::uint32_t *>(this + 1); }
    int count() const { return bitsSet(present); }
    // The start of the bytes depends on how many bits present has, so present must be final before
    // anything is written here.
    char *bytes() { return reinterpret_cast<char *>(ends() + count()); }
    const char *bytes() const { return reinterpret_cast<const char *>(ends() + count()); }
};
static_assert(sizeof(std::atomic<int>) == 4 && alignof(qint64) <= 8);

namespace {
constexpr const char *kKeys[TextModel::KeyCount] = {"Id", "Text", "Abbreviation", "ShortDescription",
                                                    "LongDescription", "Title", "Allergens", "MayContain"};
// The fast parser's lookups take the keys with their lengths.
constexpr std::string_view kKeyViews[TextModel::KeyCount] = {"Id", "Text", "Abbreviation", "ShortDescription",
                                                             "LongDescription", "Title", "Allergens", "MayContain"};
const char *keyFor(const nlohmann::json &, int k) { return kKeys[k]; }
std::string_view keyFor(const FastObject &, int k) { return kKeyViews[k]; }

// The view borrows the array's bytes, so the array must outlive it.
std::optional<std::string_view> view(const std::optional<QByteArray> &utf8) {
    if (!utf8) return std::nullopt;
    return std::string_view(utf8->constData(), std::size_t(utf8->size()));
}

std::optional<QByteArray> toUtf8(const std::optional<QString> &text) {
    if (!text) return std::nullopt;
    return text->toUtf8();
}

// Reads the entry's keys as UTF-8 views into the parsed reply and builds the block once.
template <class Object>
TextModel readTextModel(const Object &object) {
    std::array<std::optional<std::string_view>, TextModel::KeyCount> texts;
    for (int k = 0; k < TextModel::KeyCount; ++k)
        texts[std::size_t(k)] = readUtf8(object, keyFor(object, k));
    return TextModel::fromUtf8(texts, readInt(object, "Language"));
}
} // namespace

TextModel TextModel::fromUtf8(const std::array<std::optional<std::string_view>, KeyCount> &texts,
                              std::optional<qint64> language) {
    TextModel entry;
    std::uint8_t present = 0;
    std::size_t total = 0;
    for (int k = 0; k < KeyCount; ++k)
        if (texts[std::size_t(k)]) {
            present |= std::uint8_t(1u << k);
            total += texts[std::size_t(k)]->size();
        }
    // Without texts or language the entry stays a null pointer and costs no allocation. An empty
    // text that is set still gets its bit and a block.
    if (!present && !language) return entry;
    // The ends are 32-bit offsets and would wrap beyond this total.
    if (total > std::numeric_limits<std::uint32_t>::max()) throw JsonFormatError();
    const int count = bitsSet(present);
    void *memory = ::operator new(sizeof(Block) + sizeof(std::uint32_t) * std::size_t(count) + total);
    auto *block = new (memory) Block{{1}, present, bool(language), language.value_or(0)};
    std::uint32_t end = 0;
    int slot = 0;
    for (int k = 0; k < KeyCount; ++k)
        if (const auto &text = texts[std::size_t(k)]) {
            std::memcpy(block->bytes() + end, text->data(), text->size());
            end += std::uint32_t(text->size());
            // Stores where this text ends, which is where the next begins: "Tea" and "Green tea"
            // give the ends 3 and 12.
            block->ends()[slot++] = end;
        }
    entry.block_ = block;
    return entry;
}

TextModel::TextModel(const Fields &fields) {
    // These arrays own the UTF-8 until fromUtf8 has copied it; their order must be that of Key.
    const std::array<std::optional<QByteArray>, KeyCount> utf8 = {
        toUtf8(fields.id),    toUtf8(fields.text),      toUtf8(fields.abbreviation), toUtf8(fields.shortDescription),
        toUtf8(fields.longDescription), toUtf8(fields.title), toUtf8(fields.allergens), toUtf8(fields.mayContain)};
    std::array<std::optional<std::string_view>, KeyCount> texts;
    for (std::size_t k = 0; k < texts.size(); ++k) texts[k] = view(utf8[k]);
    *this = fromUtf8(texts, fields.language);
}

TextModel::TextModel(const TextModel &other) noexcept : block_(other.block_) {
    // Relaxed is enough: the other entry holds a reference, so the block cannot go away during the
    // copy.
    if (block_) block_->ref.fetch_add(1, std::memory_order_relaxed);
}

TextModel &TextModel::operator=(const TextModel &other) noexcept {
    if (this != &other) {
        // The temporary takes the new reference, and after the swap it releases the old block as
        // it is destroyed.
        TextModel copy(other);
        std::swap(block_, copy.block_);
    }
    return *this;
}

TextModel &TextModel::operator=(TextModel &&other) noexcept {
    // The old block passes to the other entry, which releases it later; moving an entry to itself
    // changes nothing.
    std::swap(block_, other.block_);
    return *this;
}

void TextModel::release() noexcept {
    // Needs a block, which the destructor checks. fetch_sub returns the count before the
    // decrement, so 1 means the last holder; acquire-release makes the other holders' use of the
    // block finish before it is deleted.
    if (block_->ref.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        block_->~Block();
        ::operator delete(block_);
    }
}

std::optional<std::string_view> TextModel::utf8(Key key) const {
    if (!block_ || !(block_->present & (1u << key))) return std::nullopt;
    // Counts the texts stored ahead of this one. With Text (bit 1) and Title (bit 5) set, present
    // is 34; for Title the mask is 31, 34 & 31 is 2, and its one set bit gives slot 1.
    const int slot = bitsSet(block_->present & ((1u << key) - 1));
    const std::uint32_t begin = slot ? block_->ends()[slot - 1] : 0;
    // The view points into the block and is valid only while some entry still holds it.
    return std::string_view(block_->bytes() + begin, block_->ends()[slot] - begin);
}

std::optional<QString> TextModel::get(Key key) const {
    const auto text = utf8(key);
    if (!text) return std::nullopt;
    return QString::fromUtf8(text->data(), qsizetype(text->size()));
}

const std::optional<qint64> TextModel::language() const {
    if (!block_ || !block_->hasLanguage) return std::nullopt;
    return block_->language;
}

TextModel::Fields TextModel::fields() const {
    return {.id = id(),
            .language = language(),
            .text = text(),
            .abbreviation = abbreviation(),
            .shortDescription = shortDescription(),
            .longDescription = longDescription(),
            .title = title(),
            .allergens = allergens(),
            .mayContain = mayContain()};
}

bool operator==(const TextModel &a, const TextModel &b) {
    if (a.language() != b.language()) return false;
    // Compares optionals, so an unset text differs from an empty one, although toJson writes most
    // of them alike.
    for (int k = 0; k < TextModel::KeyCount; ++k)
        if (a.utf8(TextModel::Key(k)) != b.utf8(TextModel::Key(k))) return false;
    return true;
}

std::optional<TextModel> TextModel::fromJson(const nlohmann::json &json) {
    return readObject<TextModel>(json, [](TextModel &r, const auto &j) { r = readTextModel(j); });
}
std::optional<TextModel> TextModel::fromJson(const FastValue &json) {
    return readObject<TextModel>(json, [](TextModel &r, const auto &j) { r = readTextModel(j); });
}

nlohmann::ordered_json TextModel::toJson() const {
    auto o = object();
    const auto text = [this](Key key) { return std::string(utf8(key).value_or(std::string_view())); };
    put(o, "Id", id());
    put(o, "Language", language());
    // Starts after Id, which was written above and may be null.
    for (int k = Text; k < KeyCount; ++k)
        append(o, kKeys[k], text(Key(k)));
    return o;
}
