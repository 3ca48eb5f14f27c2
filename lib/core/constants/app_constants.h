#pragma once
// Application-wide constants and the top menu's entries for QML.

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariantList>

#include "app_export.h"

class APP_EXPORT AppConstants : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString appName READ appName CONSTANT)
    // The fixed language table (code, name, label), for labelling languages by their own names.
    Q_PROPERTY(QVariantList languageList READ qmlLanguageList CONSTANT)

public:
    static AppConstants *instance();
    static AppConstants *create(QQmlEngine *, QJSEngine *);

    QString appName() const { return QStringLiteral("Pelmora v3"); }

    // The entries of `topNav()` as QML maps (id, title, icon, children, navType), in the current language.
    Q_INVOKABLE QVariantList topNav() const;

private:
    using QObject::QObject;
    QVariantList qmlLanguageList() const;
};
