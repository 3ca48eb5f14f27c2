#pragma once
// The order as client and server exchange it: a table's order and a takeaway order alike, with the parts
// that say which kind it is, its lines, payments and customer.

#include "customer_model.h"
#include "order_product_model.h"

struct APP_EXPORT UserModel {
    std::optional<QString> id{};

    static std::optional<UserModel> fromJson(const nlohmann::json &json);

    static std::optional<UserModel> fromJson(const Json::FastValue &json);
    nlohmann::ordered_json toJson() const;
};

// One payment made on an order.
struct APP_EXPORT PaymentHistoryModel {
    std::optional<QString> paymentTypeId{};
    std::optional<qint64> paymentV3Id{};
    std::optional<QString> paymentTypeText{};
    std::optional<double> amount{};
    std::optional<double> tipAmount{};
    std::optional<QString> dtStamp{};
    std::optional<bool> isCancelled{};
    std::optional<bool> isPartialPayment{};

    static std::optional<PaymentHistoryModel> fromJson(const nlohmann::json &json);

    static std::optional<PaymentHistoryModel> fromJson(const Json::FastValue &json);
    nlohmann::ordered_json toJson() const;
};

struct APP_EXPORT DineInDataModel {
    std::optional<QString> tableId{};
    std::optional<qint64> numberOfPersons{};
    std::optional<QString> tableTempText{}; // the table's temporary name for this order
    std::optional<qint64> plateOrderNumber{};
    std::optional<qint64> orderNumber{};
    std::optional<qint64> dailyOrderNumber{};
    std::optional<std::vector<PaymentHistoryModel>> paymentTypeHistories{};

    static std::optional<DineInDataModel> fromJson(const nlohmann::json &json);

    static std::optional<DineInDataModel> fromJson(const Json::FastValue &json);
    nlohmann::ordered_json toJson() const;
};

struct APP_EXPORT TakeAwayDataModel {
    std::optional<bool> onHold{}; // held under its call name
    std::optional<qint64> orderNumber{};
    std::optional<qint64> dailyOrderNumber{};
    std::optional<QString> callName{};

    static std::optional<TakeAwayDataModel> fromJson(const nlohmann::json &json);

    static std::optional<TakeAwayDataModel> fromJson(const Json::FastValue &json);
    nlohmann::ordered_json toJson() const;
};

struct APP_EXPORT TabDataModel {
    std::optional<QString> tabOrderName{};
    std::optional<qint64> orderNumber{};
    std::optional<qint64> dailyOrderNumber{};

    static std::optional<TabDataModel> fromJson(const nlohmann::json &json);

    static std::optional<TabDataModel> fromJson(const Json::FastValue &json);
    nlohmann::ordered_json toJson() const;
};

struct APP_EXPORT DeliveryInformationModel {
    std::optional<QString> id{};
    std::optional<QString> streetAndNumber{};
    std::optional<QString> zipCode{};
    std::optional<QString> city{};
    std::optional<QString> countryId{};
    std::optional<QString> addressPhone{};
    std::optional<QString> floor{};
    std::optional<QString> bell{};
    std::optional<QString> addressNotes{};
    std::optional<QString> deliveryNotes{};
    std::optional<QString> resultNotes{};
    std::optional<qint64> resultStatus{};

    static std::optional<DeliveryInformationModel> fromJson(const nlohmann::json &json);

    static std::optional<DeliveryInformationModel> fromJson(const Json::FastValue &json);
    nlohmann::ordered_json toJson() const;
};

struct APP_EXPORT DeliveryDataModel {
    std::optional<QString> customerAddressId{};
    std::optional<QString> driverId{};
    // A stamp that does not parse as an ISO 8601 date-time stays unset.
    std::optional<QDateTime> dtAssign{};
    std::optional<QDateTime> dtDeparture{};
    std::optional<QDateTime> dtDelivered{};
    std::optional<QDateTime> dtArrival{};
    std::optional<qint64> deliveryStatus{};
    std::optional<qint64> previousOrderStatus{};
    std::optional<DeliveryInformationModel> deliveryInformation{};
    std::optional<qint64> orderNumber{};
    std::optional<qint64> dailyOrderNumber{};

    static std::optional<DeliveryDataModel> fromJson(const nlohmann::json &json);

    static std::optional<DeliveryDataModel> fromJson(const Json::FastValue &json);
    nlohmann::ordered_json toJson() const;
};

class APP_EXPORT OrderModel {
public:
    OrderModel() = default;
    OrderModel(const OrderModel &) = default;
    OrderModel(OrderModel &&) = default;
    OrderModel &operator=(const OrderModel &) = default;
    OrderModel &operator=(OrderModel &&) = default;
    virtual ~OrderModel() = default;

    std::optional<QString> id{};
    std::optional<bool> offline{};
    std::optional<qint64> orderOrigin{}; // 2 dine-in, 1 takeaway
    std::optional<qint64> orderStatus{}; // a new order has 1
    std::optional<qint64> language{};
    std::optional<QString> dtInitial{}; // read from "DTInitial", written as "DTtInitial"
    std::optional<QString> dtStamp{};
    std::optional<QString> machineId{};
    std::optional<UserModel> user{};
    std::optional<QString> comments{};
    std::optional<qint64> paymentType{};
    std::optional<double> totalPrice{};
    std::optional<double> totalPriceBeforeDiscounts{};
    std::optional<double> netPrice{};
    std::optional<double> calculatedPrice{};
    std::optional<double> remainingPrice{};
    std::optional<double> paidAmount{};
    std::optional<std::vector<VatCategoriesModel>> vatCategories{};
    std::optional<double> totalDiscountAmount{};
    std::optional<QString> totalDiscountPercentage{}; // as the server shows it
    std::optional<QString> discountPercentage{};      // "0.0" when the server sent none
    std::optional<bool> hasTotalOrderDiscount{};
    std::optional<bool> isPercentageDiscount{};
    std::optional<DineInDataModel> dineInData{};
    std::optional<TakeAwayDataModel> takeAwayData{};
    std::optional<DeliveryDataModel> deliveryData{};
    std::optional<TabDataModel> tabData{};
    std::optional<std::vector<OrderProductModelPtr>> orderProducts{}; // never holds a null pointer
    std::optional<QString> customerId{};
    std::optional<CustomerModel> customer{};
    // read from "PaymentTypeHistories", written as "paymentTypeHistories"
    std::optional<std::vector<PaymentHistoryModel>> paymentTypeHistories{};
    std::optional<double> unsentProductTotal{};
    std::optional<QString> paymentTypeID{}; // the order's default payment type
    std::optional<QString> printerId{};     // the tax-device printer chosen for the order
    std::optional<bool> isPrinted{};        // the order form has been printed
    std::optional<QString> warningMessage{};

    static std::optional<OrderModel> fromJson(const nlohmann::json &json);

    static std::optional<OrderModel> fromJson(const Json::FastValue &json);
    // The receipt records replace the writer; a call through an OrderModel reference writes the object's own
    // class.
    virtual nlohmann::ordered_json toJson() const;

protected:
    // Reads the order's own keys into this object; throws JsonFormatError.
    template <class Object>
    void readOrder(const Object &json); // either parser's object
};

using OrderModelPtr = std::shared_ptr<OrderModel>;
