#pragma once
// Bodies of the order actions' requests. They are only ever sent; every key is written, unset texts as null.

#include "json_helpers.h"

struct APP_EXPORT NumberOfPersonsModel {
    std::optional<QString> tableId{};
    qint64 orderOrigin = 0;
    qint64 numberOfPersons = 0;

    nlohmann::ordered_json toJson() const; // lower camel case keys
};

struct APP_EXPORT TableNameModel {
    std::optional<QString> tableId{};
    std::optional<QString> tempText{};

    nlohmann::ordered_json toJson() const;
};

struct APP_EXPORT ReceiptLanguageModel {
    std::optional<QString> orderId{};
    qint64 language = 0; // a LanguagesModel::value

    nlohmann::ordered_json toJson() const;
};

struct APP_EXPORT CancelOrderModel {
    std::optional<QString> tableId{};
    std::optional<QString> orderId{};
    qint64 orderOrigin = 0;

    nlohmann::ordered_json toJson() const;
};

struct APP_EXPORT OrderCommentsModel {
    std::optional<QString> tableId{};
    std::optional<QString> orderComments{}; // unset (null) when the comments are empty
    qint64 orderOrigin = 0;

    nlohmann::ordered_json toJson() const;
};
