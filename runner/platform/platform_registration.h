#pragma once

#include "platform_services.h"

// Registers the eight platform services, in order: connectivity, device information, secure key store,
// package information, file locations, error reporting, preference store, wake lock.
void registerPlatformServices(PlatformServices &services);
