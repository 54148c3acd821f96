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

    std::size_t LiveBehaviourCount() const { return live.size() - holes; }

private:
    void Activate(GameObject& object);
    void Deactivate(GameObject& object);
    void Wake(Component& component);
    void Enable(Behaviour& behaviour);
    void Disable(Behaviour& behaviour);
    // Calls HOOK on every started live behaviour the pause does not hold, except those whose
    // hook of HOOKBIT was found empty.
    template <class Hook>
    void CallOnLive(std::uint8_t hookBit, Hook hook);
    void CompactLive();

    RoutineScheduler& routines;
    std::vector<Behaviour*> live;
    std::size_t holes = 0;
    int iterating = 0;
    std::vector<Ref<Behaviour>> pendingStarts;
};

}  // namespace dv
