/*
 * Pins down when the engine calls each lifecycle hook and in what order. A table of cases drives
 * one parameterised test: each case sets up objects with recorders, runs frames, and has its whole
 * log compared with an expected one. The tests after it cover what needs behaviours of its own,
 * such as switching off during Awake, adding components during Update, and hooks left empty.
 * Frames last 1/60 s and fixed steps 0.02 s, which decides where FixedUpdate appears. Logs are
 * declared before the engine, because its shutdown still writes to them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "tests/support/CodeSceneSource.h"
#include "tests/support/HookRecorder.h"

namespace dv {
namespace {

using Log = std::vector<std::string>;

// One row of the table. The log is compared as a whole when run returns, so a case that does not
// care about its setup clears the log, and entries starting with "--" mark a moment between hooks.
struct LifecycleCase {
    const char* name;
    // Sets the scene up, runs frames, and returns the hooks seen after the setup's marker.
    std::function<void(Engine&, Log&)> run;
    Log expected;
};

// The object is active when the recorder is added, so Awake and OnEnable are in the log before
// this returns. Pass true to record the per-frame hooks as well.
GameObject* Recorded(Log& log, const char* name, bool recordUpdates = false) {
    GameObject* object = GameObject::Create(name);
    object->AddComponent<test::HookRecorder>(log, recordUpdates);
    return object;
}

// Registers a scene whose objects are created each time it loads. The names are copied as
// pointers, so they must be literals or live as long as the engine; the log is held by reference
// and must too.
void AddScene(Engine& engine, const char* sceneName, std::vector<const char*> objects, Log& log) {
    engine.Scenes().AddToBuild(
        sceneName,
        std::make_unique<test::CodeSceneSource>([objects, &log](Scene& scene, std::string&) {
            for (const char* name : objects) {
                // Created in the scene being loaded and not in the active one, which may still be
                // the old scene.
                GameObject::Create(name, &scene)->AddComponent<test::HookRecorder>(log, false);
            }
            return true;
        }));
}

const LifecycleCase kCases[] = {
    {"AddComponentOnActiveObjectWakesAtOnce",
     [](Engine& engine, Log& log) {
         Recorded(log, "A");
         // Awake and OnEnable stand before the marker in the expected log: waking does not wait
         // for a tick, Start does.
         log.push_back("--tick");
         engine.Tick();
     },
     {"A.Awake", "A.OnEnable", "--tick", "A.Start"}},
    {"FirstFrameRunsStartThenUpdateThenLateUpdate",
     [](Engine& engine, Log& log) {
         Recorded(log, "A", true);
         engine.Tick();
     },
     {"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}},
    {"FixedUpdateRunsOnceEnoughGameTimeGathered",
     [](Engine& engine, Log& log) {
         Recorded(log, "A", true);
         engine.Tick();  // 1/60 s: no fixed step is due yet
         // Drops the wake-up hooks and the whole first frame. In the second, 0.0333 s has
         // gathered, enough for one step of 0.02 s, with 0.0133 s carried over.
         log.clear();
         engine.Tick();  // 2/60 s: one 0.02 s step is
     },
     {"A.FixedUpdate", "A.Update", "A.LateUpdate"}},
    {"InactiveObjectSleepsUntilActivated",
     [](Engine& engine, Log& log) {
         GameObject* object = GameObject::Create("A");
         // Switched off before the recorder is added; on an active object it would wake at once.
         object->SetActive(false);
         object->AddComponent<test::HookRecorder>(log, false);
         engine.Tick();
         log.push_back("--activate");
         object->SetActive(true);
         engine.Tick();
     },
     {"--activate", "A.Awake", "A.OnEnable", "A.Start"}},
    {"DeactivateAndReactivateCallsOnlyDisableAndEnable",
     [](Engine& engine, Log& log) {
         GameObject* object = Recorded(log, "A");
         engine.Tick();
         // Start is among the entries dropped here. That it is missing from the expected log shows
         // it runs once and not on every reactivation.
         log.clear();
         object->SetActive(false);
         engine.Tick();
         object->SetActive(true);
         engine.Tick();
     },
     {"A.OnDisable", "A.OnEnable"}},
    {"DisabledComponentWakesButWaitsForEnableBeforeStart",
     [](Engine& engine, Log& log) {
         GameObject* object = GameObject::Create("A");
         // The object sleeps while the recorder is added, which leaves time to disable it before
         // Awake. Added to an active object, it would already have run OnEnable.
         object->SetActive(false);
         auto* recorder = object->AddComponent<test::HookRecorder>(log, false);
         recorder->SetEnabled(false);
         // Awake depends on the object being active, OnEnable and Start on the component being
         // enabled too, so only Awake runs here.
         object->SetActive(true);
         engine.Tick();
         log.push_back("--enable");
         recorder->SetEnabled(true);
         engine.Tick();
     },
     {"A.Awake", "--enable", "A.OnEnable", "A.Start"}},
    {"ParentDeactivationReachesChildren",
     [](Engine& engine, Log& log) {
         GameObject* parent = Recorded(log, "P");
         GameObject* child = Recorded(log, "C");
         child->GetTransform().SetParent(&parent->GetTransform());
         engine.Tick();
         log.clear();
         parent->SetActive(false);
         log.push_back("--child-alone");
         child->SetActive(false);
         child->SetActive(true);  // still under an inactive parent: nothing happens
         // Hooks run parent first in both directions: P before C when switching off and again when
         // switching on.
         parent->SetActive(true);
     },
     {"P.OnDisable", "C.OnDisable", "--child-alone", "P.OnEnable", "C.OnEnable"}},
    {"DestroyWaitsForTheEndOfTheFrame",
     [](Engine& engine, Log& log) {
         GameObject* object = Recorded(log, "A", true);
         engine.Tick();
         log.clear();
         // Destroyed between frames, A still gets the full next frame, including the fixed step
         // due at 2/60 s, and its two closing hooks come last.
         Object::Destroy(object);
         engine.Tick();
     },
     {"A.FixedUpdate", "A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}},
    {"DestroyingAParentDestroysChildren",
     [](Engine& engine, Log& log) {
         GameObject* parent = Recorded(log, "P");
         Recorded(log, "C")->GetTransform().SetParent(&parent->GetTransform());
         engine.Tick();
         log.clear();
         // The whole tree is disabled before any of it is destroyed, so in OnDisable a parent can
         // still count on its children.
         Object::Destroy(parent);
         engine.Tick();
     },
     {"P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"}},
    {"NeverActivatedObjectIsDestroyedWithoutHooks",
     [](Engine& engine, Log& log) {
         GameObject* object = GameObject::Create("A");
         object->SetActive(false);
         object->AddComponent<test::HookRecorder>(log, false);
         // A was never awake, so neither OnDisable nor OnDestroy is owed to it.
         Object::Destroy(object);
         engine.Tick();
     },
     {}},
    {"DestroyingOneComponentLeavesTheObject",
     [](Engine& engine, Log& log) {
         GameObject* object = Recorded(log, "A");
         // Both recorders write under the name "A", but only this one records updates, so the
         // frame hooks in the expected log are its own.
         auto* second = object->AddComponent<test::HookRecorder>(log, true);
         engine.Tick();
         log.clear();
         Object::Destroy(second);
         engine.Tick();
         log.push_back("--after");
         // Nothing may follow the marker: the destroyed component gets no further updates, and the
         // one that stays does not record them.
         engine.Tick();
     },
     {"A.FixedUpdate", "A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy", "--after"}},
    {"SceneLoadEndsOldObjectsThenWakesAllBeforeAnyStart",
     [](Engine& engine, Log& log) {
         AddScene(engine, "First", {"Old"}, log);
         AddScene(engine, "Second", {"X", "Y"}, log);
         engine.Scenes().Load("First");
         // Load only takes effect during a tick. The first tick brings "Old" in and the second
         // lets it start, so the clear below leaves no hook of it pending.
         engine.Tick();
         engine.Tick();
         log.clear();
         engine.Scenes().Load("Second");
         // All in one tick: the old scene's objects end, then X and Y wake. Their Start waits for
         // the next frame, so either may rely on the other being awake.
         engine.Tick();
         log.push_back("--next-frame");
         engine.Tick();
     },
     {"Old.OnDisable", "Old.OnDestroy", "X.Awake", "X.OnEnable", "Y.Awake", "Y.OnEnable",
      "--next-frame", "X.Start", "Y.Start"}},
    {"KeptObjectSurvivesSceneLoadWithoutHooks",
     [](Engine& engine, Log& log) {
         AddScene(engine, "First", {}, log);
         engine.Scenes().Load("First");
         engine.Tick();
         GameObject* kept = Recorded(log, "Kept");
         // Taken out of the scene before it loads again. An object still belonging to it would log
         // OnDisable and OnDestroy.
         engine.Scenes().DontDestroyOnLoad(*kept);
         engine.Tick();
         log.clear();
         engine.Scenes().Load("First");
         engine.Tick();
         engine.Tick();
     },
     {}},
};

// gtest finds this by argument type and prints the case's name in messages, where it would
// otherwise dump the struct's bytes.
void PrintTo(const LifecycleCase& c, std::ostream* out) {
    *out << c.name;
}

class LifecycleOrder : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleOrder, HooksRunInTheDocumentedOrder) {
    Log log;  // outlives the engine, whose shutdown still records
    Engine engine;
    GetParam().run(engine, log);
    EXPECT_EQ(log, GetParam().expected);
}

// gtest allows only letters, digits and underscores in these names and needs them to be unique, so
// the same goes for the name of a new case.
INSTANTIATE_TEST_SUITE_P(Cases, LifecycleOrder, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

// Awake switching its own object off keeps OnEnable from running at all.
class SwitchesItselfOff : public Behaviour {
public:
    int enables = 0;

protected:
    void Awake() override { GetGameObject().SetActive(false); }
    void OnEnable() override { ++enables; }
};

TEST(Lifecycle, AwakeThatDeactivatesItsObjectSkipsOnEnable) {
    Engine engine;
    auto* behaviour = GameObject::Create("A")->AddComponent<SwitchesItselfOff>();
    // Gives an OnEnable that was merely postponed the chance to run and be counted.
    engine.Tick();
    EXPECT_EQ(behaviour->enables, 0);
    EXPECT_FALSE(behaviour->GetGameObject().ActiveInHierarchy());
}

// A component added during Update waits for the next frame for its Start and Update.
class Spawner : public Behaviour {
public:
    explicit Spawner(Log& sink) : log(sink) {}

protected:
    void Update() override {
        // Without this check another object would be spawned on every frame and the second frame's
        // log would not match.
        if (spawned) return;
        spawned = true;
        GameObject::Create("Spawned")->AddComponent<test::HookRecorder>(log, true);
    }

private:
    Log& log;
    bool spawned = false;
};

TEST(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    Log log;
    Engine engine;
    GameObject::Create("S")->AddComponent<Spawner>(log);
    engine.Tick();
    // The spawned object wakes within Update but gets nothing more in this frame, not even the
    // LateUpdate that still follows.
    EXPECT_EQ(log, (Log{"Spawned.Awake", "Spawned.OnEnable"}));
    log.clear();
    engine.Tick();
    // Start comes before the frame's first FixedUpdate, so a behaviour is set up before any of its
    // per-frame hooks run.
    EXPECT_EQ(
        log, (Log{"Spawned.Start", "Spawned.FixedUpdate", "Spawned.Update", "Spawned.LateUpdate"}));
}

TEST(Lifecycle, EngineShutdownDestroysEverythingAwake) {
    Log log;
    {
        Engine engine;
        Recorded(log, "A");
        engine.Tick();
        log.clear();
    }
    EXPECT_EQ(log, (Log{"A.OnDisable", "A.OnDestroy"}));
}

// Counts the per-frame hooks it overrides; the others it leaves to Behaviour.
struct HookCounts {
    int fixed = 0;
    int update = 0;
    int late = 0;
    // Lets EXPECT_EQ compare all three counts at once, so a hook that ran when it should not have
    // fails the test too.
    bool operator==(const HookCounts&) const = default;
};

class FixedOnly : public Behaviour {
public:
    HookCounts counts;

protected:
    void FixedUpdate() override { ++counts.fixed; }
};

class UpdateOnly : public Behaviour {
public:
    HookCounts counts;

protected:
    void Update() override { ++counts.update; }
};

class LateOnly : public Behaviour {
public:
    HookCounts counts;

protected:
    void LateUpdate() override { ++counts.late; }
};

// Inherits UpdateOnly's override and adds its own FixedUpdate.
class UpdateAndFixed : public UpdateOnly {
protected:
    void FixedUpdate() override { ++counts.fixed; }
};

class NoHooks : public Behaviour {
public:
    HookCounts counts;
};

// Hooks left empty are passed by after their first call; each one overridden, on its own, with
// an override inherited, and through a disable and re-enable, still runs every frame.
TEST(Lifecycle, OverriddenHooksRunEveryFrameWhateverTheOthersLeaveEmpty) {
    Engine engine;
    GameObject* object = GameObject::Create("Mixed");
    auto* fixed = object->AddComponent<FixedOnly>();
    auto* update = object->AddComponent<UpdateOnly>();
    auto* late = object->AddComponent<LateOnly>();
    auto* both = object->AddComponent<UpdateAndFixed>();
    auto* none = object->AddComponent<NoHooks>();
    // 30 frames / 60 = 0.5 s, and 0.5 / 0.02 = 25 steps.
    const int frames = 30;  // half a second: exactly 25 fixed steps of 0.02 s
    engine.RunFrames(frames / 2);
    // Both switches go off and on between two ticks, so no frame may be lost. By now the empty
    // hooks are known to be empty, and enabling again must not make the engine forget the
    // overridden ones.
    update->SetEnabled(false);
    update->SetEnabled(true);
    object->SetActive(false);
    object->SetActive(true);
    engine.RunFrames(frames / 2);
    const int steps = 25;
    EXPECT_EQ(fixed->counts, (HookCounts{steps, 0, 0}));
    EXPECT_EQ(update->counts, (HookCounts{0, frames, 0}));
    EXPECT_EQ(late->counts, (HookCounts{0, 0, frames}));
    EXPECT_EQ(both->counts, (HookCounts{steps, frames, 0}));
    EXPECT_EQ(none->counts, (HookCounts{}));
}

// Switches TARGET off from its own Update, once, at the frame given.
class SwitchesOtherOff : public Behaviour {
public:
    explicit SwitchesOtherOff(int atFrame) : frame(atFrame) {}
    Behaviour* target = nullptr;

protected:
    void Update() override {
        // Counts its own updates and not the engine's frames. The exact comparison makes it act
        // once, since seen keeps growing past frame.
        if (++seen == frame) target->SetEnabled(false);
    }

private:
    int frame;
    int seen = 0;
};

// Works on a copy, so the caller's log stays as it was. Fixed steps fall due on some frames and
// not on others, and the order checks should not depend on that.
Log WithoutFixedUpdates(Log log) {
    std::erase_if(log, [](const std::string& entry) { return entry.ends_with(".FixedUpdate"); });
    return log;
}

// Behaviours with empty hooks drop out of the per-frame passes between those that update: the
// others keep the order they were enabled in, one re-enabled moves to the end, and one switched
// off by an earlier behaviour's Update misses that very pass.
TEST(Lifecycle, UpdatesKeepEnableOrderAmongBehavioursWithEmptyHooks) {
    Log log;
    Engine engine;
    GameObject* host = GameObject::Create("Host");
    auto* first = GameObject::Create("A")->AddComponent<test::HookRecorder>(log, true);
    host->AddComponent<NoHooks>();
    // It updates once in each tick below, so it reaches 3 in the third one, after the check of the
    // plain order in the second.
    auto* switcher = host->AddComponent<SwitchesOtherOff>(3);
    host->AddComponent<NoHooks>();
    // B is created after the switcher and so updates after it, which is what lets the switcher
    // stop B in the middle of a pass.
    switcher->target = GameObject::Create("B")->AddComponent<test::HookRecorder>(log, true);
    GameObject::Create("C")->AddComponent<test::HookRecorder>(log, true);
    engine.Tick();
    // A was first in line; going off and on puts it behind B and C, as the next log shows.
    first->SetEnabled(false);
    first->SetEnabled(true);
    log.clear();
    engine.Tick();
    EXPECT_EQ(WithoutFixedUpdates(log), (Log{"B.Update", "C.Update", "A.Update", "B.LateUpdate",
                                             "C.LateUpdate", "A.LateUpdate"}));
    log.clear();
    engine.Tick();
    // B.OnDisable stands where B.Update would have been. B misses the later LateUpdate pass as
    // well, while C and A keep their places.
    EXPECT_EQ(WithoutFixedUpdates(log),
              (Log{"B.OnDisable", "C.Update", "A.Update", "C.LateUpdate", "A.LateUpdate"}));
}

}  // namespace
}  // namespace dv
