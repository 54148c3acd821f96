#pragma once

#include <cstdint>

namespace dv {

// Game time (scaled by the time scale) and real time of the running engine. Game code reads the
// static functions; the engine advances the instance once per frame.
class Time {
public:
    // Seconds of game time since the previous frame (the fixed step inside FixedUpdate).
    static float DeltaTime();
    // Real seconds since the previous frame, whatever the time scale.
    static float UnscaledDeltaTime();
    // Seconds of game time since the engine started.
    static float GameTime();
    // Real seconds since the engine started, counted in frames.
    static float UnscaledTime();
    // 1 is normal speed, 0 stops game time; 0.35 is a slow motion.
    static float TimeScale();
    static void SetTimeScale(float scale);
    // 0.02 s: the length of a physics step.
    static float FixedDeltaTime();
    // Frames begun since the engine started; the first frame is 1.
    static std::int64_t FrameCount();

    // Engine side.
    static constexpr double kFixedStep = 0.02;
    void BeginFrame(double realDelta);
    // True while another fixed step is due this frame (at most a few per frame).
    bool NextFixedStep();
    void EndFixedSteps() { inFixedStep = false; }
    double PreciseGameTime() const { return gameTime; }
    double PreciseUnscaledTime() const { return unscaledTime; }
    // This frame's advance of game time and of real time.
    double PreciseDeltaTime() const { return delta; }
    double PreciseUnscaledDeltaTime() const { return unscaledDelta; }
    std::int64_t Frame() const { return frame; }

private:
    double gameTime = 0.0;
    double unscaledTime = 0.0;
    double delta = 0.0;
    double unscaledDelta = 0.0;
    double fixedAccumulator = 0.0;
    double timeScale = 1.0;
    std::int64_t frame = 0;
    int fixedStepsThisFrame = 0;
    bool inFixedStep = false;
};

}  // namespace dv
