/*
 * Reads tables and their categories from JSON and writes them back. Each struct has one generic
 * filler behind both of its fromJson overloads; a category's filler reads its list of tables, and
 * a table's filler reads its dine-in order. A plain copy of a table shares that order through its
 * pointer, and withOwnOrder makes a copy that can be edited apart.
 */
#include "table_model.h"

#include "json_fast.h"

using namespace Json;

namespace {
constexpr auto fillTableModel = [](TableModel &r, const auto &j) {
        r.id = readText(j, "Id");
        r.tableCategoryId = readSharedText(j, "TableCategoryId");
        r.tableCategoryName = readSharedText(j, "TableCategoryName");
        r.tableStatus = readInt(j, "TableStatus");
        r.color = readSharedText(j, "Color");
        r.sortOrder = readInt(j, "SortOrder");
        r.text = readList<TextModel>(j, "Text");
        r.tagTexts = readTextList(j, "TagTexts");
        r.dtStampOrderCreated = readDateTime(j, "DTStampOrderCreated");
        r.dtStampOrderUpdated = readDateTime(j, "DTStampOrderUpdated");
        r.tableOrderTypeId = readSharedText(j, "TableOrderTypeId");
        r.orderTypeIds = readTextList(j, "OrderTypeIds");
        r.numberOfPersons = readInt(j, "NumberOfPersons");
        r.dineInOrder = readShared<OrderModel>(j, "DineInOrder");
        // A bare double, so the total has no unset state, unlike the optional fields around it.
        r.onGoingOrderTotal = readAmount(j, "OnGoingOrderTotal");
        r.tempText = readText(j, "TempText");
};
} // namespace

std::optional<TableModel> TableModel::fromJson(const nlohmann::json &json) { return readObject<TableModel>(json, fillTableModel); }
std::optional<TableModel> TableModel::fromJson(const FastValue &json) { return readObject<TableModel>(json, fillTableModel); }

TableModel TableModel::withOwnOrder() const {
    TableModel copy = *this;
    // Copies only the pointer to the order: until the next step both tables lead to the same
    // OrderModel.
    if (copy.dineInOrder) {
        // The order is cloned before its lines are replaced; the other way round, the new lines
        // would land in the original's order too.
        copy.dineInOrder = std::make_shared<OrderModel>(*copy.dineInOrder);
        // The cloned list still points to the original lines, so each is cloned in turn: an order
        // of three lines costs four new objects. An unset list is skipped, and the pointers in a
        // set one must not be null.
        if (auto &products = copy.dineInOrder->orderProducts)
            for (auto &line : *products) line = std::make_shared<OrderProductModel>(*line);
    }
    return copy;
}

nlohmann::ordered_json TableModel::toJson() const {
    auto o = object();
    put(o, "Id", id);
    put(o, "TableCategoryId", tableCategoryId);
    put(o, "TableCategoryName", tableCategoryName);
    put(o, "TableStatus", tableStatus);
    put(o, "Color", color);
    put(o, "SortOrder", sortOrder);
    // The text list and the order go through putIfSet; the other fields use put, which writes null
    // for an unset optional.
    putIfSet(o, "Text", text);
    put(o, "TagTexts", tagTexts);
    put(o, "DTStampOrderCreated", dtStampOrderCreated);
    put(o, "DTStampOrderUpdated", dtStampOrderUpdated);
    put(o, "TableOrderTypeId", tableOrderTypeId);
    put(o, "NumberOfPersons", numberOfPersons);
    put(o, "OrderTypeIds", orderTypeIds);
    put(o, "TempText", tempText);
    put(o, "OnGoingOrderTotal", onGoingOrderTotal);
    putIfSet(o, "DineInOrder", dineInOrder);
    return o;
}

namespace {
constexpr auto fillTableCategoryModel = [](TableCategoryModel &r, const auto &j) {
        r.id = readText(j, "Id");
        r.text = readList<TextModel>(j, "Text");
        r.color = readSharedText(j, "Color");
        r.sortOrder = readInt(j, "SortOrder");
        r.tables = readList<TableModel>(j, "Tables");
};
} // namespace

std::optional<TableCategoryModel> TableCategoryModel::fromJson(const nlohmann::json &json) { return readObject<TableCategoryModel>(json, fillTableCategoryModel); }
std::optional<TableCategoryModel> TableCategoryModel::fromJson(const FastValue &json) { return readObject<TableCategoryModel>(json, fillTableCategoryModel); }

nlohmann::ordered_json TableCategoryModel::toJson() const {
    auto o = object();
    put(o, "Id", id);
    putIfSet(o, "Text", text);
    putIfSet(o, "Tables", tables);
    put(o, "Color", color);
    put(o, "SortOrder", sortOrder);
    return o;
}
