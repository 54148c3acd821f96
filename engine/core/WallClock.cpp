/*
 * Measures the steady time between successive calls, the first one counting from construction.
 */
#include "engine/core/WallClock.h"

#include <algorithm>

namespace dv {

WallClock::WallClock(double maxDeltaSeconds)
    : last(std::chrono::steady_clock::now()), maxDelta(maxDeltaSeconds) {}

double WallClock::NextFrameDelta() {
    const auto now = std::chrono::steady_clock::now();
    const double delta = std::chrono::duration<double>(now - last).count();
    // Stored unclamped: after a 3 s stall 0.1 is returned and the rest is dropped.
    last = now;
    return std::clamp(delta, 0.0, maxDelta);
}

}  // namespace dv
