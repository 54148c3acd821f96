/*
 * Turns changes of activation, enabling and destruction into hook calls, and keeps one list of
 * enabled behaviours per frame hook. RefreshActivation compares an object's wanted state with its
 * stored flag and walks down the tree, while Wake, Enable and Disable act on single components.
 * Enable also queues the first Start, and the frame passes skip behaviours that have not started,
 * so RunPendingStarts must run before a pass for new ones to take part. Hooks may call back into
 * this code, so state flags change before the hook runs and are checked again after it.
 */
#include "engine/core/ObjectLifecycle.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneStructure.h"
#include "engine/core/Transform.h"

namespace dv {

namespace {
// A copy, because a hook may add components to the object while the caller is still looping.
std::vector<Component*> Snapshot(const GameObject& object) {
    std::vector<Component*> components;
    for (const auto& component : object.Components()) components.push_back(component.get());
    return components;
}

std::vector<Transform*> ChildrenOf(const GameObject& object) {
    return object.GetTransform().Children();
}

// A child follows its parent's stored flag, so the parent's flag must be updated before its
// children are refreshed. A root needs a loaded scene.
bool ShouldBeActive(const GameObject& object) {
    if (!object.ActiveSelf()) return false;
    const Transform* parent = object.GetTransform().Parent();
    if (parent != nullptr) return parent->GetGameObject().ActiveInHierarchy();
    return object.GetScene() != nullptr && object.GetScene()->IsLoaded();
}

bool StillChildOf(const Transform& child, const GameObject& parent) {
    return child.Parent() == &parent.GetTransform();
}

// The bit of Behaviour::inheritedHooks for the hook list KIND (FixedUpdate, Update, LateUpdate).
std::uint8_t HookBit(std::size_t kind) {
    return static_cast<std::uint8_t>(1u << kind);
}
}  // namespace

ObjectLifecycle::ObjectLifecycle(RoutineScheduler& routineScheduler) : routines(routineScheduler) {}

void ObjectLifecycle::RefreshActivation(GameObject& object) {
    const bool desired = ShouldBeActive(object);
    if (desired == object.activeInHierarchy) return;
    if (desired) {
        Activate(object);
    } else {
        Deactivate(object);
    }
}

void ObjectLifecycle::Activate(GameObject& object) {
    object.activeInHierarchy = true;
    SceneStructure::Changed();
    for (Component* component : Snapshot(object)) {
        // A hook may have switched the object off again: the rest then stays asleep.
        if (!object.activeInHierarchy) return;
        Wake(*component);
    }
    for (Transform* child : ChildrenOf(object)) {
        if (!object.activeInHierarchy) return;
        // A hook may have moved this child to another parent, whose state then decides.
        if (StillChildOf(*child, object)) RefreshActivation(child->GetGameObject());
    }
}

void ObjectLifecycle::Deactivate(GameObject& object) {
    object.activeInHierarchy = false;
    SceneStructure::Changed();
    for (Component* component : Snapshot(object)) {
        auto* behaviour = dynamic_cast<Behaviour*>(component);
        if (behaviour == nullptr) continue;
        // Tests enableCalled rather than enabled, so OnDisable runs only to match an earlier
        // OnEnable.
        if (behaviour->enableCalled) Disable(*behaviour);
        routines.StopAllOf(behaviour);
    }
    for (Transform* child : ChildrenOf(object)) {
        // A hook switched the object on again, and that nested Activate has already dealt with the
        // children.
        if (object.activeInHierarchy) return;
        if (StillChildOf(*child, object)) RefreshActivation(child->GetGameObject());
    }
}

void ObjectLifecycle::Wake(Component& component) {
    auto* behaviour = dynamic_cast<Behaviour*>(&component);
    if (!component.awake) {
        component.awake = true;
        if (behaviour != nullptr) behaviour->Awake();
    }
    // Checked after Awake, which may have disabled the behaviour, deactivated its object or
    // already led to a nested Enable.
    if (behaviour != nullptr && behaviour->enabled && !behaviour->enableCalled &&
        component.GetGameObject().activeInHierarchy) {
        Enable(*behaviour);
    }
}

void ObjectLifecycle::WakeAttached(Component& component) {
    if (component.GetGameObject().activeInHierarchy) Wake(component);
}

void ObjectLifecycle::SetEnabled(Behaviour& behaviour, bool enabled) {
    if (behaviour.enabled == enabled) return;
    behaviour.enabled = enabled;
    // On an inactive object only the flag changes; Wake reads it when the object becomes active.
    if (!behaviour.GetGameObject().activeInHierarchy) return;
    if (enabled) {
        Wake(behaviour);
    } else if (behaviour.enableCalled) {
        Disable(behaviour);
    }
}

void ObjectLifecycle::Enable(Behaviour& behaviour) {
    behaviour.enableCalled = true;
    ++liveCount;
    for (std::size_t kind = 0; kind < kHookKinds; ++kind) {
        if ((behaviour.inheritedHooks & HookBit(kind)) != 0) continue;
        // Remembering the index lets Unlist clear the entry without a search.
        behaviour.liveSlots[kind] = static_cast<int>(hookLists[kind].members.size());
        hookLists[kind].members.push_back(&behaviour);
    }
    // Disabling and enabling again before Start queues the behaviour twice; the started flag makes
    // the second entry do nothing.
    if (!behaviour.started) pendingStarts.emplace_back(&behaviour);
    behaviour.OnEnable();
}

void ObjectLifecycle::Disable(Behaviour& behaviour) {
    behaviour.enableCalled = false;
    --liveCount;
    for (std::size_t kind = 0; kind < kHookKinds; ++kind) Unlist(behaviour, kind);
    behaviour.OnDisable();
}

void ObjectLifecycle::RunPendingStarts() {
    // A Start may enable further behaviours, so this repeats until none are queued.
    while (!pendingStarts.empty()) {
        std::vector<Ref<Behaviour>> batch;
        batch.swap(pendingStarts);
        for (const Ref<Behaviour>& ref : batch) {
            Behaviour* behaviour = ref.Get();
            // A behaviour disabled before its Start is dropped here, and Enable queues it again
            // later.
            if (behaviour == nullptr || behaviour->started || !behaviour->enableCalled) continue;
            behaviour->started = true;
            behaviour->Start();
        }
    }
}

template <class Hook>
void ObjectLifecycle::CallOnLive(std::size_t kind, Hook hook) {
    // A count rather than a flag, so that a nested pass does not compact a list that an outer one
    // is still walking.
    ++iterating;
    std::vector<Behaviour*>& members = hookLists[kind].members;
    // Behaviours enabled during this pass are appended and wait for their Start.
    const std::size_t count = members.size();
    // Goes by index because a hook that enables a behaviour can make the vector reallocate.
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = members[i];
        if (behaviour == nullptr || !behaviour->started || behaviour->IsHeldByPause()) continue;
        hook(*behaviour);
        // Still listed (not disabled by its own hook) and found empty: no more calls.
        if (members[i] == behaviour && (behaviour->inheritedHooks & HookBit(kind)) != 0)
            Unlist(*behaviour, kind);
    }
    --iterating;
    CompactLive();
}

void ObjectLifecycle::CallFixedUpdate() {
    CallOnLive(0, [](Behaviour& b) { b.FixedUpdate(); });
}

void ObjectLifecycle::CallUpdate() {
    CallOnLive(1, [](Behaviour& b) { b.Update(); });
}

void ObjectLifecycle::CallLateUpdate() {
    CallOnLive(2, [](Behaviour& b) { b.LateUpdate(); });
}

void ObjectLifecycle::Unlist(Behaviour& behaviour, std::size_t kind) {
    int& slot = behaviour.liveSlots[kind];
    if (slot < 0) return;
    // Leaves a hole instead of erasing, so the other slots and a running pass keep their
    // positions.
    hookLists[kind].members[static_cast<std::size_t>(slot)] = nullptr;
    slot = -1;
    ++hookLists[kind].holes;
}

void ObjectLifecycle::CompactLive() {
    if (iterating > 0) return;
    for (std::size_t kind = 0; kind < kHookKinds; ++kind) {
        HookList& list = hookLists[kind];
        if (list.holes == 0) continue;
        std::size_t kept = 0;
        for (Behaviour* behaviour : list.members) {
            if (behaviour == nullptr) continue;
            behaviour->liveSlots[kind] = static_cast<int>(kept);
            // Writing never overtakes reading: A, hole, B becomes A, B with slots 0 and 1.
            list.members[kept++] = behaviour;
        }
        list.members.resize(kept);
        list.holes = 0;
    }
}

void ObjectLifecycle::BeforeDestroy(GameObject& object) {
    // Runs OnDisable for the whole active subtree before the first OnDestroy.
    if (object.activeInHierarchy) Deactivate(object);
    for (GameObject* node : object.SelfAndDescendants(true)) {
        for (Component* component : Snapshot(*node)) {
            auto* behaviour = dynamic_cast<Behaviour*>(component);
            if (behaviour != nullptr && behaviour->awake) {
                behaviour->awake = false;  // OnDestroy once, even if destroyed twice over
                behaviour->OnDestroy();
            }
            // Stops routines again, since OnDestroy may have started some after Deactivate.
            if (behaviour != nullptr) routines.StopAllOf(behaviour);
        }
    }
}

void ObjectLifecycle::BeforeDestroy(Component& component) {
    auto* behaviour = dynamic_cast<Behaviour*>(&component);
    if (behaviour == nullptr) return;
    if (behaviour->enableCalled) Disable(*behaviour);
    routines.StopAllOf(behaviour);
    if (behaviour->awake) {
        // Cleared before the hook, so a nested or second destroy does not call OnDestroy again.
        behaviour->awake = false;
        behaviour->OnDestroy();
    }
}

}  // namespace dv
