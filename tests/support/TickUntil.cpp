/*
 * Steps the engine on the calling thread, with a millisecond's sleep between frames, and tests the
 * condition before the deadline, so success on the last frame still counts.
 */
#include "tests/support/TickUntil.h"

#include <thread>

namespace dv::test {

bool TickUntil(Engine& engine, const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        engine.Tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace dv::test
