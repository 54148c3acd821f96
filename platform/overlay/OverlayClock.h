#pragma once

#include "engine/core/Engine.h"

namespace dv::platform {

// The real time the overlays (adverts, toasts) count in: the engine's unscaled time, which in a
// run without a player advances by the fixed frame step, so their countdowns stay deterministic.
struct OverlayClock {
    // Real time is summed from frame steps: an action due at 1 s runs on the 60th 1/60 s frame
    // only with this much slack.
    static constexpr double kSlack = 1e-6;

    // Real seconds since the engine started.
    static double Now() { return Engine::Current().GetTime().PreciseUnscaledTime(); }
};

}  // namespace dv::platform
