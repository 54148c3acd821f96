/*
 * Runs an engine through paused and unpaused frames and checks which objects, timers and routines
 * stand still. MakeCounter builds an object with a PauseMode and a Counter, whose hook counts show
 * whether it ran in a span of frames. Countdowns sit behind a function that answers whether they
 * ran out, so one parameterized test covers several kinds of timer. Pausing has two sources,
 * SetPaused and the pause holds, and the game runs on only when neither is in force. Application
 * pause is a separate signal that behaviours get through OnApplicationPause.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"

namespace dv {
namespace {

// Counts its per-frame hooks and the calls it gets by name.
class Counter : public Behaviour {
public:
    int fixedUpdates = 0;
    int updates = 0;
    int lateUpdates = 0;
    int pings = 0;

    void Ping() { ++pings; }
    DV_METHODS(Counter, Behaviour, DV_METHOD(Counter, Ping))

protected:
    void FixedUpdate() override { ++fixedUpdates; }
    void Update() override { ++updates; }
    void LateUpdate() override { ++lateUpdates; }
};

// The mode is set on the object, not on the component, and the object's name is what
// GameObject::Find looks up later. Without a parent the object stays a root, where Inherit has no
// ancestor to follow.
Counter& MakeCounter(const char* name, PauseMode mode, GameObject* parent = nullptr) {
    GameObject* object = GameObject::Create(name);
    object->SetPauseMode(mode);
    if (parent != nullptr) object->GetTransform().SetParent(&parent->GetTransform());
    return *object->AddComponent<Counter>();
}

// Both parameters are taken by value because the routine outlives the call that starts it: its
// frame holds the wait and its own share of the flag.
Routine SetAfter(Wait wait, std::shared_ptr<bool> done) {
    co_await std::move(wait);
    *done = true;
}

// Starts a countdown of one second on HOST and returns whether it ran out.
using Countdown = std::function<std::function<bool()>(Counter& host)>;

std::function<bool()> RoutineWaiting(Counter& host, Wait wait) {
    auto done = std::make_shared<bool>(false);
    host.StartRoutine(SetAfter(std::move(wait), done));
    // The closure shares ownership of the flag, so it can be asked at any time, even after the
    // routine's frame is gone.
    return [done] { return *done; };
}

struct CountdownCase {
    const char* name;
    Countdown start;
    int framesToRunOut;  // unpaused frames of 1/60 s at half speed
};

void PrintTo(const CountdownCase& c, std::ostream* out) {
    *out << c.name;
}

// At half speed a second of game time takes 120 frames and a real second 60, so a wait that
// stood still by the wrong clock would run out early or late.
const CountdownCase kCountdowns[] = {
    {"RoutineGameSeconds", [](Counter& host) { return RoutineWaiting(host, WaitForSeconds(1.0f)); },
     120},
    {"RoutineRealSeconds",
     [](Counter& host) { return RoutineWaiting(host, WaitForSecondsRealtime(1.0f)); }, 60},
    {"Invoke",
     [](Counter& host) {
         // Invoke finds Ping by its name, which works because Counter lists it in DV_METHODS.
         host.Invoke("Ping", 1.0f);
         return std::function<bool()>([&host] { return host.pings > 0; });
     },
     120},
    {"DelayedDestroy",
     [](Counter& host) {
         // The part keeps the default mode and hangs under the host, so it is held by the pause
         // through its parent.
         GameObject* part = GameObject::Create("Part");
         part->GetTransform().SetParent(&host.GetTransform());
         Object::Destroy(part, 1.0f);
         // The delayed destroy has not happened yet, so the Ref starts out true. It turns false
         // once the part is gone, which a raw pointer could not show.
         const Ref<GameObject> alive(part);
         return std::function<bool()>([alive] { return !alive; });
     },
     120},
};

class PausedCountdowns : public ::testing::TestWithParam<CountdownCase> {};

TEST_P(PausedCountdowns, KeepTheTimeTheyHadLeft) {
    Engine engine;
    Time::SetTimeScale(0.5f);
    Counter& host = MakeCounter("Host", PauseMode::Inherit);
    const std::function<bool()> ranOut = GetParam().start(host);
    // These 20 frames use up part of the countdown, so the test can tell time that was kept from a
    // countdown that started afresh.
    engine.RunFrames(20);

    engine.SetPaused(true);
    // 600 frames are ten real seconds, or five game seconds at half speed, so a countdown on
    // either clock would run out here if the pause did not hold it.
    engine.RunFrames(600);
    EXPECT_FALSE(ranOut()) << "it counted down while paused";

    engine.SetPaused(false);
    // Stops one frame short of the end. For 120 frames, 20 ran before the pause and 99 run here,
    // which makes 119, and the single frame below is the 120th. For the real-time wait it is 20 +
    // 39 + 1 = 60.
    engine.RunFrames(GetParam().framesToRunOut - 21);
    EXPECT_FALSE(ranOut()) << "the pause took time off it";
    engine.RunFrames(1);
    EXPECT_TRUE(ranOut());
}

INSTANTIATE_TEST_SUITE_P(Cases, PausedCountdowns, ::testing::ValuesIn(kCountdowns),
                         [](const auto& param) { return std::string(param.param.name); });

struct ModeCase {
    const char* object;
    bool runsWhilePaused;
};

// An Always branch runs on, and so do the objects that inherit from it; a Pausable object
// below it holds, as does a root that inherits (the default).
TEST(Pause, HoldsPausableObjectsAndRunsAlwaysOnes) {
    Engine engine;
    Counter& menu = MakeCounter("Menu", PauseMode::Always);
    Counter& button = MakeCounter("Button", PauseMode::Inherit, &menu.GetGameObject());
    Counter& preview = MakeCounter("Preview", PauseMode::Pausable, &menu.GetGameObject());
    Counter& soldier = MakeCounter("Soldier", PauseMode::Inherit);
    // A wait of 0.1 s takes about six frames. Just one runs before the pause, so the wait can end
    // only if paused frames count for the menu.
    const std::function<bool()> menuWait = RoutineWaiting(menu, WaitForSeconds(0.1f));
    engine.RunFrames(1);
    // Started after the unpaused frame, so the next frame this wait could resume in is a paused
    // one.
    const std::function<bool()> soldierWait = RoutineWaiting(soldier, NextFrame());
    const ModeCase cases[] = {
        {"Menu", true}, {"Button", true}, {"Preview", false}, {"Soldier", false}};
    for (Counter* each : {&menu, &button, &preview, &soldier}) {
        // Drops the hooks counted in the unpaused frame, so that the numbers below come from
        // paused frames alone.
        each->fixedUpdates = each->updates = each->lateUpdates = 0;
    }

    engine.SetPaused(true);
    engine.RunFrames(30);
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.object);
        const Counter& counter = *GameObject::Find(c.object)->GetComponent<Counter>();
        EXPECT_EQ(counter.updates, c.runsWhilePaused ? 30 : 0);
        EXPECT_EQ(counter.lateUpdates, c.runsWhilePaused ? 30 : 0);
        // Only whether a fixed update ran is compared, since fixed steps need not match frames one
        // to one.
        EXPECT_EQ(counter.fixedUpdates > 0, c.runsWhilePaused);
        EXPECT_EQ(counter.IsHeldByPause(), !c.runsWhilePaused);
    }
    EXPECT_TRUE(menuWait()) << "an Always object's routine runs on";
    EXPECT_FALSE(soldierWait()) << "even a wait for the next frame holds";

    engine.SetPaused(false);
    engine.RunFrames(1);
    EXPECT_TRUE(soldierWait());
    EXPECT_EQ(soldier.updates, 1);
    EXPECT_FALSE(soldier.IsHeldByPause());
}

// The answer a paused frame gave must follow a move to another branch and a mode change of an
// ancestor made later in the same pause.
TEST(Pause, HoldFollowsReparentingAndAncestorModeChanges) {
    Engine engine;
    Counter& menu = MakeCounter("Menu", PauseMode::Always);
    Counter& panel = MakeCounter("Panel", PauseMode::Inherit, &menu.GetGameObject());
    Counter& button = MakeCounter("Button", PauseMode::Inherit, &panel.GetGameObject());
    Counter& level = MakeCounter("Level", PauseMode::Inherit);
    engine.RunFrames(1);
    engine.SetPaused(true);

    // Gives the updates of two more frames: 2 means the object ran, 0 means it was held.
    const auto updatesIn = [&engine](Counter& counter) {
        const int before = counter.updates;
        engine.RunFrames(2);
        return counter.updates - before;
    };
    // Button and panel both inherit, so the answer comes from the menu two levels up. The nearest
    // ancestor with a mode of its own decides, and a root that inherits counts as pausable.
    EXPECT_EQ(updatesIn(button), 2);
    button.GetTransform().SetParent(&level.GetTransform());
    EXPECT_EQ(updatesIn(button), 0) << "moved under a pausable root, it holds";
    button.GetTransform().SetParent(&panel.GetTransform());
    EXPECT_EQ(updatesIn(button), 2) << "moved back under the menu, it runs";
    menu.GetGameObject().SetPauseMode(PauseMode::Pausable);
    EXPECT_EQ(updatesIn(button), 0) << "the grandparent became pausable";
    panel.GetGameObject().SetPauseMode(PauseMode::Always);
    EXPECT_EQ(updatesIn(button), 2) << "the nearer parent now runs on";
    // Modes pass downwards only: the panel's Always frees the panel and the button below it but
    // not the menu above.
    EXPECT_TRUE(menu.IsHeldByPause());
    EXPECT_FALSE(panel.IsHeldByPause());
}

}  // namespace
}  // namespace dv

namespace dv {
namespace {

TEST(PauseHoldTest, TheGameStaysPausedUntilTheLastHoldAndItsOwnPauseAreReleased) {
    Engine engine;
    Counter& counter = MakeCounter("Level", PauseMode::Pausable);
    engine.RunFrames(1);
    engine.AddPauseHold();
    engine.SetPaused(true);
    engine.SetPaused(false);  // the game's own pause panel closes while an advert holds
    engine.RunFrames(3);
    EXPECT_TRUE(engine.IsPaused());
    // Taken while still paused, as the base for the two updates expected after the release.
    const int held = counter.updates;
    engine.RemovePauseHold();
    engine.RemovePauseHold();  // one release too many is harmless
    engine.RunFrames(2);
    EXPECT_FALSE(engine.IsPaused());
    EXPECT_EQ(counter.updates, held + 2);
    // If the extra release had left a debt, this hold would merely cancel it and the game would
    // run on. One hold must pause again whatever was released before.
    engine.AddPauseHold();
    EXPECT_TRUE(engine.IsPaused());
}

// Records the app's trips to the background and back.
class AppStateListener : public Behaviour {
public:
    // One entry per call in the order received, true for going to the background and false for
    // coming back.
    std::vector<bool> calls;

protected:
    void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

TEST(ApplicationPauseTest, ReachesEnabledBehavioursOfActiveObjectsOnly) {
    Engine engine;
    auto* active = GameObject::Create("Active")->AddComponent<AppStateListener>();
    auto* disabled = GameObject::Create("Disabled")->AddComponent<AppStateListener>();
    disabled->SetEnabled(false);
    GameObject* hidden = GameObject::Create("Hidden");
    auto* inactive = hidden->AddComponent<AppStateListener>();
    hidden->SetActive(false);
    engine.RunFrames(1);
    // The calls are checked with no frame in between, so they must be delivered within
    // SendApplicationPause itself.
    engine.SendApplicationPause(true);
    engine.SendApplicationPause(false);
    EXPECT_EQ(active->calls, (std::vector<bool>{true, false}));
    EXPECT_TRUE(disabled->calls.empty());
    EXPECT_TRUE(inactive->calls.empty());
}

}  // namespace
}  // namespace dv
