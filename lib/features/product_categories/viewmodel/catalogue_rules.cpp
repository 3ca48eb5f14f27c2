/*
 * Builds the structures through which the catalogue is searched and looked up, and decides card
 * colours and taps. Category lists are flattened into one vector of shared pointers, to which
 * indexCatalogue adds a parallel vector of search keys and a hash table by id. A search reduces
 * the typed value with searchKey and looks for it inside those keys, so both sides must go through
 * the same reduction. Nothing is kept between calls but the letter table, built on first use and
 * then read only.
 */
#include "catalogue_rules.h"

#include "format_helpers.h"
#include "workers.h"

#include <QHashFunctions>

#include <array>
#include <atomic>

namespace catalogue_rules {

std::vector<CatalogueProductModelPtr> flattenProducts(const std::vector<ProductCategoryModel> &categories) {
    // Counted first, so the second pass fills a single allocation.
    std::size_t total = 0;
    for (const auto &category : categories)
        if (category.products) total += category.products->size();
    std::vector<CatalogueProductModelPtr> products;
    products.reserve(total);
    for (const auto &category : categories)
        if (category.products) products.insert(products.end(), category.products->begin(), category.products->end());
    return products;
}

std::vector<CatalogueProductModelPtr> shareProducts(std::vector<CatalogueProductModel> products) {
    std::vector<CatalogueProductModelPtr> shared;
    shared.reserve(products.size());
    for (auto &product : products) shared.push_back(std::make_shared<const CatalogueProductModel>(std::move(product)));
    return shared;
}

namespace {
// Letters whose case mappings are one letter to one letter (Latin-1 but ß, the Greek block but ΐ and ΰ): for them
// a key is worked out letter by letter.
bool simpleCase(char16_t c) {
    // The full upper case of ß is two letters and that of ΐ and ΰ is three code units, so a key of
    // the text's own length could not hold them.
    if (c < 0x100) return c != 0xDF;
    return c >= 0x370 && c <= 0x3FF && c != 0x390 && c != 0x3B0;
}

// The key letter of each of those, worked out once (0: a letter that takes the full mappings).
const std::array<char16_t, 0x400> &keyLetters() {
    // A function-local static is initialised once even when several threads arrive together, which
    // matters because indexCatalogue works out keys on worker threads.
    static const std::array<char16_t, 0x400> letters = [] {
        // The two strings are read in parallel: the letter at a position in the first becomes the
        // letter at that position in the second, so they must stay equally long and in step.
        static const QString from = QStringLiteral("άέήίόύώΆΈΉΌΎΏς");
        static const QString to = QStringLiteral("αεηιουωΑΕΗΟΥΩσ");
        std::array<char16_t, 0x400> out{};
        for (char16_t c = 0; c < 0x400; ++c) {
            if (!simpleCase(c)) continue;
            char16_t plain = c;
            if (const qsizetype at = from.indexOf(QChar(c)); at >= 0) plain = to.at(at).unicode();
            // Upper case first, then lower, to agree with the full path: the micro sign U+00B5
            // goes up to U+039C and comes down as the Greek μ U+03BC, which lower-casing alone
            // would not give.
            out[c] = char16_t(QChar::toLower(QChar::toUpper(char32_t(plain))));
        }
        return out;
    }();
    return letters;
}
} // namespace

// sanitizeUppercase(text).toLower(), in one pass over names of Latin and Greek letters (a catalogue of thousands
// of products works out a key for each as it loads); Qt's full case mappings for any other text.
QString searchKey(const QString &text) {
    const auto &letters = keyLetters();
    const auto *chars = reinterpret_cast<const char16_t *>(text.utf16());
    const qsizetype size = text.size();
    // One letter in gives one letter out, so the key has the text's length. For example "ΚΑΦΈΣ"
    // and "καφές" both become "καφεσ".
    QString key(size, Qt::Uninitialized);
    auto *out = reinterpret_cast<char16_t *>(key.data());
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = chars[i];
        const char16_t letter = c < 0x400 ? letters[c] : 0;
        // A single letter outside the table sends the whole text down the full path and drops what
        // was written so far. A NUL character also has a zero entry, but there zero is its real
        // key, hence the second test.
        if (letter == 0 && c != 0) return string_helper::sanitizeUppercase(text).toLower();
        out[i] = letter;
    }
    return key;
}

QString searchKeyOfUtf8(std::string_view text) {
    // Latin-1 and Greek letters are one or two bytes in UTF-8: decoded and keyed in the same pass.
    const auto &letters = keyLetters();
    // The byte count is an upper bound, since each letter written uses up one or two bytes; the
    // surplus is cut off at the end.
    QString key(qsizetype(text.size()), Qt::Uninitialized);
    auto *out = reinterpret_cast<char16_t *>(key.data());
    qsizetype length = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        char16_t c = lead;
        if (lead >= 0x80) {
            // A text that ends after a lead byte gets 0 here, which fails the continuation test
            // below, so nothing past the end is read.
            const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
            if ((lead & 0xE0) != 0xC0 || (next & 0xC0) != 0x80 || lead < 0xC2)
                return searchKey(QString::fromUtf8(text.data(), qsizetype(text.size())));
            // Five bits from the lead and six from the next byte: έ is CE AD, so 0x0E shifted by
            // six is 0x380, and with 0x2D it makes 0x3AD.
            c = char16_t(((lead & 0x1F) << 6) | (next & 0x3F));
            ++i;
        }
        const char16_t letter = c < 0x400 ? letters[c] : 0;
        if (letter == 0 && c != 0) return searchKey(QString::fromUtf8(text.data(), qsizetype(text.size())));
        out[length++] = letter;
    }
    key.truncate(length);
    return key;
}

QString searchText(const CatalogueProductModel &product) {
    if (!product.text || product.text->empty()) return {};
    return product.text->front().text().value_or(QString());
}

std::vector<CatalogueProductModelPtr> searchProducts(const std::vector<CatalogueProductModelPtr> &products,
                                                     const QString &value) {
    // The key of the value is worked out once, but each product's key is worked out again on every
    // call; the overload that takes keys avoids that.
    const QString key = searchKey(value);
    std::vector<CatalogueProductModelPtr> found;
    for (const auto &product : products)
        if (product && searchKey(searchText(*product)).contains(key)) found.push_back(product);
    return found;
}

QString productSearchKey(const CatalogueProductModelPtr &product) {
    if (!product || !product->text || product->text->empty()) return {};
    // Reads the same first text entry as searchText, but as UTF-8, so no QString is made unless a
    // letter needs the full path.
    return searchKeyOfUtf8(product->text->front().utf8(TextModel::Text).value_or(""));
}

CatalogueIndex indexCatalogue(std::vector<CatalogueProductModelPtr> products) {
    // Sized before the threads start: each writes to its own elements and the vector never
    // reallocates under them.
    std::vector<QString> keys(products.size());
    // Keys straight from the UTF-8 the texts hold, in blocks of products taken in turn by a few threads.
    constexpr std::size_t kBlock = 1024;
    std::atomic<std::size_t> next{0};
    // The block count is rounded up: 2500 products give 3 blocks, starting at 0, 1024 and 2048.
    // Each fetch_add hands out a different start, so no product is done twice, and a start past
    // the end stops the thread. The keys are moved out right after, so all blocks must be finished
    // when run returns.
    workers::run(int((products.size() + kBlock - 1) / kBlock), [&] {
        for (std::size_t from; (from = next.fetch_add(kBlock)) < products.size();)
            for (std::size_t i = from; i < std::min(from + kBlock, products.size()); ++i)
                keys[i] = productSearchKey(products[i]);
    });
    return indexCatalogue(std::move(products), std::move(keys));
}

CatalogueIndex indexCatalogue(std::vector<CatalogueProductModelPtr> products, std::vector<QString> keys) {
    CatalogueIndex index;
    index.products = std::move(products);
    index.keys = std::move(keys);
    // Keeps one key per product: missing keys become empty strings and surplus ones are dropped.
    index.keys.resize(index.products.size());
    // Built from the member because the parameter has been moved from. The raw pointers survive
    // later moves of the vector, as the products themselves stay where their shared pointers hold
    // them.
    index.byId = ProductIndex(index.products);
    return index;
}

ProductIndex::ProductIndex(const std::vector<CatalogueProductModelPtr> &products) : seed_(QHashSeed::globalSeed()) {
    // Doubling keeps the length a power of two, so a mask can replace the modulo: 100 products
    // need 200 slots and get 256. At least half the slots stay empty, which is what ends the
    // probing loops here and in find.
    std::size_t size = 16;
    while (size < products.size() * 2) size *= 2;
    slots_.resize(size);
    // In the list's order, an id already there kept: the first of a repeated id stays.
    for (const auto &product : products) {
        if (!product || !product->id) continue;
        const std::size_t hash = qHash(*product->id, seed_);
        // Starts at the hash's low bits and steps to the next slot while others are in the way,
        // wrapping round: in 16 slots, 15 is followed by 0.
        for (std::size_t at = hash & (size - 1);; at = (at + 1) & (size - 1)) {
            Slot &slot = slots_[at];
            if (!slot.product) {
                slot = {hash, product.get()};
                break;
            }
            if (slot.hash == hash && *slot.product->id == *product->id) break;
        }
    }
}

const CatalogueProductModel *ProductIndex::find(const QString &id) const {
    // A default-constructed index has no slots, and the mask below would be meaningless for it.
    if (slots_.empty()) return nullptr;
    const std::size_t size = slots_.size(), hash = qHash(id, seed_);
    for (std::size_t at = hash & (size - 1);; at = (at + 1) & (size - 1)) {
        const Slot &slot = slots_[at];
        // Slots are never emptied once filled, so the first empty one proves that the id is not in
        // the table.
        if (!slot.product) return nullptr;
        if (slot.hash == hash && *slot.product->id == id) return slot.product;
    }
}

std::vector<CatalogueProductModelPtr> searchProducts(const std::vector<CatalogueProductModelPtr> &products,
                                                     const std::vector<QString> &keys, const QString &value) {
    const QString key = searchKey(value);
    std::vector<CatalogueProductModelPtr> found;
    for (std::size_t i = 0; i < products.size() && i < keys.size(); ++i)
        if (keys[i].contains(key)) found.push_back(products[i]);
    return found;
}

QString productCardColor(const CatalogueProductModel &product, const QString &selectedCategoryColor) {
    if (product.color && !product.color->isEmpty()) return *product.color;
    // Unlike the product's own colour, a category colour that is present but empty is returned as
    // it is and does not fall through to the selected one.
    if (product.productCategoryColor) return *product.productCategoryColor;
    return selectedCategoryColor;
}

ProductTap productTap(std::optional<bool> autoAdd, std::optional<bool> hasWeight, std::optional<bool> hasModifiers) {
    // An absent hasWeight equals neither true nor false, so it fails both tests and ends at the
    // editor. hasModifiers plays no part in this first choice: with auto-add on and hasWeight
    // false the product is added at once.
    if (autoAdd.value_or(false) && hasWeight == false) return ProductTap::QuickAdd;
    if (hasWeight == true && hasModifiers == false) return ProductTap::WeightDialog;
    return ProductTap::Editor;
}

QString productTapName(ProductTap tap) {
    switch (tap) {
    case ProductTap::QuickAdd: return QStringLiteral("add");
    case ProductTap::WeightDialog: return QStringLiteral("weight");
    case ProductTap::Editor: break;
    }
    return QStringLiteral("editor");
}

} // namespace catalogue_rules
