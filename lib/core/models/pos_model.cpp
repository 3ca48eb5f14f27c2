/*
 * Converts a card terminal record from and to JSON. Both fromJson overloads hand one generic
 * lambda to readObject, so the field list is kept in two places only: the lambda for reading and
 * toJson for writing.
 */
#include "pos_model.h"

#include "json_fast.h"

using namespace Json;

namespace {
// The flags keep the optional that readBool returns, with no default put in, so callers must
// handle an unset isAvailable or isSoftPos as a third state beside true and false.
constexpr auto fillPosModel = [](PosModel &r, const auto &j) {
        r.id = readText(j, "Id");
        r.friendlyText = readText(j, "FriendlyText");
        r.terminalId = readText(j, "TerminalId");
        r.virtualTerminalId = readText(j, "VirtualTerminalId");
        r.statusId = readInt(j, "StatusId");
        r.bankId = readInt(j, "BankId");
        r.isAvailable = readBool(j, "IsAvailable");
        r.isSoftPos = readBool(j, "IsSoftPos");
        r.machineId = readText(j, "machineId");
};
} // namespace

std::optional<PosModel> PosModel::fromJson(const nlohmann::json &json) { return readObject<PosModel>(json, fillPosModel); }
std::optional<PosModel> PosModel::fromJson(const FastValue &json) { return readObject<PosModel>(json, fillPosModel); }

nlohmann::ordered_json PosModel::toJson() const {
    auto o = object();
    put(o, "Id", id);
    put(o, "FriendlyText", friendlyText);
    put(o, "TerminalId", terminalId);
    put(o, "VirtualTerminalId", virtualTerminalId);
    put(o, "StatusId", statusId);
    put(o, "BankId", bankId);
    put(o, "IsAvailable", isAvailable);
    put(o, "IsSoftPos", isSoftPos);
    put(o, "MachineId", machineId);
    return o;
}
