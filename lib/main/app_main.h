#pragma once

#include <QQmlApplicationEngine>

#include "app_export.h"

// The library's entry point, run by the program on the UI thread once the platform services are registered:
// fills the service locator, switches the wake lock on, starts the error reporting and loads the root view.
// Returns the engine that holds the root (owned by the caller).
APP_EXPORT QQmlApplicationEngine *startApplication();

// Prepares an engine to load the library's screens (import path, style). Used by the program and by tests.
APP_EXPORT void prepareEngine(QQmlEngine &engine);

// The root view's resource address.
APP_EXPORT QUrl rootViewUrl();
