#include "capabilities_model.h"

using namespace Json;

std::optional<CapabilitiesModel> CapabilitiesModel::fromJson(const nlohmann::json &json) {
    return readObject<CapabilitiesModel>(json, [](CapabilitiesModel &r, const nlohmann::json &j) {
        r.endOfShift = readBool(j, "EndOfShift");
        r.cashierDeposit = readBool(j, "CashierDeposit");
    });
}

nlohmann::ordered_json CapabilitiesModel::toJson() const {
    auto o = object();
    put(o, "EndOfShift", endOfShift);
    put(o, "CashierDeposit", cashierDeposit);
    return o;
}
