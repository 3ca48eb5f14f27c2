#pragma once
// The debug logger. Silent in release builds (QT_NO_DEBUG_OUTPUT); never give it a token.

#include <QLoggingCategory>

#include "app_export.h"

APP_EXPORT Q_DECLARE_LOGGING_CATEGORY(lcApi)
APP_EXPORT Q_DECLARE_LOGGING_CATEGORY(lcApp)
APP_EXPORT Q_DECLARE_LOGGING_CATEGORY(lcOrder)
APP_EXPORT Q_DECLARE_LOGGING_CATEGORY(lcPayment)

// A readable multi-line layout for a JSON value: two-space indentation.
#define LOG_JSON(category, title, json) \
    qCDebug(category).noquote() << title << "\n" << QString::fromStdString((json).dump(2))
