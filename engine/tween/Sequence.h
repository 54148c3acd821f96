#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/tween/TweenBase.h"
#include "engine/tween/TweenHandle.h"

namespace dv {

class PropertyTween;
class TweenManager;

// Tweens, waits and callbacks laid out on one timeline and played together, with the loops,
// delay and OnComplete of a tween. It drives the tweens added to it and ends them with itself;
// one whose target is destroyed drops out and the rest plays on. Sequences do not nest.
class Sequence : public TweenBase {
public:
    Sequence(TweenManager& manager, std::int64_t createdFrame);

    // Steps can be added until the sequence begins to run; false (and a warning) after that,
    // or for a tween that is gone, already running or in another sequence.
    bool Append(TweenHandle tween);
    bool Join(TweenHandle tween);
    bool AppendInterval(double seconds);
    bool AppendCallback(std::function<void()> callback);

    void Advance(double seconds) override;
    void Stop(bool complete) override;
    void End(TweenState endState) override;
    double LoopDuration() const override { return length; }

private:
    enum class StepKind { Tween, Interval, Callback };
    struct Step {
        StepKind kind = StepKind::Interval;
        bool joined = false;  // starts with the step before it instead of after everything
        TweenHandle tween;
        double interval = 0.0;
        std::function<void()> callback;
        double at = 0.0;        // start on the timeline of one loop
        double span = 0.0;      // its length there
        bool passDone = false;  // callback made / tween left at its end in this pass
    };

    bool AddStep(Step step);
    bool AddTween(TweenHandle handle, bool joined);
    PropertyTween* Child(const Step& step) const;
    void Layout();
    void Begin();
    // Plays the timeline up to GOAL seconds after the delay, loop by loop.
    void Walk(double goal);
    void PlayForwards(double to);
    void PlayBackwards(double to);
    void BeginNextPass();
    void CompleteNow();
    double Total() const;
    bool IsBackwardPass() const { return loopType == LoopType::Yoyo && pass % 2 == 1; }

    TweenManager& manager;
    std::vector<Step> steps;
    double length = 0.0;
    double playhead = 0.0;  // seconds played after the delay
    std::int64_t pass = 0;  // the loop being played
    bool walking = false;
    bool completeRequested = false;
};

}  // namespace dv
