/*
 * Holds references to animators, directors and listeners and runs them when OnPhase reports their
 * phase. Entries whose object is gone are erased at the start of the pass that uses them.
 * Callbacks may change the lists during a pass, so the animation pass walks by index and the
 * listener pass walks a copy.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"

namespace dv {

namespace {
// Asked just before each Step, so an object that an earlier one destroyed, disabled or paused in
// the same pass is skipped.
template <class T>
bool Runs(const Ref<T>& ref) {
    T* target = ref.Get();
    return target != nullptr && target->IsActiveAndEnabled() && !target->IsHeldByPause();
}
}  // namespace

AnimationSystem::AnimationSystem(AnimatorControllerLibrary* controllerLibrary,
                                 TimelineLibrary* timelineLibrary)
    : controllers(controllerLibrary), timelines(timelineLibrary) {}

AnimationSystem* AnimationSystem::Current() {
    return Engine::Exists() ? Engine::Current().GetSystem<AnimationSystem>() : nullptr;
}

void AnimationSystem::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Animation) RunAnimation();
    if (phase == FramePhase::AfterAnimation) RunAfterAnimation();
}

void AnimationSystem::Add(Animator& animator) {
    // Duplicates are not filtered: a component added twice would step twice a frame.
    animators.emplace_back(&animator);
}

void AnimationSystem::Add(PlayableDirector& director) {
    directors.emplace_back(&director);
}

void AnimationSystem::AddAfterAnimationListener(Component& owner,
                                                AfterAnimationListener& listener) {
    // The listener is a raw pointer whose validity is judged by OWNER alone, so it must live at
    // least as long as OWNER.
    listeners.push_back({Ref<Component>(&owner), &listener});
}

void AnimationSystem::RemoveAfterAnimationListener(const AfterAnimationListener& listener) {
    std::erase_if(listeners, [&](const Listener& entry) { return entry.listener == &listener; });
}

// Index loops: an event may wake new animators or directors while the pass runs.
void AnimationSystem::RunAnimation() {
    // Erasing happens before the loops, so no index shifts during the pass.
    std::erase_if(animators, [](const Ref<Animator>& ref) { return !ref; });
    std::erase_if(directors, [](const Ref<PlayableDirector>& ref) { return !ref; });
    // size() is read again each round: if the second of three animators wakes a fourth, the fourth
    // steps in this same frame.
    for (std::size_t i = 0; i < animators.size(); ++i) {
        if (Runs(animators[i])) animators[i]->Step();
    }
    for (std::size_t i = 0; i < directors.size(); ++i) {
        if (Runs(directors[i])) directors[i]->Step();
    }
}

void AnimationSystem::RunAfterAnimation() {
    std::erase_if(listeners, [](const Listener& entry) { return !entry.owner; });
    // A listener added during the pass is not in the copy and first runs next frame.
    const std::vector<Listener> snapshot = listeners;
    for (const Listener& entry : snapshot) {
        Component* owner = entry.owner.Get();
        if (owner == nullptr) continue;
        const auto* behaviour = dynamic_cast<const Behaviour*>(owner);
        // Only behaviours have an enabled state to test; other components go straight to the pause
        // check.
        if (behaviour != nullptr && !behaviour->IsActiveAndEnabled()) continue;
        if (owner->IsHeldByPause()) continue;
        // The copy still holds listeners that an earlier callback removed, so the live list
        // decides whether this one is called.
        const bool stillListed =
            std::any_of(listeners.begin(), listeners.end(),
                        [&](const Listener& l) { return l.listener == entry.listener; });
        if (stillListed) entry.listener->OnAfterAnimation();
    }
}

}  // namespace dv
