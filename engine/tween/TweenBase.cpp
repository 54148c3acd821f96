/*
 * State and timing rules shared by tweens and sequences. The manager asks IsHeldByPause before
 * advancing and Targets when killing by object. Derived classes take their end from TotalDuration
 * and report completion through Finish, which runs the callback behind an exception barrier.
 */
#include "engine/tween/TweenBase.h"

#include <exception>
#include <limits>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace dv {

// hasTarget is kept apart from the reference, which turns empty on destruction: it tells a target
// that is gone from one that was never set.
TweenBase::TweenBase(Object* tweenTarget, std::int64_t frame)
    : target(tweenTarget), hasTarget(tweenTarget != nullptr), createdFrame(frame) {}

void TweenBase::SetTarget(Object* newTarget) {
    target = newTarget;
    hasTarget = newTarget != nullptr;
}

bool TweenBase::Targets(const Object& object) const {
    const Object* current = target.Get();
    if (current == nullptr) return false;
    if (current == &object) return true;
    const auto* component = dynamic_cast<const Component*>(current);
    return component != nullptr && &component->GetGameObject() == &object;
}

bool TweenBase::IsHeldByPause() const {
    // A tween whose target is gone is not held: it ends on its next move.
    if (hasTarget && !target) return false;
    return Engine::Exists() && Engine::Current().IsPausedFor(target.Get());
}

double TweenBase::TotalDuration() const {
    // Endless is stored as -1 loops, which would make the product negative. With delay 0.5, loops
    // of 2 s and a count of 3, the end is 6.5.
    if (IsEndless()) return std::numeric_limits<double>::infinity();
    return delay + LoopDuration() * loops;
}

double TweenBase::SpanInSequence() const {
    return delay + LoopDuration() * (IsEndless() ? 1 : loops);
}

void TweenBase::Finish() {
    // The state changes before the callback runs, so a callback that kills its own tween finds
    // nothing playing.
    state = TweenState::Completed;
    std::function<void()> callback = std::exchange(onComplete, nullptr);
    RunTweenCallback(callback, "OnComplete");
}

void RunTweenCallback(const std::function<void()>& callback, std::string_view what) {
    if (!callback) return;
    try {
        callback();
    } catch (const std::exception& error) {
        spdlog::error("Tween: {} threw: {}", what, error.what());
    } catch (...) {
        spdlog::error("Tween: {} threw an unknown exception", what);
    }
}

}  // namespace dv
