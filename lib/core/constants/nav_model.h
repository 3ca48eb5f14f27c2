#pragma once
// Entries of the main screen's top menu, the navigation drawer and the menu editor, and of the narrow
// window's bottom bar.

#include <QMetaType>
#include <QString>
#include <QVariantMap>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "app_export.h"

class APP_EXPORT NavModel {
    Q_GADGET
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(QString title READ qmlTitle)
    Q_PROPERTY(QString icon READ qmlIcon)
    Q_PROPERTY(QString navType READ qmlNavType)
    Q_PROPERTY(QVariantList children READ qmlChildren)

public:
    // A page entry's page index of the main screen; a tool entry's own number.
    int id = 0;
    std::optional<QString> title;
    // The Material icon's name ("restaurant_menu"); tool entries have none.
    std::optional<QString> icon;
    std::optional<std::vector<NavModel>> children;
    // The tool a tool entry opens.
    std::optional<QString> navType;

    nlohmann::ordered_json toJson() const;
    QVariantMap toVariantMap() const;

    bool operator==(const NavModel &) const = default;

private:
    QString qmlTitle() const { return title.value_or(QString()); }
    QString qmlIcon() const { return icon.value_or(QString()); }
    QString qmlNavType() const { return navType.value_or(QString()); }
    QVariantList qmlChildren() const;
};

class APP_EXPORT NavigationBarModel {
    Q_GADGET
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(QString label READ qmlLabel)
    Q_PROPERTY(QString icon READ qmlIcon)

public:
    int id = 0;
    std::optional<QString> label;
    std::optional<QString> icon;

    nlohmann::ordered_json toJson() const;

    bool operator==(const NavigationBarModel &) const = default;

private:
    QString qmlLabel() const { return label.value_or(QString()); }
    QString qmlIcon() const { return icon.value_or(QString()); }
};

// The top menu's entries in order, titled in the current language.
APP_EXPORT std::vector<NavModel> topNav();

Q_DECLARE_METATYPE(NavModel)
Q_DECLARE_METATYPE(NavigationBarModel)
