#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/TweenBase.h"

namespace dv {

// One value eased from where it is when the tween starts to a fixed end value: a position, a
// colour, an alpha, anything a Track can read and write. A delayed call is one with no track.
class PropertyTween : public TweenBase {
public:
    // How the tween reaches its value: CAPTURE reads the start, APPLY writes the value at an
    // eased progress (0 start, 1 end, beyond for overshooting eases).
    struct Track {
        std::function<void()> capture;
        std::function<void(float)> apply;
    };

    // DURATION seconds per loop; ACTION runs when it completes, before OnComplete.
    PropertyTween(Object* target, std::int64_t createdFrame, double duration, Track track,
                  std::function<void()> action = {});

    void Advance(double seconds) override;
    void Stop(bool complete) override;
    double LoopDuration() const override { return duration; }

    // Shows the tween at POSITION seconds from its start (delay included), forwards or
    // backwards; true when that is at or past its end. Before its delay a tween that already
    // started shows its start value. Ends it quietly when its target is gone.
    bool EvaluateAt(double playhead);
    // What a sequence runs each time it passes this tween's end going forwards.
    void RunEndCallbacks() const;

private:
    struct LoopPoint {
        double progress;  // 0..1 along the current loop, already reversed for a Yoyo loop
        bool finished;
    };

    LoopPoint Locate(double sinceDelay) const;
    // Writes the value at PROGRESS (0..1) along the loop, eased.
    void Write(double progress);
    // The playhead at the end of the last loop, or of the current one when endless.
    double EndPosition() const;
    // Jumps to the end value, then Complete.
    void CompleteNow();
    // Completed, then the end action and OnComplete.
    void Complete();

    double duration;
    Track track;
    std::function<void()> action;
    bool evaluating = false;  // inside its own capture or setter
    bool completeRequested = false;
};

}  // namespace dv
