#pragma once
// The machine's application settings, stored as the JSON text of this record ("appSettings"). The record has
// no defaults of its own: a missing key stays absent.

#include <QMetaType>
#include <QVariant>

#include "json_helpers.h"

class APP_EXPORT AppSettingsModel {
    Q_GADGET
    // QML reads absent fields as undefined.
    Q_PROPERTY(QVariant autoAdd READ qmlAutoAdd)
    Q_PROPERTY(QVariant paymentRedirect READ qmlPaymentRedirect)
    Q_PROPERTY(QVariant placeOrderRedirectToCategories READ qmlPlaceOrderRedirectToCategories)
    Q_PROPERTY(QVariant enablePartialPayment READ qmlEnablePartialPayment)
    Q_PROPERTY(QVariant selectInvoicePrinter READ qmlSelectInvoicePrinter)

public:
    std::optional<bool> autoAdd;
    std::optional<bool> paymentRedirect;
    std::optional<bool> placeOrderRedirectToCategories;
    std::optional<bool> enablePartialPayment;
    std::optional<bool> selectInvoicePrinter;

    static std::optional<AppSettingsModel> fromJson(const nlohmann::json &json);

    static std::optional<AppSettingsModel> fromJson(const Json::FastValue &json);
    // All five keys, absent fields as null.
    nlohmann::ordered_json toJson() const;

    bool operator==(const AppSettingsModel &) const = default;

private:
    QVariant qmlAutoAdd() const;
    QVariant qmlPaymentRedirect() const;
    QVariant qmlPlaceOrderRedirectToCategories() const;
    QVariant qmlEnablePartialPayment() const;
    QVariant qmlSelectInvoicePrinter() const;
};

Q_DECLARE_METATYPE(AppSettingsModel)
