#pragma once

#include "engine/core/Clock.h"

namespace dv {

// Every frame lasts exactly STEP seconds (1/60 by default), so headless runs are repeatable.
class FixedStepClock : public Clock {
public:
    explicit FixedStepClock(double seconds = 1.0 / 60.0) : step(seconds) {}
    double NextFrameDelta() override { return step; }

private:
    double step;
};

}  // namespace dv
