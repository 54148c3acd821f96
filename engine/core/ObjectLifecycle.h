#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"

namespace dv {

class Behaviour;
class Component;
class GameObject;
class RoutineScheduler;

// Calls the hooks of Lifecycle.h at the right moments: activation and deactivation of object
// trees, enabling and disabling of behaviours, pending Starts, the per-frame updates and the
// hooks before destruction. Keeps the list of behaviours that get updates.
class ObjectLifecycle {
public:
    explicit ObjectLifecycle(RoutineScheduler& routines);

    // Brings OBJECT and its subtree in line with what its flags, parents and scene now say,
    // calling Awake/OnEnable or OnDisable where that changes.
    void RefreshActivation(GameObject& object);
    // A component just attached to an object: wake it when the object is active.
    void WakeAttached(Component& component);
    void SetEnabled(Behaviour& behaviour, bool enabled);

    void RunPendingStarts();
    // The per-frame hooks of every started behaviour that the pause does not hold.
    void CallFixedUpdate();
    void CallUpdate();
    void CallLateUpdate();

    // The last hooks before OBJECT's tree is freed: OnDisable (where enabled and active), then
    // OnDestroy for every component that woke; routines stop.
    void BeforeDestroy(GameObject& object);
    void BeforeDestroy(Component& component);

    std::size_t LiveBehaviourCount() const { return liveCount; }

private:
    void Activate(GameObject& object);
    void Deactivate(GameObject& object);
    void Wake(Component& component);
    void Enable(Behaviour& behaviour);
    void Disable(Behaviour& behaviour);
    // The enabled behaviours whose hook of one kind is still called, in the order they were
    // enabled; a behaviour leaves a list once its hook is found empty, so that each frame's
    // passes only visit behaviours with work to do.
    struct HookList {
        std::vector<Behaviour*> members;
        std::size_t holes = 0;
    };
    static constexpr std::size_t kHookKinds = 3;

    // Calls HOOK on every started behaviour of list KIND that the pause does not hold; those
    // whose hook turns out to be Behaviour's empty one leave the list.
    template <class Hook>
    void CallOnLive(std::size_t kind, Hook hook);
    void Unlist(Behaviour& behaviour, std::size_t kind);
    void CompactLive();

    RoutineScheduler& routines;
    HookList hookLists[kHookKinds];
    std::size_t liveCount = 0;
    int iterating = 0;
    std::vector<Ref<Behaviour>> pendingStarts;
};

}  // namespace dv
