#pragma once
// A language entry (code, English name, own name) and, with code and id only, the machine's language choice.

#include <QMetaType>
#include <QString>

#include "json_helpers.h"

class APP_EXPORT LanguageListModel {
    Q_GADGET
    // QML reads absent fields as "".
    Q_PROPERTY(QString id READ qmlId)
    Q_PROPERTY(QString code READ qmlCode)
    Q_PROPERTY(QString name READ qmlName)
    Q_PROPERTY(QString label READ qmlLabel)

public:
    // The server's language id (digits).
    std::optional<QString> id;
    // Two-letter code in lower case ("en", "el", "es").
    std::optional<QString> code;
    // English name.
    std::optional<QString> name;
    // The language's own name.
    std::optional<QString> label;

    // The four keys, absent ones as null.
    nlohmann::ordered_json toJson() const;

    bool operator==(const LanguageListModel &) const = default;

private:
    QString qmlId() const { return id.value_or(QString()); }
    QString qmlCode() const { return code.value_or(QString()); }
    QString qmlName() const { return name.value_or(QString()); }
    QString qmlLabel() const { return label.value_or(QString()); }
};

Q_DECLARE_METATYPE(LanguageListModel)
