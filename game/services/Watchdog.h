#pragma once

namespace QX {

// The not-responding watchdog: reports the app when its main thread stalls longer than the
// time-out.
class Watchdog {
public:
    virtual ~Watchdog() = default;

    // SECONDS of main-thread stall before a report (8 s in this game).
    virtual void SetTimeout(float seconds) = 0;
};

}  // namespace QX
