#pragma once
// The table plan: table categories (rooms or areas) with their tables; a table read again carries its
// dine-in order.

#include "order_model.h"

struct APP_EXPORT TableModel {
    std::optional<QString> id{};
    std::optional<QString> tableCategoryId{};
    std::optional<QString> tableCategoryName{};
    std::optional<qint64> tableStatus{}; // 1 is an available table
    std::optional<QString> color{};      // the server's colour text
    std::optional<qint64> sortOrder{};
    std::optional<std::vector<TextModel>> text{};
    std::optional<std::vector<QString>> tagTexts{};
    // A stamp that does not parse as an ISO 8601 date-time stays unset.
    std::optional<QDateTime> dtStampOrderCreated{};
    std::optional<QDateTime> dtStampOrderUpdated{};
    std::optional<QString> tableOrderTypeId{};
    std::optional<std::vector<QString>> orderTypeIds{};
    std::optional<qint64> numberOfPersons{};
    OrderModelPtr dineInOrder{}; // null when the table has none
    double onGoingOrderTotal = 0.0;
    std::optional<QString> tempText{}; // the table's temporary name

    static std::optional<TableModel> fromJson(const nlohmann::json &json);

    static std::optional<TableModel> fromJson(const Json::FastValue &json);
    nlohmann::ordered_json toJson() const;
    // A copy whose order and lines are objects of its own: for a second holder of one reply, since the
    // holders edit lines in place.
    TableModel withOwnOrder() const;
};

struct APP_EXPORT TableCategoryModel {
    std::optional<QString> id{};
    std::optional<std::vector<TextModel>> text{};
    std::optional<QString> color{};
    std::optional<qint64> sortOrder{};
    std::optional<std::vector<TableModel>> tables{};

    static std::optional<TableCategoryModel> fromJson(const nlohmann::json &json);

    static std::optional<TableCategoryModel> fromJson(const Json::FastValue &json);
    nlohmann::ordered_json toJson() const;
};
