/*
 * Checks calls made by method name: delayed and repeating ones through Invoke, direct ones through
 * CallMethod, and SendMessage to a whole object. A test behaviour lists its methods in a table and
 * notes the frame of each call, so the tests can compare exact frames. Delays count game time at
 * 60 frames a second, so 0.5 s falls due on frame 30.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/HookRecorder.h"
#include "tests/support/LogCapture.h"

namespace dv {
namespace {

// Notes each call as name@frame, so one comparison covers which method ran, when and how often.
class Caller : public Behaviour {
public:
    std::vector<std::string> calls;
    void LoadInterstitial() {
        calls.push_back("LoadInterstitial@" + std::to_string(Time::FrameCount()));
    }
    void ShowAdIfReady() { calls.push_back("ShowAdIfReady@" + std::to_string(Time::FrameCount())); }
    // Names reach only methods listed here; a new method must be added to the table before Invoke
    // or SendMessage can find it.
    DV_METHODS(Caller, Behaviour, DV_METHOD(Caller, LoadInterstitial),
               DV_METHOD(Caller, ShowAdIfReady))
};

// A derived type keeps the methods of its base table.
class DerivedCaller : public Caller {
public:
    void Extra() { calls.push_back("Extra"); }
    // Naming Caller as the base links this table to Caller's, which is how inherited names are
    // found.
    DV_METHODS(DerivedCaller, Caller, DV_METHOD(DerivedCaller, Extra))
};

Caller* MakeCaller() {
    return GameObject::Create("Caller")->AddComponent<Caller>();
}

TEST(Invoke, CallsTheNamedMethodAfterTheDelayInGameTime) {
    Engine engine;
    Caller* caller = MakeCaller();
    caller->Invoke("LoadInterstitial", 2.0f);
    EXPECT_TRUE(caller->IsInvoking("LoadInterstitial"));
    // 2 s is frame 120. The ten frames beyond it would reveal a second call.
    engine.RunFrames(130);
    EXPECT_EQ(caller->calls, (std::vector<std::string>{"LoadInterstitial@120"}));
    EXPECT_FALSE(caller->IsInvoking("LoadInterstitial"));
}

TEST(Invoke, StallsWhileTheTimeScaleIsZero) {
    Engine engine;
    Caller* caller = MakeCaller();
    caller->Invoke("LoadInterstitial", 0.5f);
    Time::SetTimeScale(0.0f);
    // 120 frames are four times the delay, yet no game time passes. The 30 frames after the scale
    // returns to 1 must then supply the whole 0.5 s.
    engine.RunFrames(120);
    EXPECT_TRUE(caller->calls.empty());
    Time::SetTimeScale(1.0f);
    engine.RunFrames(30);
    EXPECT_EQ(caller->calls.size(), 1u);
}

TEST(Invoke, CancelByNameLeavesOtherCallsScheduled) {
    Engine engine;
    Caller* caller = MakeCaller();
    caller->Invoke("LoadInterstitial", 0.5f);
    // Both calls fall due on the same frame, so only the name can tell them apart.
    caller->Invoke("ShowAdIfReady", 0.5f);
    caller->CancelInvoke("LoadInterstitial");
    engine.RunFrames(60);
    EXPECT_EQ(caller->calls, (std::vector<std::string>{"ShowAdIfReady@30"}));
}

TEST(Invoke, CancelAllStopsRepeatingCalls) {
    Engine engine;
    Caller* caller = MakeCaller();
    caller->InvokeRepeating("ShowAdIfReady", 0.5f, 0.25f);
    engine.RunFrames(60);  // 0.5, 0.75, 1.0
    // The call due on frame 60 has already run. The next would come on frame 75, within the 60
    // frames that follow.
    caller->CancelInvoke();
    engine.RunFrames(60);
    EXPECT_EQ(caller->calls, (std::vector<std::string>{"ShowAdIfReady@30", "ShowAdIfReady@45",
                                                       "ShowAdIfReady@60"}));
}

TEST(Invoke, UnknownMethodIsLoggedAndNothingIsScheduled) {
    Engine engine;
    test::LogCapture capture;
    Caller* caller = MakeCaller();
    caller->Invoke("NoSuchMethod", 0.1f);
    EXPECT_FALSE(caller->IsInvoking("NoSuchMethod"));
    EXPECT_TRUE(capture.Contains("no method named 'NoSuchMethod'"));
}

TEST(Invoke, SurvivesDeactivationButDiesWithTheComponent) {
    Engine engine;
    Caller* kept = MakeCaller();
    Caller* destroyed = MakeCaller();
    kept->Invoke("LoadInterstitial", 0.5f);
    destroyed->Invoke("LoadInterstitial", 0.5f);
    // Switching the object off leaves its scheduled call in place; it still runs on frame 30.
    kept->GetGameObject().SetActive(false);
    Object::Destroy(&destroyed->GetGameObject());
    engine.RunFrames(40);  // the destroyed caller's call must not touch freed memory
    // Only kept is read here, since destroyed points to an object that is gone by now.
    EXPECT_EQ(kept->calls.size(), 1u);
}

TEST(Invoke, DerivedTypesReachMethodsOfTheirBase) {
    Engine engine;
    auto* caller = GameObject::Create("D")->AddComponent<DerivedCaller>();
    EXPECT_TRUE(caller->CallMethod("Extra"));
    EXPECT_TRUE(caller->CallMethod("ShowAdIfReady"));
    EXPECT_FALSE(caller->CallMethod("Missing"));
    // The failed call to "Missing" adds nothing.
    EXPECT_EQ(caller->calls.size(), 2u);
}

TEST(Message, SendMessageReachesEveryBehaviourThatHasTheMethod) {
    // Declared before the engine so that it outlives it: the recorders hold a reference and still
    // write to it while the engine shuts down.
    std::vector<std::string> log;
    Engine engine;
    GameObject* object = GameObject::Create("Target");
    auto* caller = object->AddComponent<Caller>();
    object->AddComponent<test::HookRecorder>(log, false);
    object->AddComponent<test::HookRecorder>(log, false);
    // Drops the Awake and OnEnable entries the recorders made when they were added.
    log.clear();
    // True as soon as some behaviour has the method; the Caller, which has no "Ping", is passed
    // over without harm.
    EXPECT_TRUE(object->SendMessage("Ping"));
    EXPECT_EQ(log, (std::vector<std::string>{"Target.Ping", "Target.Ping"}));
    EXPECT_TRUE(caller->calls.empty());
    EXPECT_FALSE(object->SendMessage("Nobody"));
}

}  // namespace
}  // namespace dv
