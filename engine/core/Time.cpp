/*
 * Advances the engine's clocks and splits game time into fixed physics steps. BeginFrame must run
 * before NextFixedStep is asked in a frame, as it fills the accumulator and resets the step count.
 * The static functions read the running engine's instance.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace dv {

namespace {
// Sums of frame times can round slightly low; without this slack a step that is due could slip to
// the next frame.
constexpr double kFixedStepEpsilon = 1e-9;
// A slow frame runs at most this many physics steps; the rest of the time is dropped.
constexpr int kMaxFixedStepsPerFrame = 8;

Time& Current() {
    return Engine::Current().GetTime();
}
}  // namespace

float Time::DeltaTime() {
    const Time& t = Current();
    return static_cast<float>(t.inFixedStep ? kFixedStep * t.timeScale : t.delta);
}

float Time::UnscaledDeltaTime() {
    return static_cast<float>(Current().unscaledDelta);
}
float Time::GameTime() {
    return static_cast<float>(Current().gameTime);
}
float Time::UnscaledTime() {
    return static_cast<float>(Current().unscaledTime);
}
float Time::TimeScale() {
    return static_cast<float>(Current().timeScale);
}
void Time::SetTimeScale(float scale) {
    Current().timeScale = std::max(0.0f, scale);
}
float Time::FixedDeltaTime() {
    return static_cast<float>(kFixedStep);
}
std::int64_t Time::FrameCount() {
    return Current().frame;
}

void Time::BeginFrame(double realDelta) {
    ++frame;
    unscaledDelta = realDelta;
    unscaledTime += realDelta;
    delta = realDelta * timeScale;
    gameTime += delta;
    fixedAccumulator += delta;
    fixedStepsThisFrame = 0;
}

bool Time::NextFixedStep() {
    if (fixedAccumulator + kFixedStepEpsilon < kFixedStep) {
        inFixedStep = false;
        return false;
    }
    // A 0.5 s frame runs 8 steps (0.16 s) and drops the other 0.34 s. A remainder shorter than one
    // step has already returned above and is kept.
    if (fixedStepsThisFrame == kMaxFixedStepsPerFrame) {
        fixedAccumulator = 0.0;
        inFixedStep = false;
        return false;
    }
    fixedAccumulator = std::max(0.0, fixedAccumulator - kFixedStep);
    ++fixedStepsThisFrame;
    inFixedStep = true;
    return true;
}

}  // namespace dv
