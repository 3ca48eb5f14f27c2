#pragma once

#include <memory>

#include "platform_services.h"

// Connectivity from the system's network information, loaded when first asked; when no backend loads, a
// fixed "online".
std::shared_ptr<ConnectivityService> makeSystemConnectivity();
