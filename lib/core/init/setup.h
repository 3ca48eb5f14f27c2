#pragma once

#include "app_export.h"

// Fills the service locator with one instance of every store, in the fixed order, then subscribes the domain
// event listeners. Safe to call more than once: later calls do nothing.
APP_EXPORT void setup();
