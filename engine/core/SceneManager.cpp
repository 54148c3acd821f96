/*
 * Queues scene loads and puts one finished scene in place of the active one. Queue turns a name or
 * index into a pending load and hands back its AsyncOperation, through which the caller follows
 * progress and holds back activation. Step works only on the front of the queue: Advance prepares
 * and builds, Fail drops a broken load while the active scene stays, and Activate tears down the
 * old scene and wakes the new one. The static functions forward to the running engine's instance.
 */
#include "engine/core/SceneManager.h"

#include <fmt/ranges.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/LogSafe.h"
#include "engine/core/SceneStructure.h"
#include "engine/core/Transform.h"

namespace dv {

namespace {
constexpr float kPreparedProgress = 0.45f;
constexpr float kBuiltProgress = 0.9f;
}  // namespace

SceneManager::SceneManager(Engine& owner)
    : engine(owner),
      active(std::make_unique<Scene>("Untitled", -1)),
      persistent(std::make_unique<Scene>("DontDestroyOnLoad", -1)),
      staging(std::make_unique<Scene>("Staging", -1)) {
    // Staging keeps loaded false, so objects built there stay inactive until they move out.
    active->loaded = true;
    persistent->loaded = true;
}

SceneManager::~SceneManager() = default;

void SceneManager::AddToBuild(std::string name, std::unique_ptr<SceneSource> source) {
    build.push_back({std::move(name), std::move(source)});
}

int SceneManager::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < build.size(); ++i) {
        // With duplicate names the first entry wins; a later one can be reached by index only.
        if (build[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

std::shared_ptr<AsyncOperation> SceneManager::Queue(int buildIndex, bool immediate,
                                                    std::string_view asked) {
    // The -1 that IndexOf gives for an unknown name ends here too. Advance and Fail index the
    // build list without another check, which holds because entries are only ever appended.
    if (buildIndex < 0 || buildIndex >= BuildCount()) {
        std::vector<std::string> names;
        for (const BuildEntry& entry : build) names.push_back(entry.name);
        spdlog::error("Scene '{}' cannot be loaded: it is not in the build list [{}]; '{}' goes on",
                      LogSafe(asked), fmt::join(names, ", "), active->Name());
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    pending.push_back({buildIndex, operation, immediate, 0, nullptr});
    return operation;
}

bool SceneManager::Load(std::string_view name) {
    return Queue(IndexOf(name), true, name) != nullptr;
}

bool SceneManager::Load(int buildIndex) {
    return Queue(buildIndex, true, "#" + std::to_string(buildIndex)) != nullptr;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadAsync(std::string_view name) {
    return Queue(IndexOf(name), false, name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadAsync(int buildIndex) {
    return Queue(buildIndex, false, "#" + std::to_string(buildIndex));
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    GameObject& root = object.GetTransform().Root().GetGameObject();
    if (root.GetScene() != persistent.get()) engine.MoveToScene(root, *persistent);
}

void SceneManager::AddLoadedListener(std::function<void(Scene&)> listener) {
    loadedListeners.push_back(std::move(listener));
}

std::vector<Scene*> SceneManager::LoadedScenes() {
    return {active.get(), persistent.get()};
}

void SceneManager::Step() {
    while (!pending.empty()) {
        PendingLoad& load = pending.front();
        if (!Advance(load)) return;
        if (load.operation->failed) {
            // A failed load switches nothing, so the next one may start in the same frame.
            pending.pop_front();
            continue;
        }
        // A built scene waits here until its operation allows activation, and loads queued behind
        // it wait too.
        if (!load.operation->allowActivation) return;
        // A listener may queue another load during this call: push_back on a deque leaves
        // references to its elements, such as load, valid.
        Activate(load);
        pending.pop_front();
        return;  // one switch per frame
    }
}

// True once the load is built or has failed, false when it needs another Step. An async load
// prepares in one Step (progress 0.45) and builds in the next (0.9); an immediate one does both in
// a single Step.
bool SceneManager::Advance(PendingLoad& load) {
    BuildEntry& entry = build[static_cast<std::size_t>(load.buildIndex)];
    std::string error;
    if (load.stage == 0) {
        load.stage = 1;
        if (!entry.source->Prepare(error)) {
            Fail(load, error);
            return true;
        }
        load.operation->progress = kPreparedProgress;
        if (!load.immediate) return false;
    }
    if (load.stage == 1) {
        load.stage = 2;
        load.scene = std::make_unique<Scene>(entry.name, load.buildIndex);
        if (!entry.source->Build(*load.scene, error)) {
            Fail(load, error);
            return true;
        }
        load.operation->progress = kBuiltProgress;
    }
    return true;
}

void SceneManager::Fail(PendingLoad& load, const std::string& error) {
    const std::string& name = build[static_cast<std::size_t>(load.buildIndex)].name;
    spdlog::error("Loading scene '{}' failed: {}; '{}' goes on", name, error, active->Name());
    load.operation->failed = true;
    // A failed Build can leave objects behind, which must go before the Scene that lists them.
    // After a failed Prepare there is no scene yet.
    if (load.scene) engine.DestroySceneObjects(*load.scene);
    load.scene.reset();
}

void SceneManager::Activate(PendingLoad& load) {
    // The engine is told while the old objects still exist, and they are destroyed before the
    // assignment below frees their Scene.
    engine.NotifySceneUnloading(*active);
    engine.DestroySceneObjects(*active);
    active = std::move(load.scene);
    // Set before WakeScene, since objects of a scene that is not loaded count as inactive.
    active->loaded = true;
    SceneStructure::Changed();
    engine.WakeScene(*active);
    load.operation->progress = 1.0f;
    load.operation->done = true;
    spdlog::info("Scene '{}' (build index {}) is active", active->Name(), active->BuildIndex());
    for (auto& listener : loadedListeners) listener(*active);
}

bool SceneManager::LoadScene(std::string_view name) {
    return Engine::Current().Scenes().Load(name);
}

bool SceneManager::LoadScene(int buildIndex) {
    return Engine::Current().Scenes().Load(buildIndex);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    return Engine::Current().Scenes().LoadAsync(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    return Engine::Current().Scenes().LoadAsync(buildIndex);
}

Scene& SceneManager::GetActiveScene() {
    return Engine::Current().Scenes().Active();
}

}  // namespace dv
