#pragma once
// A short notice shown once at the foot of the main screen, posted through `AppViewModel.setSnackMessage`.

#include <QMetaType>
#include <QString>

#include "json_helpers.h"

class APP_EXPORT SnackMessageModel {
    Q_GADGET
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(int duration MEMBER duration)

public:
    QString message;
    // "success", "error", "warning" or "info".
    QString type;
    // Milliseconds.
    int duration = 0;

    nlohmann::ordered_json toJson() const;

    bool operator==(const SnackMessageModel &) const = default;
};

Q_DECLARE_METATYPE(SnackMessageModel)
