#pragma once

#include <functional>

#include "engine/tween/TweenHandle.h"

namespace dv {

// A handle to a sequence: steps are added in the frame it was made, before it starts to run.
// Tweens added to it are driven by it and end with it.
class SequenceHandle : public TweenHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(TweenHandle handle) : TweenHandle(handle) {}

    // Runs TWEEN after everything added so far (its delay and loops included).
    SequenceHandle& Append(TweenHandle tween);
    // Runs TWEEN at the same time as the step added last.
    SequenceHandle& Join(TweenHandle tween);
    // Waits SECONDS before the next step.
    SequenceHandle& AppendInterval(float seconds);
    // Calls CALLBACK when the sequence reaches this point (each loop; backwards too in Yoyo).
    SequenceHandle& AppendCallback(std::function<void()> callback);

    // The settings of TweenHandle, returning the sequence so that steps can follow.
    SequenceHandle& SetLoops(int count, LoopType type = LoopType::Restart);
    SequenceHandle& SetDelay(float seconds);
    SequenceHandle& SetUpdate(bool realTime);
    SequenceHandle& SetTarget(Object& target);
    SequenceHandle& OnComplete(std::function<void()> callback);
};

}  // namespace dv
