/*
 * Keeps one table that maps a record's name to two type-erased functions, one for an nlohmann
 * value and one for the fast parser's value. Both come from the same template, which reads with
 * the record's own fromJson and writes with its toJson, so the two results for one record can be
 * compared directly. A caller either walks the whole table or looks up a single name, and gets
 * back ordered JSON, or nothing when the record refused. The table is built at first use and
 * shared from then on.
 */
#pragma once
// Every record that reads itself from JSON, by name: read a value and, when that works, write it again.
// Shared by the round-trip tests, the bad-input table and the fuzz target.

#include <functional>
#include <string>
#include <vector>

#include "capabilities_model.h"
#include "json_fast.h"
#include "card_payment_response_model.h"
#include "customer_model.h"
#include "customer_order_model.h"
#include "discount_model.h"
#include "initial_data_model.h"
#include "order_model.h"
#include "order_price_response_model.h"
#include "order_product_model.h"
#include "partial_payment_model.h"
#include "payment_response_model.h"
#include "pos_model.h"
#include "product_category_model.h"
#include "receipt_model.h"
#include "revenue_by_user_model.h"
#include "table_model.h"
#include "tax_machine_printer_model.h"
#include "text_model.h"

namespace RecordRegistry {

struct Reader {
    // The lookup key, matched exactly. Round-trip fixtures carry it in their "record" field, so
    // renaming an entry means changing those fixtures too.
    std::string name;
    // std::nullopt when the record cannot read the value; else what the record writes (an empty object for
    // the records that have no writer).
    std::function<std::optional<nlohmann::ordered_json>(const nlohmann::json &)> readAndWrite;
    // The same over the fast parser's value.
    std::function<std::optional<nlohmann::ordered_json>(const Json::FastValue &)> readAndWriteFast;
};

// T::fromJson has to accept Value and return something that tests false on refusal. An exception
// from reading or writing is passed on to the caller, not turned into std::nullopt.
template <class T, class Value>
std::optional<nlohmann::ordered_json> readAndWrite(const Value &j) {
    auto r = T::fromJson(j);
    if (!r)
        return std::nullopt;
    // Decided per record at compile time, so one without a toJson() still builds. Its {} then
    // tells only that the read worked, not which values were read.
    if constexpr (requires { r->toJson(); })
        return r->toJson();
    else
        return nlohmann::ordered_json::object();
}

// Instantiates the template for both value kinds, so a record that cannot be read from one of them
// breaks the build. The name is given by hand and must be kept in step with T.
template <class T>
Reader reader(const char *name) {
    return {name, readAndWrite<T, nlohmann::json>, readAndWrite<T, Json::FastValue>};
}

// A function-local static is initialised once, even with several threads calling, and as the table
// is const, pointers into it stay valid until exit. Results gathered by walking it share its
// order, so two runs can be compared index by index.
inline const std::vector<Reader> &readers() {
    static const std::vector<Reader> all = {
        reader<OrderModel>("OrderModel"),
        reader<UserModel>("UserModel"),
        reader<DineInDataModel>("DineInDataModel"),
        reader<TakeAwayDataModel>("TakeAwayDataModel"),
        reader<DeliveryDataModel>("DeliveryDataModel"),
        reader<DeliveryInformationModel>("DeliveryInformationModel"),
        reader<TabDataModel>("TabDataModel"),
        reader<PaymentHistoryModel>("PaymentHistoryModel"),
        reader<OrderProductModel>("OrderProductModel"),
        reader<OrderProductModifiersModel>("OrderProductModifiersModel"),
        reader<DineInOrderProductDataModel>("DineInOrderProductDataModel"),
        reader<TotalProductVatModel>("TotalProductVatModel"),
        reader<TotalModifiersVatModel>("TotalModifiersVatModel"),
        reader<VatCategoriesModel>("VatCategoriesModel"),
        reader<SizeModel>("SizeModel"),
        reader<OrderPriceResponseModel>("OrderPriceResponseModel"),
        reader<PartialPaymentResponseModel>("PartialPaymentResponseModel"),
        reader<PaymentResponseModel>("PaymentResponseModel"),
        reader<CardPaymentResponseModel>("CardPaymentResponseModel"),
        reader<PosModel>("PosModel"),
        reader<ReceiptModel>("ReceiptModel"),
        reader<ReceiptDetailsModel>("ReceiptDetailsModel"),
        reader<PastReceiptModel>("PastReceiptModel"),
        reader<TaxMachinePrinterModel>("TaxMachinePrinterModel"),
        reader<DiscountModel>("DiscountModel"),
        reader<DiscountTypeModel>("DiscountTypeModel"),
        reader<RevenueByUserModel>("RevenueByUserModel"),
        reader<CustomerOrderModel>("CustomerOrderModel"),
        reader<InitialDataModel>("InitialDataModel"),
        reader<LanguageTextModel>("LanguageTextModel"),
        reader<SettingsModel>("SettingsModel"),
        reader<BranchSettingsModel>("BranchSettingsModel"),
        reader<LanguagesModel>("LanguagesModel"),
        reader<CurrencyModel>("CurrencyModel"),
        reader<TableStatusModel>("TableStatusModel"),
        reader<OrderOriginsModel>("OrderOriginsModel"),
        reader<OrderTypesModel>("OrderTypesModel"),
        reader<PlateOrdersModel>("PlateOrdersModel"),
        reader<PaymentTypeModel>("PaymentTypeModel"),
        reader<CapabilitiesModel>("CapabilitiesModel"),
        reader<TextModel>("TextModel"),
        reader<TableCategoryModel>("TableCategoryModel"),
        reader<TableModel>("TableModel"),
        reader<ProductCategoryModel>("ProductCategoryModel"),
        reader<CatalogueProductModel>("CatalogueProductModel"),
        reader<ModifiersModel>("ModifiersModel"),
        reader<QualifiersModel>("QualifiersModel"),
        reader<CustomerModel>("CustomerModel"),
        reader<CustomerInvoiceInfoModel>("CustomerInvoiceInfoModel"),
        reader<CustomerAddressModel>("CustomerAddressModel"),
        reader<AadeInfoModel>("AadeInfoModel"),
    };
    return all;
}

// A linear scan where the first match wins. The pointer refers into the static table and is not
// the caller's to delete; a name not listed, such as "ordermodel" for "OrderModel", gives nullptr.
inline const Reader *find(const std::string &name) {
    for (const Reader &r : readers())
        if (r.name == name)
            return &r;
    return nullptr;
}

} // namespace RecordRegistry
