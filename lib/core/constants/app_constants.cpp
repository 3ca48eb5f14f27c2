/*
 * Hands QML the one AppConstants object and converts the menu and language tables to variant
 * lists.
 */
#include "app_constants.h"

#include "language_list.h"
#include "nav_model.h"

AppConstants *AppConstants::instance() {
    static AppConstants *self = new AppConstants;
    return self;
}

AppConstants *AppConstants::create(QQmlEngine *, QJSEngine *) {
    AppConstants *self = instance();
    // Without this the QML engine could delete the shared instance.
    QJSEngine::setObjectOwnership(self, QJSEngine::CppOwnership);
    return self;
}

QVariantList AppConstants::topNav() const {
    QVariantList list;
    // The leading :: picks the free function; otherwise this method would call itself.
    for (const NavModel &entry : ::topNav()) list.append(entry.toVariantMap());
    return list;
}

QVariantList AppConstants::qmlLanguageList() const {
    QVariantList list;
    for (const LanguageListModel &entry : languageList()) list.append(QVariant::fromValue(entry));
    return list;
}
