/*
 * Advances the game one frame per Tick and owns the game objects in one flat list, into which
 * scenes and transforms hold plain pointers. A frame runs hooks, routines, timed calls and systems
 * in a fixed order; destroy requests only queue up until ProcessDestroys near its end. Code that
 * changes the hierarchy edits the root or child lists, bumps SceneStructure so that cached lookups
 * are rebuilt, and refreshes activation last, because that can run game code.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FixedStepClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneStructure.h"
#include "engine/core/Transform.h"

namespace dv {

namespace {
Engine* current = nullptr;
}  // namespace

Engine::Engine(std::unique_ptr<Clock> frameClock)
    : clock(frameClock ? std::move(frameClock) : std::make_unique<FixedStepClock>()),
      routines(time),
      invokes(time),
      lifecycle(routines),
      scenes(std::make_unique<SceneManager>(*this)) {
    DV_ASSERT(current == nullptr, "only one engine may run at a time");
    // Assigned once the members exist, so the SceneManager constructor cannot reach this engine
    // through Current().
    current = this;
    // The lookup caches are static and outlive an engine; a new version stops them returning
    // objects of a previous one.
    SceneStructure::Changed();
}

Engine::~Engine() {
    // Objects go first: their OnDestroy and destructors may still use systems and scenes.
    DestroySceneObjects(scenes->Active());
    DestroySceneObjects(scenes->Persistent());
    DestroySceneObjects(scenes->StagingScene());
    routines.StopAll();
    // Frees what no scene root led to, while the systems still exist.
    objects.clear();
    while (!systems.empty()) systems.pop_back();
    scenes.reset();
    MainThreadQueue::Clear();
    SceneStructure::Changed();
    // Cleared last, since the teardown above may still call Current().
    current = nullptr;
}

Engine& Engine::Current() {
    DV_ASSERT(current != nullptr, "no engine is running");
    return *current;
}

bool Engine::Exists() {
    return current != nullptr;
}

// A null owner is held by any pause; otherwise the owner's own pause mode decides.
bool Engine::IsPausedFor(const Object* owner) const {
    return IsPaused() && (owner == nullptr || owner->IsHeldByPause());
}

void Engine::SendApplicationPause(bool toBackground) {
    // A snapshot: a handler may create or destroy objects.
    std::vector<Ref<Behaviour>> listeners;
    for (const auto& object : objects) {
        if (!object->ActiveInHierarchy()) continue;
        for (Behaviour* behaviour : object->GetComponents<Behaviour>()) {
            if (behaviour->enabled) listeners.emplace_back(behaviour);
        }
    }
    // A listener disabled by an earlier handler is still told; one already destroyed is skipped.
    for (const Ref<Behaviour>& listener : listeners) {
        if (Behaviour* behaviour = listener.Get()) behaviour->OnApplicationPause(toBackground);
    }
}

void Engine::Tick() {
    time.BeginFrame(clock->NextFrameDelta());
    MainThreadQueue::RunPending();
    RunSystems(FramePhase::EarlyUpdate);
    lifecycle.RunPendingStarts();
    RunFixedSteps();
    // Starts run again so that behaviours created during the fixed steps get Start before their
    // first Update.
    lifecycle.RunPendingStarts();
    lifecycle.CallUpdate();
    RunSystems(FramePhase::Update);
    routines.ResumeDue(false);
    invokes.FireDue();
    RunSystems(FramePhase::Animation);
    RunSystems(FramePhase::AfterAnimation);
    lifecycle.CallLateUpdate();
    RunSystems(FramePhase::LateUpdate);
    RunSystems(FramePhase::Render);
    // The second routine pass comes after Render and before destruction, so these routines still
    // see objects queued for destroy this frame.
    routines.ResumeDue(true);
    ProcessDestroys();
    scenes->Step();
}

void Engine::RunFrames(int count) {
    for (int i = 0; i < count; ++i) Tick();
}

// A frame may hold no step, one or several; in each, FixedUpdate runs before the systems, so they
// see what it changed.
void Engine::RunFixedSteps() {
    while (time.NextFixedStep()) {
        lifecycle.CallFixedUpdate();
        RunSystems(FramePhase::FixedStep);
    }
    time.EndFixedSteps();
}

// The size is read again each round, so a system added during a phase also gets that phase.
void Engine::RunSystems(FramePhase phase) {
    // Index loop: a system may add another while it runs.
    for (std::size_t i = 0; i < systems.size(); ++i) systems[i]->OnPhase(phase);
}

// The object is stored, given its transform and listed as a root before activation is refreshed,
// so hooks find it complete. A null scene means the active one.
GameObject* Engine::CreateObject(std::string name, Scene* scene) {
    Scene& target = scene != nullptr ? *scene : scenes->Active();
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name), &target));
    GameObject* raw = object.get();
    raw->storageIndex = objects.size();
    objects.push_back(std::move(object));
    raw->transform = static_cast<Transform*>(raw->Attach(std::make_unique<Transform>()));
    target.roots.push_back(raw);
    SceneStructure::Changed();
    lifecycle.RefreshActivation(*raw);
    return raw;
}

// A delayed request does not set destroyRequested, so an immediate one can still overtake it;
// repeated immediate requests queue the object once.
void Engine::RequestDestroy(Object* object, float delay) {
    if (dynamic_cast<Transform*>(object) != nullptr) {
        spdlog::error("A Transform cannot be destroyed on its own; destroy its game object");
        return;
    }
    if (delay > 0.0f) {
        delayedDestroys.push_back({object, time.PreciseGameTime() + delay});
        return;
    }
    if (object->destroyRequested) return;
    object->destroyRequested = true;
    destroyQueue.emplace_back(object);
}

void Engine::ProcessDestroys() {
    const double now = time.PreciseGameTime();
    std::erase_if(delayedDestroys, [&](DelayedDestroy& delayed) {
        // Already destroyed by other means: drop the entry.
        if (!delayed.object) return true;
        // A held object's countdown stands still.
        if (delayed.object->IsHeldByPause()) delayed.due += time.PreciseDeltaTime();
        // The margin absorbs rounding: at now = 2.0, a due time of 2.0000005 already counts.
        if (delayed.due > now + 1e-6) return false;
        // With zero delay this only appends to destroyQueue, so the list being filtered is not
        // changed under erase_if.
        RequestDestroy(delayed.object.Get(), 0.0f);
        return true;
    });
    // OnDestroy may destroy more: keep going until nothing is left.
    while (!destroyQueue.empty()) {
        std::vector<Ref<Object>> batch;
        // Requests made during the batch go into the emptied queue and run in the next round,
        // leaving this loop's vector alone.
        batch.swap(destroyQueue);
        for (const Ref<Object>& ref : batch) {
            if (Object* object = ref.Get()) DestroyNow(*object);
        }
    }
}

void Engine::DestroyNow(Object& object) {
    if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
        DestroyObjectNow(*gameObject);
    } else if (auto* component = dynamic_cast<Component*>(&object)) {
        DestroyComponentNow(*component);
    }
}

void Engine::DestroyObjectNow(GameObject& root) {
    const Ref<GameObject> alive(&root);
    lifecycle.BeforeDestroy(root);
    // The hooks just run may have destroyed the root themselves.
    if (!alive) return;
    Detach(root);
    // Children before parents, so nothing is freed while something below still points at it.
    std::vector<GameObject*> tree = root.SelfAndDescendants(true);
    // The tree is listed parents first, so walking it backwards frees children first.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        GameObject* node = *it;
        // Read afresh for each node, since earlier removals may have moved it.
        const std::size_t slot = node->storageIndex;
        std::unique_ptr<GameObject> owned = std::move(objects[slot]);
        // Fills the gap with the last object: removing slot 2 of 5 moves object 4 to slot 2 and
        // updates its index. Storage order therefore means nothing.
        if (slot + 1 != objects.size()) {
            objects[slot] = std::move(objects.back());
            objects[slot]->storageIndex = slot;
        }
        objects.pop_back();
        // Freed only after the list is whole again, so destructors never meet an empty slot.
        owned.reset();
    }
    SceneStructure::Changed();
}

void Engine::DestroyComponentNow(Component& component) {
    lifecycle.BeforeDestroy(component);
    auto& list = component.GetGameObject().components;
    auto found = std::find_if(list.begin(), list.end(),
                              [&](const auto& owned) { return owned.get() == &component; });
    // Erasing frees the component, so the reference is dead from here on.
    if (found != list.end()) list.erase(found);
    SceneStructure::Changed();
}

// Leaves the object in no child or root list and its scene pointer unchanged; the caller must list
// it again or free it.
void Engine::Detach(GameObject& object) {
    Transform& transform = object.GetTransform();
    if (transform.parent != nullptr) {
        std::erase(transform.parent->children, &transform);
        transform.parent = nullptr;
        transform.Invalidate();
    } else if (object.scene != nullptr) {
        std::erase(object.scene->roots, &object);
    }
    SceneStructure::Changed();
}

void Engine::SetSceneOfTree(GameObject& object, Scene* scene) {
    // Inactive nodes are included, or they would keep pointing at the old scene.
    for (GameObject* node : object.SelfAndDescendants(true)) node->scene = scene;
}

// The child goes last among its new siblings. Without a new parent it becomes a root of the scene
// it is already in.
void Engine::Reparent(GameObject& child, GameObject* newParent) {
    Scene* scene = newParent != nullptr ? newParent->scene : child.scene;
    Detach(child);
    Transform& transform = child.GetTransform();
    if (newParent != nullptr) {
        transform.parent = &newParent->GetTransform();
        transform.parent->children.push_back(&transform);
        transform.Invalidate();
    } else {
        scene->roots.push_back(&child);
    }
    SceneStructure::Changed();
    // Inherited pause modes resolve through the parents, so cached answers are stale after a move.
    SceneStructure::PauseChanged();
    SetSceneOfTree(child, scene);
    lifecycle.RefreshActivation(child);
}

void Engine::MoveToScene(GameObject& root, Scene& scene) {
    DV_ASSERT(root.GetTransform().Parent() == nullptr, "only a root object moves between scenes");
    Detach(root);
    scene.roots.push_back(&root);
    SceneStructure::Changed();
    SetSceneOfTree(root, &scene);
    lifecycle.RefreshActivation(root);
}

void Engine::DestroySceneObjects(Scene& scene) {
    // Copied because destroying a root removes it from scene.roots.
    const std::vector<GameObject*> roots = scene.roots;
    for (GameObject* root : roots) {
        const Ref<GameObject> alive(root);
        if (alive) DestroyObjectNow(*root);
    }
}

void Engine::WakeScene(Scene& scene) {
    const std::vector<GameObject*> roots = scene.roots;
    for (GameObject* root : roots) {
        const Ref<GameObject> alive(root);
        // Waking an earlier root may have moved this one to another scene, hence the scene check.
        if (alive && root->scene == &scene) lifecycle.RefreshActivation(*root);
    }
}

void Engine::NotifySceneUnloading(Scene& scene) {
    for (std::size_t i = 0; i < systems.size(); ++i) systems[i]->OnSceneUnloading(scene);
}

// Gives 0 for an object without a scene, and the number of roots if it is not among them.
std::size_t Engine::RootIndex(const GameObject& root) const {
    if (root.scene == nullptr) return 0;
    const auto& roots = root.scene->roots;
    return static_cast<std::size_t>(std::find(roots.begin(), roots.end(), &root) - roots.begin());
}

void Engine::MoveRoot(GameObject& root, std::size_t index) {
    if (root.scene == nullptr) return;
    auto& roots = root.scene->roots;
    std::erase(roots, &root);
    // The index counts places after removal: in [A, B, C], moving A to 1 gives [B, A, C], and 9 is
    // clamped to 2, the end.
    const std::size_t at = std::min(index, roots.size());
    roots.insert(roots.begin() + static_cast<std::ptrdiff_t>(at), &root);
    SceneStructure::Changed();
}

}  // namespace dv
