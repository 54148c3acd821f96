#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/TweenManager.h"

namespace dv {

namespace {
// Playheads are sums of frame times; allow for their rounding at step and loop boundaries.
constexpr double kStepEpsilon = 1e-6;
}  // namespace

Sequence::Sequence(TweenManager& tweens, std::int64_t frame)
    : TweenBase(nullptr, frame), manager(tweens) {}

bool Sequence::AddStep(Step step) {
    if (started || !IsPlaying()) {
        spdlog::warn("Sequence: steps can only be added before it starts to run");
        return false;
    }
    steps.push_back(std::move(step));
    Layout();
    return true;
}

bool Sequence::AddTween(TweenHandle handle, bool joined) {
    auto* child = dynamic_cast<PropertyTween*>(manager.Find(handle));
    if (child == nullptr || !child->IsPlaying()) {
        spdlog::warn("Sequence: the tween added is gone or is a sequence (sequences do not nest)");
        return false;
    }
    if (child->IsOwned() || child->HasBegun()) {
        spdlog::warn("Sequence: the tween added is already running or in a sequence");
        return false;
    }
    if (child->IsEndless()) spdlog::warn("Sequence: a tween with endless loops plays them once");
    Step step;
    step.kind = StepKind::Tween;
    step.joined = joined;
    step.tween = handle;
    if (!AddStep(std::move(step))) return false;
    child->MarkOwned();
    return true;
}

bool Sequence::Append(TweenHandle tween) {
    return AddTween(tween, false);
}

bool Sequence::Join(TweenHandle tween) {
    return AddTween(tween, true);
}

bool Sequence::AppendInterval(double seconds) {
    Step step;
    step.kind = StepKind::Interval;
    step.interval = std::max(0.0, seconds);
    return AddStep(std::move(step));
}

bool Sequence::AppendCallback(std::function<void()> callback) {
    Step step;
    step.kind = StepKind::Callback;
    step.callback = std::move(callback);
    return AddStep(std::move(step));
}

PropertyTween* Sequence::Child(const Step& step) const {
    if (step.kind != StepKind::Tween) return nullptr;
    auto* child = static_cast<PropertyTween*>(manager.Find(step.tween));
    return child != nullptr && child->IsPlaying() ? child : nullptr;
}

void Sequence::Layout() {
    double cursor = 0.0;
    double lastStart = 0.0;
    for (Step& step : steps) {
        const PropertyTween* child = Child(step);
        step.span = step.kind == StepKind::Interval ? step.interval
                    : child != nullptr              ? child->SpanInSequence()
                                                    : 0.0;
        step.at = step.joined ? lastStart : cursor;
        // A join after a wait joins the step before the wait.
        if (step.kind != StepKind::Interval) lastStart = step.at;
        cursor = std::max(cursor, step.at + step.span);
    }
    length = cursor;
}

void Sequence::Begin() {
    started = true;
    // Settings of the tweens in it may have changed since they were added.
    Layout();
}

double Sequence::Total() const {
    if (length <= kStepEpsilon) return 0.0;
    return IsEndless() ? std::numeric_limits<double>::infinity() : length * loops;
}

void Sequence::Advance(double seconds) {
    if (!TargetAlive()) {
        End(TweenState::Killed);
        return;
    }
    position += seconds;
    if (position + kStepEpsilon < delay) return;
    if (!started) Begin();
    Walk(std::min(position - delay, Total()));
    if (!IsPlaying()) return;
    if (completeRequested || playhead >= Total() - kStepEpsilon) CompleteNow();
}

void Sequence::Walk(double goal) {
    walking = true;
    while (IsPlaying()) {
        const double loopStart = static_cast<double>(pass) * length;
        const double loopEnd = loopStart + length;
        const double to = std::clamp(std::min(goal, loopEnd) - loopStart, 0.0, length);
        if (IsBackwardPass()) {
            PlayBackwards(length - to);
        } else {
            PlayForwards(to);
        }
        playhead = std::max(playhead, std::min(goal, loopEnd));
        // A loop boundary belongs to the loop it ends; the next one starts with more time.
        if (goal <= loopEnd + kStepEpsilon || length <= kStepEpsilon) break;
        playhead = loopEnd;
        ++pass;
        BeginNextPass();
    }
    walking = false;
}

void Sequence::PlayForwards(double to) {
    // By index: a callback may start tweens, but steps are fixed once the sequence runs. No
    // early exit: a join after a wait starts before the wait.
    for (std::size_t i = 0; i < steps.size() && IsPlaying(); ++i) {
        Step& step = steps[i];
        if (step.passDone || step.at > to + kStepEpsilon) continue;
        if (step.kind == StepKind::Callback) {
            step.passDone = true;
            const std::function<void()> callback = step.callback;
            RunTweenCallback(callback, "sequence callback");
        } else if (PropertyTween* child = Child(step)) {
            const bool ended = child->EvaluateAt(to - step.at);
            if (ended && child->IsPlaying()) {
                step.passDone = true;
                child->RunEndCallbacks();
            }
        }
    }
}

void Sequence::PlayBackwards(double to) {
    // Last step first, so that the earliest tween of a property writes last.
    for (std::size_t i = steps.size(); i-- > 0 && IsPlaying();) {
        Step& step = steps[i];
        if (step.passDone || step.at + step.span < to - kStepEpsilon) continue;
        if (step.kind == StepKind::Callback) {
            step.passDone = true;
            const std::function<void()> callback = step.callback;
            RunTweenCallback(callback, "sequence callback");
        } else if (PropertyTween* child = Child(step)) {
            child->EvaluateAt(std::max(0.0, to - step.at));
            if (to <= step.at + kStepEpsilon) step.passDone = true;
        }
    }
}

void Sequence::BeginNextPass() {
    for (Step& step : steps) step.passDone = false;
    if (loopType == LoopType::Yoyo) {
        // The turning point was just reached by the previous pass, whose callbacks there ran.
        const double edge = IsBackwardPass() ? length : 0.0;
        for (Step& step : steps) {
            if (step.kind == StepKind::Callback && std::abs(step.at - edge) <= kStepEpsilon) {
                step.passDone = true;
            }
        }
        return;
    }
    // Restart: every tween that ran goes back to its start value, the earliest last.
    for (std::size_t i = steps.size(); i-- > 0;) {
        PropertyTween* child = Child(steps[i]);
        if (child != nullptr && child->HasBegun()) child->EvaluateAt(0.0);
    }
}

void Sequence::CompleteNow() {
    completeRequested = false;
    if (!started) Begin();
    const double end =
        IsEndless() && length > kStepEpsilon ? static_cast<double>(pass + 1) * length : Total();
    Walk(end);
    if (!IsPlaying()) return;
    End(TweenState::Completed);
    Finish();
}

void Sequence::Stop(bool complete) {
    if (!IsPlaying()) return;
    if (!complete || !TargetAlive()) {
        End(TweenState::Killed);
    } else if (walking) {
        // Asked from one of its own callbacks: finish once the current walk returns.
        completeRequested = true;
    } else {
        CompleteNow();
    }
}

void Sequence::End(TweenState endState) {
    TweenBase::End(endState);
    for (const Step& step : steps) {
        if (PropertyTween* child = Child(step)) child->End(endState);
    }
}

}  // namespace dv
