/*
 * Checks on which frames animation events fire, by stepping frames of 1/60 s and comparing the
 * calls a probe recorded with frames worked out by hand. All tests but the last animate kThrow,
 * whose looping state has its event at 0.5 and so fires on frame 30 and every 60 frames after.
 * They vary what moves or stops that clock: pause, start time, speed, enabling and time scale. The
 * last uses two states of its own to change state from inside an event.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/Time.h"
#include "tests/animation/AnimationFixture.h"

namespace dv::test {
namespace {

using Frames_ = std::vector<std::int64_t>;
using AnimationEventTest = AnimationFixture;

// A 1 s loop that calls OnFireShot half way, and a 1 s clip that plays once.
constexpr const char* kThrow = R"json({
  "parameters": [{"name": "Go", "type": "bool"}],
  "layers": [{"states": [
    {"name": "Throw", "length": 1, "loop": true,
     "events": [{"time": 0.5, "method": "OnFireShot"}]},
    {"name": "Win", "length": 1,
     "events": [{"time": 1.0, "method": "OnWin"}, {"time": 0.25, "method": "OnAction"}]}],
   "transitions": [{"from": "Throw", "to": "Win", "conditions": [{"param": "Go", "equals": true}]}]}]})json";

// After 29 frames the state is at 29/60, just short of 0.5; frame 30 lands on it. The run ends on
// frame 150, exactly on the third event.
TEST_F(AnimationEventTest, HalfWayEventFiresAtFrameThirtyAndOncePerLoop) {
    Animator& animator = Animated("Thrower", kThrow);
    Frames(29);
    EXPECT_TRUE(Probe(animator).calls.empty());
    Frames(1);
    EXPECT_EQ(Probe(animator).FramesOf("OnFireShot"), Frames_({30}));
    Frames(120);
    EXPECT_EQ(Probe(animator).FramesOf("OnFireShot"), Frames_({30, 90, 150}));
}

// Both animators share the clip and differ only in pause mode, so the menu one shows what the held
// one would have done without the pause.
TEST_F(AnimationEventTest, APausedGameHoldsAnAnimatorWhereItWasAndAnAlwaysOneRunsOn) {
    Animator& held = Animated("Thrower", kThrow);
    Animator& menu = Animated("Thrower", kThrow);
    menu.GetGameObject().SetPauseMode(PauseMode::Always);
    Frames(15);
    const float before = held.GetCurrentStateInfo().normalizedTime;

    engine.SetPaused(true);
    Frames(120);
    EXPECT_FLOAT_EQ(held.GetCurrentStateInfo().normalizedTime, before);
    EXPECT_TRUE(Probe(held).calls.empty());
    EXPECT_EQ(Probe(menu).FramesOf("OnFireShot"), Frames_({30, 90}));

    // Held for 120 frames, it goes on from the same point: every event comes 120 frames later.
    engine.SetPaused(false);
    Frames(120);
    // Frame numbers go on counting through the pause: 15 frames before it, 120 held and the 15
    // still needed make 150, and one loop later is 210.
    EXPECT_EQ(Probe(held).FramesOf("OnFireShot"), Frames_({150, 210}));
    EXPECT_EQ(Probe(menu).FramesOf("OnFireShot"), Frames_({30, 90, 150, 210}));
}

TEST_F(AnimationEventTest, StateThatPlaysOnceFiresEachEventOnceInTimeOrder) {
    Animator& animator = Animated("Thrower", kThrow);
    animator.SetBool("Go", true);
    Frames(1);
    ASSERT_TRUE(animator.IsInState("Win"));
    // Runs far past the end of the 1 s clip, so an event that fired again would show up as a third
    // call.
    Frames(300);
    // Listed out of order in the file; 0.25 s after entering at the end of frame 1, then 1 s.
    const std::vector<EventProbe::Call> expected = {{16, "OnAction"}, {61, "OnWin"}};
    EXPECT_EQ(Probe(animator).calls, expected);
}

TEST_F(AnimationEventTest, PlayFromAStartTimeSkipsEarlierEventsButFiresOneExactlyThere) {
    struct Case {
        float start;
        Frames_ expected;  // frames of OnFireShot over the first 60
    };
    const Case cases[] = {
        {0.6f, {54}},     // 0.6 -> 1.5 takes 54 frames
        {0.5f, {1, 60}},  // at its own time: fires on the first advance, then after a loop
        {0.0f, {30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        Animator& animator = Animated("Thrower", kThrow);
        Frames(10);
        Probe(animator).calls.clear();
        // The frame count runs on from case to case, so the expected frames are counted from the
        // Play call.
        const std::int64_t base = Time::FrameCount();
        animator.Play("Throw", 0, c.start);
        Frames(60);
        Frames_ relative;
        for (std::int64_t frame : Probe(animator).FramesOf("OnFireShot"))
            relative.push_back(frame - base);
        EXPECT_EQ(relative, c.expected);
        // Destruction takes effect at the end of a frame, so one more frame runs before the next
        // case creates its own Thrower.
        Object::Destroy(&animator.GetGameObject());
        Frames(1);
    }
}

// The first frame goes from 0 to 2.5 and passes 0.5, 1.5 and 2.5, hence three calls on frame 1. An
// event exactly at the end of a step belongs to that step: 2.5 does not fire again in the second
// frame, which adds two calls for a total of five.
TEST_F(AnimationEventTest, FrameThatJumpsOverSeveralLoopsFiresEveryPass) {
    Animator& animator = Animated("Thrower", kThrow);
    animator.SetSpeed(150.0f);  // 2.5 s of the state in one frame
    Frames(1);
    EXPECT_EQ(Probe(animator).FramesOf("OnFireShot"), Frames_({1, 1, 1}));
    Frames(1);  // 2.5 -> 5.0 passes 3.5 and 4.5
    EXPECT_EQ(Probe(animator).FramesOf("OnFireShot").size(), 5u);
}

TEST_F(AnimationEventTest, DisabledAnimatorNeitherAdvancesNorTransitionsNorFires) {
    Animator& animator = Animated("Thrower", kThrow);
    Frames(10);
    animator.SetEnabled(false);
    // The parameter can be set while the animator is disabled. It is kept, and the transition is
    // taken on the first frame after enabling.
    animator.SetBool("Go", true);
    Frames(60);
    EXPECT_TRUE(animator.IsInState("Throw"));
    EXPECT_NEAR(animator.GetCurrentStateInfo().normalizedTime, 10.0f / 60.0f, 1e-5f);
    EXPECT_TRUE(Probe(animator).calls.empty());

    animator.SetEnabled(true);
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Win"));

    // An inactive object's animator rests too.
    animator.GetGameObject().SetActive(false);
    // Long enough to pass both of Win's events, 15 and 60 frames in, had the animator been
    // running.
    Frames(120);
    EXPECT_TRUE(Probe(animator).calls.empty());
}

TEST_F(AnimationEventTest, TimeScaleZeroStallsGameTimeAnimatorsButNotUnscaledOnes) {
    Animator& game = Animated("Game", kThrow);
    Animator& menu = Animated("Menu", kThrow);
    menu.SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    Time::SetTimeScale(0.0f);
    Frames(30);
    EXPECT_FLOAT_EQ(game.GetCurrentStateInfo().normalizedTime, 0.0f);
    EXPECT_TRUE(Probe(game).calls.empty());
    EXPECT_EQ(Probe(menu).FramesOf("OnFireShot"), Frames_({30}));

    // At half speed a frame advances 1/120 s, so the 0.5 s to the event takes 60 frames; counted
    // from frame 30, where the stall ended, that is frame 90.
    Time::SetTimeScale(0.5f);
    Frames(60);
    EXPECT_EQ(Probe(game).FramesOf("OnFireShot"), Frames_({90}));
}

TEST_F(AnimationEventTest, EventMayPlayAnotherStateAndTheNewStateWins) {
    // "Missing" is on no component: an event nobody has is harmless.
    Animator& animator = Animated("Chain", R"json({
      "layers": [{"states": [
        {"name": "A", "length": 1, "loop": true, "events": [
          {"time": 0.5, "method": "OnAction"}, {"time": 0.5, "method": "Missing"},
          {"time": 0.6, "method": "OnFireShot"}]},
        {"name": "B", "length": 1, "loop": true}]}]})json");
    // OnAction reaches both this component and the probe, so the probe can record the event that
    // causes the switch.
    struct Switcher : Behaviour {
        void OnAction() { GetComponent<Animator>()->Play("B"); }
        DV_METHODS(Switcher, Behaviour, DV_METHOD(Switcher, OnAction))
    };
    animator.GetGameObject().AddComponent<Switcher>();
    // The frame's step would also pass OnFireShot at 0.6. Since OnAction at 0.5 has already moved
    // the animator to B, the rest of A's events must be dropped.
    animator.SetSpeed(60.0f);  // the whole state in one frame
    Frames(1);
    EXPECT_TRUE(animator.IsInState("B"));
    EXPECT_EQ(Probe(animator).FramesOf("OnAction"), Frames_({1}));
    EXPECT_TRUE(Probe(animator).FramesOf("OnFireShot").empty());
}

}  // namespace
}  // namespace dv::test
