/*
 * Sleeps up to a deadline that moves on by one frame's budget at a time.
 */
#include "engine/device/FramePacer.h"

#include <algorithm>
#include <thread>

namespace dv {

// Rates below 1, zero included, count as 1.
FramePacer::FramePacer(double framesPerSecond)
    : budget(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
          std::chrono::duration<double>(1.0 / std::max(framesPerSecond, 1.0)))),
      deadline(std::chrono::steady_clock::now() + budget) {}

void FramePacer::Wait() {
    const auto now = std::chrono::steady_clock::now();
    if (now < deadline) {
        std::this_thread::sleep_until(deadline);
        // Steps from the old deadline, so oversleeping does not add up.
        deadline += budget;
        return;
    }
    deadline = now + budget;
}

}  // namespace dv
