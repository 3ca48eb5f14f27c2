#pragma once

#include "platform_services.h"

// Inhibits the desktop's screensaver over D-Bus where the service exists; otherwise does nothing.
class ScreensaverWakeLock : public WakeLock {
public:
    void enable() override;
    void disable() override;

private:
    quint32 m_cookie = 0;
};
