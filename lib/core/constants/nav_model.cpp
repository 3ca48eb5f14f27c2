/*
 * Converts menu entries to JSON and to Qt variants. The conversions of NavModel call themselves
 * for the children, so one call on an entry yields the whole tree below it. An absent optional
 * stays in the result, as null in JSON and as an invalid QVariant in the map, so the set of keys
 * is the same for every entry.
 */
#include "nav_model.h"

#include <QVariantList>

namespace {

nlohmann::ordered_json textJson(const std::optional<QString> &text) {
    return text ? nlohmann::ordered_json(text->toStdString()) : nlohmann::ordered_json(nullptr);
}

} // namespace

nlohmann::ordered_json NavModel::toJson() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["id"] = id;
    j["title"] = textJson(title);
    j["icon"] = textJson(icon);
    // An absent child list becomes null and an empty one becomes [], so the two remain
    // distinguishable.
    if (children) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const NavModel &child : *children) list.push_back(child.toJson());
        j["children"] = list;
    } else {
        j["children"] = nullptr;
    }
    j["navType"] = textJson(navType);
    return j;
}

// Wraps each child as a NavModel without descending further. Absent and empty lists both come out
// empty here.
QVariantList NavModel::qmlChildren() const {
    QVariantList list;
    if (children)
        for (const NavModel &child : *children) list.append(QVariant::fromValue(child));
    return list;
}

QVariantMap NavModel::toVariantMap() const {
    QVariantList kids;
    if (children)
        for (const NavModel &child : *children) kids.append(child.toVariantMap());
    return {
        {QStringLiteral("id"), id},
        {QStringLiteral("title"), title ? QVariant(*title) : QVariant()},
        {QStringLiteral("icon"), icon ? QVariant(*icon) : QVariant()},
        {QStringLiteral("children"), children ? QVariant(kids) : QVariant()},
        {QStringLiteral("navType"), navType ? QVariant(*navType) : QVariant()},
    };
}

nlohmann::ordered_json NavigationBarModel::toJson() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["id"] = id;
    j["label"] = textJson(label);
    j["icon"] = textJson(icon);
    return j;
}
