#pragma once

#include <vector>

#include "engine/animation/AfterAnimationListener.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"

namespace dv {

class Animator;
class AnimatorControllerLibrary;
class Component;
class PlayableDirector;
class TimelineLibrary;

// Advances every live, enabled animator and then every playing director in the Animation
// phase, in the order they woke; then calls the after-animation listeners in the
// AfterAnimation phase, before any LateUpdate. Those of objects the pause holds wait where they
// are. Add it before the objects whose animators it should run: they register when they wake.
class AnimationSystem : public EngineSystem {
public:
    // Controllers and timelines named by scene data come from these libraries (may be null
    // when everything is set in code); they must outlive the system.
    explicit AnimationSystem(AnimatorControllerLibrary* controllers = nullptr,
                             TimelineLibrary* timelines = nullptr);

    // The system of the running engine, or nullptr.
    static AnimationSystem* Current();

    void OnPhase(FramePhase phase) override;

    AnimatorControllerLibrary* Controllers() const { return controllers; }
    TimelineLibrary* Timelines() const { return timelines; }

    // Called by the components when they wake; each is dropped once destroyed.
    void Add(Animator& animator);
    void Add(PlayableDirector& director);

    // Calls LISTENER after the animation pass of every frame while OWNER lives (and, for a
    // behaviour, is active and enabled).
    void AddAfterAnimationListener(Component& owner, AfterAnimationListener& listener);
    // The same for a component that is its own listener.
    template <class T>
    void AddAfterAnimationListener(T& component) {
        AddAfterAnimationListener(component, static_cast<AfterAnimationListener&>(component));
    }
    void RemoveAfterAnimationListener(const AfterAnimationListener& listener);

private:
    struct Listener {
        Ref<Component> owner;
        AfterAnimationListener* listener;
    };

    void RunAnimation();
    void RunAfterAnimation();

    AnimatorControllerLibrary* controllers;
    TimelineLibrary* timelines;
    std::vector<Ref<Animator>> animators;
    std::vector<Ref<PlayableDirector>> directors;
    std::vector<Listener> listeners;
};

}  // namespace dv
