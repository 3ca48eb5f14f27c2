#include "text_model.h"

#include "json_fast.h"

using namespace Json;

namespace {
constexpr auto fillTextModel = [](TextModel &r, const auto &j) {
        r.id = readText(j, "Id");
        r.language = readInt(j, "Language");
        r.text = readText(j, "Text");
        r.abbreviation = readText(j, "Abbreviation");
        r.shortDescription = readText(j, "ShortDescription");
        r.longDescription = readText(j, "LongDescription");
        r.title = readText(j, "Title");
        r.allergens = readText(j, "Allergens");
        r.mayContain = readText(j, "MayContain");
};
} // namespace

std::optional<TextModel> TextModel::fromJson(const nlohmann::json &json) { return readObject<TextModel>(json, fillTextModel); }
std::optional<TextModel> TextModel::fromJson(const FastValue &json) { return readObject<TextModel>(json, fillTextModel); }

nlohmann::ordered_json TextModel::toJson() const {
    auto o = object();
    const QString none;
    put(o, "Id", id);
    put(o, "Language", language);
    put(o, "Text", text.value_or(none));
    put(o, "Abbreviation", abbreviation.value_or(none));
    put(o, "ShortDescription", shortDescription.value_or(none));
    put(o, "LongDescription", longDescription.value_or(none));
    put(o, "Title", title.value_or(none));
    put(o, "Allergens", allergens.value_or(none));
    put(o, "MayContain", mayContain.value_or(none));
    return o;
}
