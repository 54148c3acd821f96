#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/ObjectLifecycle.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace dv {

class GameObject;
class Object;
class Scene;

// The running game: objects, scenes, time, routines and the engine systems, advanced one frame
// per Tick in the order of Lifecycle.h. One engine exists at a time; game code reaches it
// through Current() and the static facades (Time, SceneManager, Object::Destroy).
class Engine {
public:
    // CLOCK gives frame times; a fixed 1/60 s step when none is given.
    explicit Engine(std::unique_ptr<Clock> clock = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool Exists();

    // Runs one frame.
    void Tick();
    void RunFrames(int count);

    Time& GetTime() { return time; }
    SceneManager& Scenes() { return *scenes; }
    RoutineScheduler& Routines() { return routines; }
    InvokeScheduler& Invokes() { return invokes; }
    ObjectLifecycle& Lifecycle() { return lifecycle; }

    template <class T, class... Args>
    T& AddSystem(Args&&... args) {
        static_assert(std::is_base_of_v<EngineSystem, T>);
        systems.push_back(std::make_unique<T>(std::forward<Args>(args)...));
        return static_cast<T&>(*systems.back());
    }
    template <class T>
    T* GetSystem() const {
        for (const auto& system : systems) {
            if (auto* match = dynamic_cast<T*>(system.get())) return match;
        }
        return nullptr;
    }

    // Pauses or resumes the game: while paused, pausable objects hold (PauseMode.h) and the
    // physics world does not step. The time scale is left as it is.
    void SetPaused(bool value) { paused = value; }
    bool IsPaused() const { return paused || pauseHolds > 0; }
    // A pause held by something outside the game's own pause (a full-screen advert): the game
    // stays paused while SetPaused(true) or any hold lasts, and each hold is released once.
    void AddPauseHold() { ++pauseHolds; }
    void RemovePauseHold() {
        if (pauseHolds > 0) --pauseHolds;
    }

    // Tells every enabled behaviour of an active object that the app went to the background
    // (TOBACKGROUND true: the window lost the focus) or came back to the foreground (false).
    void SendApplicationPause(bool toBackground);
    // True while paused and what OWNER drives must hold: OWNER's object is pausable, or OWNER is
    // nullptr (something tied to no object counts as the root's, which pauses).
    bool IsPausedFor(const Object* owner) const;

    void RequestQuit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }

    // Plumbing for GameObject, Transform, Object and SceneManager.
    GameObject* CreateObject(std::string name, Scene* scene);
    void RequestDestroy(Object* object, float delay);
    void Reparent(GameObject& child, GameObject* newParent);
    void MoveToScene(GameObject& root, Scene& scene);
    void DestroySceneObjects(Scene& scene);
    void WakeScene(Scene& scene);
    void NotifySceneUnloading(Scene& scene);
    std::size_t ObjectCount() const { return objects.size(); }
    // Place of ROOT among its scene's roots, and moving it there (clamped).
    std::size_t RootIndex(const GameObject& root) const;
    void MoveRoot(GameObject& root, std::size_t index);

private:
    struct DelayedDestroy {
        Ref<Object> object;
        double due;
    };

    void RunSystems(FramePhase phase);
    void RunFixedSteps();
    void ProcessDestroys();
    void DestroyNow(Object& object);
    void DestroyObjectNow(GameObject& root);
    void DestroyComponentNow(Component& component);
    void Detach(GameObject& object);
    static void SetSceneOfTree(GameObject& object, Scene* scene);

    std::unique_ptr<Clock> clock;
    int pauseHolds = 0;
    Time time;
    RoutineScheduler routines;
    InvokeScheduler invokes;
    ObjectLifecycle lifecycle;
    std::vector<std::unique_ptr<EngineSystem>> systems;
    std::vector<std::unique_ptr<GameObject>> objects;
    std::unique_ptr<SceneManager> scenes;
    std::vector<Ref<Object>> destroyQueue;
    std::vector<DelayedDestroy> delayedDestroys;
    bool quitRequested = false;
    bool paused = false;
};

}  // namespace dv
