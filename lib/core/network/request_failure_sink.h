#pragma once
// Where the request function reports a failed request: the path and the status ("unknown" when no status
// came back). Core owns the interface; start-up hands it the store that shows such failures.

#include <QString>

#include "app_export.h"

class APP_EXPORT RequestFailureSink {
public:
    // A sink that goes stops being the one in use.
    virtual ~RequestFailureSink();
    virtual void requestFailed(const QString &path, const QString &status) = 0;

    // The sink in use; none until start-up sets one (failures then go unreported).
    static RequestFailureSink *current();
    static void setCurrent(RequestFailureSink *sink);
};
