/*
 * Translates orders and their nested parts between JSON and records. Reading runs top down:
 * OrderModel::fromJson calls readOrder, which has every nested record or list read through its own
 * type, and the same code serves both the nlohmann parser and the fast one. Writing runs the same
 * way through the toJson methods. There put keeps a key even when its value is unset, while
 * putIfSet leaves the key out, so the choice between them is part of the format. Reader and writer
 * name their keys separately, so a new field has to be added to both.
 */
#include "order_model.h"

#include "json_fast.h"

using namespace Json;

// The filler is spelled out in both overloads here instead of being shared, so a further key must
// be added to each of them.
std::optional<UserModel> UserModel::fromJson(const nlohmann::json &json) {
    return readObject<UserModel>(json, [](UserModel &r, const auto &j) { r.id = readText(j, "Id"); });
}

std::optional<UserModel> UserModel::fromJson(const FastValue &json) {
    return readObject<UserModel>(json, [](UserModel &r, const auto &j) { r.id = readText(j, "Id"); });
}

nlohmann::ordered_json UserModel::toJson() const {
    auto o = object();
    put(o, "Id", id);
    return o;
}

namespace {
// A generic lambda: the type of j is left open, so one list of keys serves both fromJson
// overloads, and the compiler makes a version for each parser's object. A key added here is
// therefore read the same way by both. The lambda stands outside the struct and can set public
// members only.
constexpr auto fillPaymentHistoryModel = [](PaymentHistoryModel &r, const auto &j) {
        r.paymentTypeId = readText(j, "PaymentTypeId");
        r.paymentV3Id = readInt(j, "PaymentV3Id");
        r.paymentTypeText = readText(j, "PaymentTypeText");
        r.amount = readAmount(j, "Amount");
        r.tipAmount = readAmount(j, "TipAmount");
        r.dtStamp = readText(j, "DTStamp");
        r.isCancelled = readBool(j, "IsCancelled");
        r.isPartialPayment = readBool(j, "IsPartialPayment");
};
} // namespace

std::optional<PaymentHistoryModel> PaymentHistoryModel::fromJson(const nlohmann::json &json) { return readObject<PaymentHistoryModel>(json, fillPaymentHistoryModel); }
std::optional<PaymentHistoryModel> PaymentHistoryModel::fromJson(const FastValue &json) { return readObject<PaymentHistoryModel>(json, fillPaymentHistoryModel); }

nlohmann::ordered_json PaymentHistoryModel::toJson() const {
    auto o = object();
    put(o, "PaymentTypeId", paymentTypeId);
    put(o, "PaymentV3Id", paymentV3Id);
    put(o, "PaymentTypeText", paymentTypeText);
    put(o, "Amount", amount);
    put(o, "TipAmount", tipAmount);
    put(o, "IsCancelled", isCancelled);
    put(o, "IsPartialPayment", isPartialPayment);
    // The one key of a payment that is left out when unset; the others go out as null. Since
    // ordered_json keeps insertion order, it comes last.
    putIfSet(o, "DTStamp", dtStamp);
    return o;
}

namespace {
constexpr auto fillDineInDataModel = [](DineInDataModel &r, const auto &j) {
        r.tableId = readText(j, "TableId");
        r.numberOfPersons = readInt(j, "NumberOfPersons");
        r.tableTempText = readText(j, "TableTempText");
        r.plateOrderNumber = readInt(j, "PlateOrderNumber");
        r.orderNumber = readInt(j, "OrderNumber");
        r.dailyOrderNumber = readInt(j, "DailyOrderNumber");
        // The dine-in part has a payment list of its own, apart from the list that OrderModel
        // reads at the top level. Neither is copied into the other here.
        r.paymentTypeHistories = readList<PaymentHistoryModel>(j, "PaymentTypeHistories");
};
} // namespace

std::optional<DineInDataModel> DineInDataModel::fromJson(const nlohmann::json &json) { return readObject<DineInDataModel>(json, fillDineInDataModel); }
std::optional<DineInDataModel> DineInDataModel::fromJson(const FastValue &json) { return readObject<DineInDataModel>(json, fillDineInDataModel); }

// Only the table id is kept when unset. A part holding just table "7" gives {"TableId":"7"}, and
// one with nothing set still gives {"TableId":null}.
nlohmann::ordered_json DineInDataModel::toJson() const {
    auto o = object();
    put(o, "TableId", tableId);
    putIfSet(o, "NumberOfPersons", numberOfPersons);
    putIfSet(o, "TableTempText", tableTempText);
    putIfSet(o, "PlateOrderNumber", plateOrderNumber);
    putIfSet(o, "OrderNumber", orderNumber);
    putIfSet(o, "DailyOrderNumber", dailyOrderNumber);
    putIfSet(o, "PaymentTypeHistories", paymentTypeHistories);
    return o;
}

namespace {
constexpr auto fillTakeAwayDataModel = [](TakeAwayDataModel &r, const auto &j) {
        r.onHold = readBool(j, "OnHold");
        r.orderNumber = readInt(j, "OrderNumber");
        r.dailyOrderNumber = readInt(j, "DailyOrderNumber");
        r.callName = readText(j, "CallName");
};
} // namespace

std::optional<TakeAwayDataModel> TakeAwayDataModel::fromJson(const nlohmann::json &json) { return readObject<TakeAwayDataModel>(json, fillTakeAwayDataModel); }
std::optional<TakeAwayDataModel> TakeAwayDataModel::fromJson(const FastValue &json) { return readObject<TakeAwayDataModel>(json, fillTakeAwayDataModel); }

// Every key is optional here, so a part with nothing set gives an empty object. That still differs
// from an order that has no takeaway part at all.
nlohmann::ordered_json TakeAwayDataModel::toJson() const {
    auto o = object();
    putIfSet(o, "OnHold", onHold);
    putIfSet(o, "OrderNumber", orderNumber);
    putIfSet(o, "DailyOrderNumber", dailyOrderNumber);
    putIfSet(o, "CallName", callName);
    return o;
}

namespace {
constexpr auto fillTabDataModel = [](TabDataModel &r, const auto &j) {
        r.tabOrderName = readText(j, "TabOrderName");
        r.orderNumber = readInt(j, "OrderNumber");
        r.dailyOrderNumber = readInt(j, "DailyOrderNumber");
};
} // namespace

std::optional<TabDataModel> TabDataModel::fromJson(const nlohmann::json &json) { return readObject<TabDataModel>(json, fillTabDataModel); }
std::optional<TabDataModel> TabDataModel::fromJson(const FastValue &json) { return readObject<TabDataModel>(json, fillTabDataModel); }

// Unlike the dine-in and takeaway parts, a tab names all its keys, with null for what is unset.
nlohmann::ordered_json TabDataModel::toJson() const {
    auto o = object();
    put(o, "TabOrderName", tabOrderName);
    put(o, "OrderNumber", orderNumber);
    put(o, "DailyOrderNumber", dailyOrderNumber);
    return o;
}

namespace {
constexpr auto fillDeliveryInformationModel = [](DeliveryInformationModel &r, const auto &j) {
        r.id = readText(j, "Id");
        r.streetAndNumber = readText(j, "StreetAndNumber");
        r.zipCode = readText(j, "ZipCode");
        r.city = readText(j, "City");
        r.countryId = readText(j, "CountryId");
        r.addressPhone = readText(j, "AddressPhone");
        r.floor = readText(j, "Floor");
        r.bell = readText(j, "Bell");
        r.addressNotes = readText(j, "AddressNotes");
        r.deliveryNotes = readText(j, "DeliveryNotes");
        r.resultNotes = readText(j, "ResultNotes");
        r.resultStatus = readInt(j, "ResultStatus");
};
} // namespace

std::optional<DeliveryInformationModel> DeliveryInformationModel::fromJson(const nlohmann::json &json) { return readObject<DeliveryInformationModel>(json, fillDeliveryInformationModel); }
std::optional<DeliveryInformationModel> DeliveryInformationModel::fromJson(const FastValue &json) { return readObject<DeliveryInformationModel>(json, fillDeliveryInformationModel); }

// All twelve keys go out each time, so the receiver sees null for an address field that was not
// filled in.
nlohmann::ordered_json DeliveryInformationModel::toJson() const {
    auto o = object();
    put(o, "Id", id);
    put(o, "StreetAndNumber", streetAndNumber);
    put(o, "ZipCode", zipCode);
    put(o, "City", city);
    put(o, "CountryId", countryId);
    put(o, "AddressPhone", addressPhone);
    put(o, "Floor", floor);
    put(o, "Bell", bell);
    put(o, "AddressNotes", addressNotes);
    put(o, "DeliveryNotes", deliveryNotes);
    put(o, "ResultNotes", resultNotes);
    put(o, "ResultStatus", resultStatus);
    return o;
}

namespace {
constexpr auto fillDeliveryDataModel = [](DeliveryDataModel &r, const auto &j) {
        r.customerAddressId = readText(j, "CustomerAddressId");
        r.driverId = readText(j, "DriverId");
        // These four stamps are parsed into date-times, while the order's own DTInitial and
        // DTStamp stay text and keep the form they came in.
        r.dtAssign = readDateTime(j, "DTAssign");
        r.dtDeparture = readDateTime(j, "DTDeparture");
        r.dtDelivered = readDateTime(j, "DTDelivered");
        r.dtArrival = readDateTime(j, "DTArrival");
        r.deliveryStatus = readInt(j, "DeliveryStatus");
        r.previousOrderStatus = readInt(j, "PreviousOrderStatus");
        // The address is a record inside this record. When it is set, toJson below writes it out
        // with its full set of keys, although this part drops its own unset ones.
        r.deliveryInformation = readRecord<DeliveryInformationModel>(j, "DeliveryInformation");
        r.orderNumber = readInt(j, "OrderNumber");
        r.dailyOrderNumber = readInt(j, "DailyOrderNumber");
};
} // namespace

std::optional<DeliveryDataModel> DeliveryDataModel::fromJson(const nlohmann::json &json) { return readObject<DeliveryDataModel>(json, fillDeliveryDataModel); }
std::optional<DeliveryDataModel> DeliveryDataModel::fromJson(const FastValue &json) { return readObject<DeliveryDataModel>(json, fillDeliveryDataModel); }

nlohmann::ordered_json DeliveryDataModel::toJson() const {
    auto o = object();
    putIfSet(o, "CustomerAddressId", customerAddressId);
    putIfSet(o, "DriverId", driverId);
    putIfSet(o, "DTAssign", dtAssign);
    putIfSet(o, "DTDeparture", dtDeparture);
    putIfSet(o, "DTDelivered", dtDelivered);
    putIfSet(o, "DTArrival", dtArrival);
    putIfSet(o, "DeliveryStatus", deliveryStatus);
    putIfSet(o, "PreviousOrderStatus", previousOrderStatus);
    putIfSet(o, "DeliveryInformation", deliveryInformation);
    putIfSet(o, "OrderNumber", orderNumber);
    putIfSet(o, "DailyOrderNumber", dailyOrderNumber);
    return o;
}

// Assigns every field of this object from j, so earlier values are replaced, and keys missing from
// j do not keep what was there before. If a read throws midway, the fields above that key have
// already changed, so an object that was in use before the call is then a mixture. The body is in
// this source file, so a call from another file with a further object type would find no
// definition to instantiate.
template <class Object>
void OrderModel::readOrder(const Object &j) {
    id = readText(j, "Id");
    offline = readBool(j, "Offline");
    orderOrigin = readInt(j, "OrderOrigin");
    orderStatus = readInt(j, "OrderStatus");
    language = readInt(j, "Language");
    dtInitial = readText(j, "DTInitial");
    dtStamp = readText(j, "DTStamp");
    machineId = readText(j, "MachineId");
    user = readRecord<UserModel>(j, "User");
    comments = readText(j, "Comments");
    paymentType = readInt(j, "PaymentType");
    totalPrice = readAmount(j, "TotalPrice");
    totalPriceBeforeDiscounts = readAmount(j, "TotalPriceBeforeDiscounts");
    netPrice = readAmount(j, "NetPrice");
    calculatedPrice = readReal(j, "CalculatedPrice");
    remainingPrice = readAmount(j, "RemainingPrice");
    paidAmount = readAmount(j, "PaidAmount");
    vatCategories = readList<VatCategoriesModel>(j, "VatCategories");
    totalDiscountAmount = readAmount(j, "TotalDiscountAmount");
    totalDiscountPercentage = readText(j, "TotalDiscountPercentage");
    // An absent percentage becomes the text "0.0", and the two flags below become false. After a
    // read these three are therefore set; in an order built in code they can still be empty.
    discountPercentage = readText(j, "DiscountPercentage").value_or(QStringLiteral("0.0"));
    hasTotalOrderDiscount = readBool(j, "HasTotalOrderDiscount").value_or(false);
    isPercentageDiscount = readBool(j, "IsPercentageDiscount").value_or(false);
    // The order has no OrderNumber or DailyOrderNumber of its own: those come inside whichever of
    // these four parts is present. Nothing here checks that exactly one part is set, so code that
    // needs the number must look for the part first.
    dineInData = readRecord<DineInDataModel>(j, "DineInData");
    takeAwayData = readRecord<TakeAwayDataModel>(j, "TakeAwayData");
    deliveryData = readRecord<DeliveryDataModel>(j, "DeliveryData");
    tabData = readRecord<TabDataModel>(j, "TabData");
    // The lines are held through pointers. Copying an order copies the pointers, so both orders
    // then refer to the same line objects.
    orderProducts = readSharedList<OrderProductModel>(j, "OrderProducts");
    customerId = readText(j, "CustomerId");
    // An odd linked customer must not make the table impossible to open or pay.
    customer = readRecordOrUnset<CustomerModel>(j, "Customer");
    paymentTypeHistories = readList<PaymentHistoryModel>(j, "PaymentTypeHistories");
    unsentProductTotal = readAmount(j, "unsentProductTotal");
    paymentTypeID = readText(j, "paymentTypeID");
    printerId = readText(j, "PrinterId");
    isPrinted = readBool(j, "IsPrinted");
    warningMessage = readText(j, "WarningMessage");
}

std::optional<OrderModel> OrderModel::fromJson(const nlohmann::json &json) {
    // The lambda is written inside the member function because readOrder is protected; a filler at
    // namespace level, as the other records have, could not call it.
    return readObject<OrderModel>(json, [](OrderModel &r, const auto &j) { r.readOrder(j); });
}

std::optional<OrderModel> OrderModel::fromJson(const FastValue &json) {
    return readObject<OrderModel>(json, [](OrderModel &r, const auto &j) { r.readOrder(j); });
}

// Keys go out in the order of the calls below, which is not the order they are read in. Optional
// parts are dropped when unset, while Offline, Language and DiscountPercentage stay as null, and
// the payment list, the two discount flags and the remaining and paid amounts get a default value
// instead.
nlohmann::ordered_json OrderModel::toJson() const {
    auto o = object();
    putIfSet(o, "Id", id);
    putIfSet(o, "paymentTypeID", paymentTypeID);
    put(o, "Offline", offline);
    putIfSet(o, "OrderOrigin", orderOrigin);
    putIfSet(o, "OrderStatus", orderStatus);
    put(o, "Language", language);
    putIfSet(o, "DTtInitial", dtInitial);
    putIfSet(o, "DTStamp", dtStamp);
    putIfSet(o, "MachineId", machineId);
    putIfSet(o, "User", user);
    putIfSet(o, "Comments", comments);
    putIfSet(o, "PaymentType", paymentType);
    // The unsent total depends on the total price. With a total of 12.5 and no unsent total, both
    // keys go out, the second as null; with no total price, neither goes out, even if
    // unsentProductTotal is set.
    if (totalPrice) {
        put(o, "TotalPrice", totalPrice);
        put(o, "unsentProductTotal", unsentProductTotal);
    }
    putIfSet(o, "TotalPriceBeforeDiscounts", totalPriceBeforeDiscounts);
    putIfSet(o, "NetPrice", netPrice);
    putIfSet(o, "CalculatedPrice", calculatedPrice);
    putIfSet(o, "VatCategories", vatCategories);
    // For an order that was read this holds at least "0.0"; null goes out only when code built the
    // order and left it unset.
    put(o, "DiscountPercentage", discountPercentage);
    putIfSet(o, "TotalDiscountAmount", totalDiscountAmount);
    // The comparison is on the exact text: "0%" is dropped, while "10%" and also "0.0%" are
    // written.
    if (totalDiscountPercentage && *totalDiscountPercentage != QLatin1String("0%"))
        put(o, "TotalDiscountPercentage", *totalDiscountPercentage);
    putIfSet(o, "DineInData", dineInData);
    putIfSet(o, "TakeAwayData", takeAwayData);
    putIfSet(o, "DeliveryData", deliveryData);
    putIfSet(o, "TabData", tabData);
    putIfSet(o, "OrderProducts", orderProducts);
    putIfSet(o, "CustomerId", customerId);
    putIfSet(o, "Customer", customer);
    // An order without payments sends an empty array, neither null nor a missing key.
    put(o, "paymentTypeHistories", paymentTypeHistories.value_or(std::vector<PaymentHistoryModel>()));
    // The default is repeated on writing because an order built in code has not been through
    // readOrder and may have these flags unset.
    put(o, "HasTotalOrderDiscount", hasTotalOrderDiscount.value_or(false));
    put(o, "IsPercentageDiscount", isPercentageDiscount.value_or(false));
    // Unset totals go out as the integer 0, as the server has always received them.
    if (remainingPrice)
        put(o, "RemainingPrice", *remainingPrice);
    else
        put(o, "RemainingPrice", qint64(0));
    // The two branches cannot be folded into value_or(0), because that would yield a double and
    // lose the integer type of the default.
    if (paidAmount)
        put(o, "PaidAmount", *paidAmount);
    else
        put(o, "PaidAmount", qint64(0));
    putIfSet(o, "PrinterId", printerId);
    putIfSet(o, "IsPrinted", isPrinted);
    putIfSet(o, "WarningMessage", warningMessage);
    return o;
}
