#include "engine/tween/PropertyTween.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace dv {

namespace {
// Playheads are sums of frame times; allow for their rounding at loop boundaries.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

PropertyTween::PropertyTween(Object* tweenTarget, std::int64_t frame, double seconds,
                             Track valueTrack, std::function<void()> endAction)
    : TweenBase(tweenTarget, frame),
      duration(std::max(0.0, seconds)),
      track(std::move(valueTrack)),
      action(std::move(endAction)) {}

void PropertyTween::Advance(double seconds) {
    position += seconds;
    const bool finished = EvaluateAt(position);
    if (!IsPlaying()) return;
    if (completeRequested) {
        CompleteNow();
    } else if (finished) {
        Complete();
    }
}

void PropertyTween::Stop(bool complete) {
    if (!IsPlaying()) return;
    if (!complete || !TargetAlive()) {
        End(TweenState::Killed);
    } else if (evaluating) {
        // Asked from its own setter: finish once that write returns.
        completeRequested = true;
    } else {
        CompleteNow();
    }
}

void PropertyTween::CompleteNow() {
    completeRequested = false;
    position = EndPosition();
    EvaluateAt(position);
    if (IsPlaying()) Complete();
}

bool PropertyTween::EvaluateAt(double playhead) {
    if (!TargetAlive()) {
        End(TweenState::Killed);
        return false;
    }
    if (playhead + kTimeEpsilon < delay) {
        if (started) Write(0.0);
        return false;
    }
    if (!started) {
        started = true;
        evaluating = true;
        if (track.capture) track.capture();
        evaluating = false;
    }
    const LoopPoint point = Locate(playhead - delay);
    Write(point.progress);
    return point.finished;
}

void PropertyTween::Write(double progress) {
    if (!track.apply) return;
    evaluating = true;
    track.apply(EaseValue(ease, static_cast<float>(progress)));
    evaluating = false;
}

PropertyTween::LoopPoint PropertyTween::Locate(double sinceDelay) const {
    if (duration <= kTimeEpsilon) return {1.0, true};
    const bool yoyo = loopType == LoopType::Yoyo;
    if (!IsEndless() && sinceDelay >= duration * loops - kTimeEpsilon) {
        const bool endsBackwards = yoyo && (loops - 1) % 2 == 1;
        return {endsBackwards ? 0.0 : 1.0, true};
    }
    double loop = std::floor(std::max(0.0, sinceDelay) / duration);
    double local = sinceDelay - loop * duration;
    // A loop boundary belongs to the loop it ends, so the frame that lands on it shows the end.
    if (loop > 0.0 && local <= kTimeEpsilon) {
        loop -= 1.0;
        local = duration;
    }
    double progress = std::clamp(local / duration, 0.0, 1.0);
    if (yoyo && std::fmod(loop, 2.0) == 1.0) progress = 1.0 - progress;
    return {progress, false};
}

double PropertyTween::EndPosition() const {
    if (!IsEndless()) return TotalDuration();
    if (duration <= kTimeEpsilon) return delay;
    // The loop being played, counting a boundary as the end of the loop before it.
    const double sinceDelay = std::max(0.0, position - delay);
    const double loopsToEnd = std::max(1.0, std::ceil(sinceDelay / duration - kTimeEpsilon));
    return delay + loopsToEnd * duration;
}

void PropertyTween::Complete() {
    // Completed before any callback runs, so a callback that kills or queries it sees the end.
    state = TweenState::Completed;
    const std::function<void()> endAction = std::exchange(action, nullptr);
    const std::function<void()> callback = std::exchange(onComplete, nullptr);
    RunTweenCallback(endAction, "delayed call");
    RunTweenCallback(callback, "OnComplete");
}

void PropertyTween::RunEndCallbacks() const {
    // Copies: a callback may replace them through the handle while it runs.
    const std::function<void()> endAction = action;
    const std::function<void()> callback = onComplete;
    RunTweenCallback(endAction, "delayed call");
    RunTweenCallback(callback, "OnComplete");
}

}  // namespace dv
