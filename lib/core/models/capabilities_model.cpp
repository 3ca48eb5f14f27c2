/*
 * Reads two optional permission flags from either JSON representation and writes them back under
 * the same keys. Both fromJson overloads share one filling lambda, so a key is spelled once for
 * reading and once in toJson.
 */
#include "capabilities_model.h"

#include "json_fast.h"

using namespace Json;

namespace {
// The auto parameter lets this one body compile for both nlohmann::json and FastValue.
constexpr auto fillCapabilitiesModel = [](CapabilitiesModel &r, const auto &j) {
        r.endOfShift = readBool(j, "EndOfShift");
        r.cashierDeposit = readBool(j, "CashierDeposit");
};
} // namespace

std::optional<CapabilitiesModel> CapabilitiesModel::fromJson(const nlohmann::json &json) { return readObject<CapabilitiesModel>(json, fillCapabilitiesModel); }
std::optional<CapabilitiesModel> CapabilitiesModel::fromJson(const FastValue &json) { return readObject<CapabilitiesModel>(json, fillCapabilitiesModel); }

nlohmann::ordered_json CapabilitiesModel::toJson() const {
    auto o = object();
    put(o, "EndOfShift", endOfShift);
    put(o, "CashierDeposit", cashierDeposit);
    return o;
}
