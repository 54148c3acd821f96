#pragma once

#include "game/services/Watchdog.h"

namespace QX {

// The watchdog on the desktop build: the operating system reports hung windows itself, so the
// time-out is only remembered and logged.
class LocalWatchdog : public Watchdog {
public:
    void SetTimeout(float seconds) override;

    // The last time-out set, in seconds; 0 before any.
    float Timeout() const { return timeout; }

private:
    float timeout = 0.0f;
};

}  // namespace QX
