#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneSource.h"

namespace dv {

class Engine;
class GameObject;

// The build list of scenes and the loading of one scene in place of another.
class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // Appends a scene to the build list; its build index is its place in the list.
    void AddToBuild(std::string name, std::unique_ptr<SceneSource> source);
    int BuildCount() const { return static_cast<int>(build.size()); }
    // The build index of NAME, or -1.
    int IndexOf(std::string_view name) const;

    // Replaces the active scene at the end of this frame. False (and a logged error) for a scene
    // that is not in the build list; the running scene then goes on.
    bool Load(std::string_view name);
    bool Load(int buildIndex);
    // Starts loading in the background; nullptr (and a logged error) for an unknown scene.
    std::shared_ptr<AsyncOperation> LoadAsync(std::string_view name);
    std::shared_ptr<AsyncOperation> LoadAsync(int buildIndex);

    Scene& Active() { return *active; }
    // Where objects kept across loads live.
    Scene& Persistent() { return *persistent; }
    // Where prefab copies are built before they wake.
    Scene& StagingScene() { return *staging; }
    // Moves OBJECT's root into the scene that no load unloads.
    void DontDestroyOnLoad(GameObject& object);
    // Calls LISTENER with each newly activated scene.
    void AddLoadedListener(std::function<void(Scene&)> listener);
    // The loaded scenes, the active one first.
    std::vector<Scene*> LoadedScenes();

    // Engine side: advances the first pending load; switches scenes when it is ready.
    void Step();

    // Game-facing shortcuts to the running engine's scene manager.
    static bool LoadScene(std::string_view name);
    static bool LoadScene(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    static Scene& GetActiveScene();

private:
    struct BuildEntry {
        std::string name;
        std::unique_ptr<SceneSource> source;
    };
    struct PendingLoad {
        int buildIndex;
        std::shared_ptr<AsyncOperation> operation;
        bool immediate;
        int stage = 0;
        std::unique_ptr<Scene> scene;
    };

    std::shared_ptr<AsyncOperation> Queue(int buildIndex, bool immediate, std::string_view asked);
    bool Advance(PendingLoad& load);
    void Fail(PendingLoad& load, const std::string& error);
    void Activate(PendingLoad& load);

    Engine& engine;
    std::vector<BuildEntry> build;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> persistent;
    std::unique_ptr<Scene> staging;
    std::deque<PendingLoad> pending;
    std::vector<std::function<void(Scene&)>> loadedListeners;
};

}  // namespace dv
