#pragma once

#include <chrono>

#include "engine/core/Clock.h"

namespace dv {

// Frame times from the steady clock, capped so that a stall (a debugger, a dragged window)
// does not turn into one huge step.
class WallClock : public Clock {
public:
    explicit WallClock(double maxDelta = 0.1);
    double NextFrameDelta() override;

private:
    std::chrono::steady_clock::time_point last;
    double maxDelta;
};

}  // namespace dv
