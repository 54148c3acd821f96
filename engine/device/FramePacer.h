#pragma once

#include <chrono>

namespace dv {

// Holds a loop to a frame rate by sleeping out what is left of each frame's budget; with vsync
// the swap has usually used it up already and the sleep is nil.
class FramePacer {
public:
    // FRAMESPERSECOND, typically 60.
    explicit FramePacer(double framesPerSecond = 60.0);
    // Sleeps until the current frame's budget is spent. A loop that fell behind starts afresh
    // rather than rushing frames to catch up.
    void Wait();

private:
    std::chrono::steady_clock::duration budget;
    std::chrono::steady_clock::time_point deadline;
};

}  // namespace dv
