/*
 * Reads one report row from JSON and writes it back. A single generic filler serves both parsers,
 * so the two fromJson overloads read the same keys in the same way. Two keys are spelled
 * differently in each direction, so the filler's key list cannot stand in for the writer's.
 */
#include "revenue_by_user_model.h"

#include "json_fast.h"

using namespace Json;

namespace {
// `const auto &j` makes this a template, instantiated for each parser's object type; a field added
// here reaches both overloads.
constexpr auto fillRevenueByUserModel = [](RevenueByUserModel &r, const auto &j) {
        r.userId = readText(j, "UserId");
        r.firstName = readText(j, "Firstname");
        r.lastName = readText(j, "Lastname");
        r.displayName = readText(j, "DisplayName");
        r.numberOfReceipt = readInt(j, "NumberOfReceipt");
        r.date = readText(j, "Date");
        // readAmount gives a plain number, not an optional, so a row that was read has all seven
        // amounts set.
        r.totalAmount = readAmount(j, "TotalAmount");
        r.cashAmount = readAmount(j, "CashAmount");
        r.cardAmount = readAmount(j, "CardAmount");
        r.creditAmount = readAmount(j, "CreditAmount");
        r.depositAmount = readAmount(j, "DepositAmount");
        r.irisAmount = readAmount(j, "IrisAmount");
        r.tipAmount = readAmount(j, "TipAmount");
};
} // namespace

std::optional<RevenueByUserModel> RevenueByUserModel::fromJson(const nlohmann::json &json) { return readObject<RevenueByUserModel>(json, fillRevenueByUserModel); }
std::optional<RevenueByUserModel> RevenueByUserModel::fromJson(const FastValue &json) { return readObject<RevenueByUserModel>(json, fillRevenueByUserModel); }

// An ordered_json keeps insertion order, so these calls also fix the order of the keys in the
// output.
nlohmann::ordered_json RevenueByUserModel::toJson() const {
    auto o = object();
    put(o, "UserId", userId);
    put(o, "FirstName", firstName);
    put(o, "LastName", lastName);
    put(o, "DisplayName", displayName);
    put(o, "NumberOfReceipt", numberOfReceipt);
    put(o, "Date", date);
    put(o, "TotalAmount", totalAmount);
    put(o, "CashAmount", cashAmount);
    put(o, "CardAmount", cardAmount);
    put(o, "CreditAmount", creditAmount);
    put(o, "DepositAmount", depositAmount);
    put(o, "IrisAmount", irisAmount);
    put(o, "TipAmount", tipAmount);
    return o;
}
