/*
 * Drives small state machines frame by frame and checks when the active state changes. Tests set
 * parameters or call Play between frames, run a counted number of 1/60 s frames, and then read the
 * state and its normalised time. Setters only store values; transitions are decided during the
 * frame, so an expectation about a new state needs at least one frame after the setter. Expected
 * times follow from frames / 60 / state length.
 */
#include <gtest/gtest.h>

#include "tests/animation/AnimationFixture.h"
#include "tests/support/LogCapture.h"

namespace dv::test {
namespace {

using AnimatorTransitionTest = AnimationFixture;

// Idle loops; a bool, a float threshold and a trigger lead away from it.
constexpr const char* kMachine = R"json({
  "parameters": [
    {"name": "Run", "type": "bool"},
    {"name": "Speed", "type": "float", "default": 0.2},
    {"name": "Count", "type": "int"},
    {"name": "Hit", "type": "trigger"}],
  "layers": [{"default": "Idle", "states": [
    {"name": "Idle", "length": 1, "loop": true, "tag": "Calm"},
    {"name": "Run", "length": 1, "loop": true},
    {"name": "Sprint", "length": 1, "loop": true},
    {"name": "Hit", "length": 0.5, "events": [{"time": 0, "method": "OnAction"}]},
    {"name": "Many", "length": 1, "loop": true}],
   "transitions": [
    {"from": "Any", "to": "Hit", "conditions": [{"param": "Hit"}]},
    {"from": "Idle", "to": "Run", "conditions": [{"param": "Run", "equals": true}]},
    {"from": "Run", "to": "Idle", "conditions": [{"param": "Run", "equals": false}]},
    {"from": "Idle", "to": "Sprint", "conditions": [{"param": "Speed", "greater": 0.5}]},
    {"from": "Sprint", "to": "Idle", "conditions": [{"param": "Speed", "less": 0.5}]},
    {"from": "Idle", "to": "Many", "conditions": [{"param": "Count", "equals": 3}]},
    {"from": "Hit", "to": "Idle", "exitTime": 1.0}]}]})json";

// Runs no frame, so the default state and parameter values have to be in place as soon as the
// controller is set. Run declares no default and reads as false.
TEST_F(AnimatorTransitionTest, StartsInTheDefaultStateWithTheParameterDefaults) {
    Animator& animator = Animated("Machine", kMachine);
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_FALSE(animator.GetBool("Run"));
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0.2f);
    const AnimatorStateInfo info = animator.GetCurrentStateInfo(0);
    EXPECT_EQ(info.tag, "Calm");
    EXPECT_TRUE(info.loop);
    EXPECT_FLOAT_EQ(info.length, 1.0f);
}

TEST_F(AnimatorTransitionTest, BoolSwitchesStateInTheFrameItIsSeenAndBack) {
    Animator& animator = Animated("Machine", kMachine);
    Frames(5);
    animator.SetBool("Run", true);
    EXPECT_TRUE(animator.IsInState("Idle"));  // transitions are taken in the animation pass
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Run"));
    // The frame that takes the transition leaves the new state at its start; time is added from
    // the next frame on.
    EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo().normalizedTime, 0.0f);
    Frames(10);
    EXPECT_TRUE(animator.IsInState("Run"));
    animator.SetBool("Run", false);
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Idle"));
}

// Steps each value to its threshold and just past it. 0.5 has an exact binary form, so the equal
// case really is equal and not a rounding result.
TEST_F(AnimatorTransitionTest, FloatAndIntConditionsCompareAgainstTheirThresholds) {
    Animator& animator = Animated("Machine", kMachine);
    animator.SetFloat("Speed", 0.5f);  // "greater" is strict
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Idle"));
    animator.SetFloat("Speed", 0.51f);
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Sprint"));
    animator.SetFloat("Speed", 0.5f);  // and so is "less"
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Sprint"));
    animator.SetFloat("Speed", 0.49f);
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Idle"));
    animator.SetFloat("Speed", 0.0f);
    // One below the wanted 3, so a test for "at least" would pass here too, while the next step
    // needs the match itself. No transition leads out of Many, so this case comes last.
    animator.SetInteger("Count", 2);
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Idle"));
    animator.SetInteger("Count", 3);
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Many"));
    EXPECT_EQ(animator.GetInteger("Count"), 3);
}

// Uses the OnAction event at time 0 of Hit as an entry counter: it is recorded once whenever the
// state starts, restarts included.
TEST_F(AnimatorTransitionTest, TriggerIsConsumedByTheTransitionThatUsesItSoItFiresOnce) {
    Animator& animator = Animated("Machine", kMachine);
    animator.SetTrigger("Hit");
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Hit"));
    // Hit plays its 0.5 s and returns by exit time; the spent trigger does not send it back.
    Frames(60);
    EXPECT_TRUE(animator.IsInState("Idle"));
    // 60 frames leave room for a second 0.5 s run of Hit, so a trigger that stayed set would show
    // up as a higher count.
    EXPECT_EQ(Probe(animator).FramesOf("OnAction").size(), 1u);

    // From "Any", a trigger may restart the state it is already in, once per trigger.
    animator.SetTrigger("Hit");
    Frames(1);
    animator.SetTrigger("Hit");
    Frames(3);
    EXPECT_TRUE(animator.IsInState("Hit"));
    // One entry from the first part, one from the second trigger and one from the restart make
    // three.
    EXPECT_EQ(Probe(animator).FramesOf("OnAction").size(), 3u);

    animator.SetTrigger("Hit");
    // Both calls come before the next frame, so the trigger is cleared before a transition can see
    // it. The 60 frames also let the running Hit finish and return to Idle.
    animator.ResetTrigger("Hit");
    Frames(60);
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_EQ(Probe(animator).FramesOf("OnAction").size(), 3u);
}

// Checks an exit time alone and one combined with a condition, in both orders: condition first,
// then time, and time first, then condition.
TEST_F(AnimatorTransitionTest, ExitTimeWaitsForTheNormalisedTimeAndThenForItsConditions) {
    // No "default" is given, so the machine starts in the first listed state, Attack.
    Animator& animator = Animated("Exit", R"json({
      "parameters": [{"name": "Done", "type": "bool"}],
      "layers": [{"states": [
        {"name": "Attack", "length": 0.5},
        {"name": "Recover", "length": 1, "loop": true},
        {"name": "Idle", "length": 1, "loop": true}],
       "transitions": [
        {"from": "Attack", "to": "Recover", "exitTime": 1.0},
        {"from": "Recover", "to": "Idle", "exitTime": 0.5,
         "conditions": [{"param": "Done", "equals": true}]}]}]})json");
    // A 0.5 s state is 30 frames long, so after 29 it stands at 29/30, just short of the exit
    // time.
    Frames(29);
    EXPECT_TRUE(animator.IsInState("Attack"));
    Frames(1);  // 30 frames are 0.5 s
    EXPECT_TRUE(animator.IsInState("Recover"));

    animator.SetBool("Done", true);
    // Recover was entered at 0 in the last frame, so 29 frames give 29/60, about 0.48, and the
    // 30th reaches 0.5.
    Frames(29);
    EXPECT_TRUE(animator.IsInState("Recover"));
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Idle"));

    // Past its exit time, the transition goes as soon as its condition holds.
    animator.Play("Recover");
    // Cleared before the next frame, or Recover would leave at 0.5. The 45 frames then reach 0.75,
    // well past the exit time, with the condition still unmet.
    animator.SetBool("Done", false);
    Frames(45);
    EXPECT_TRUE(animator.IsInState("Recover"));
    animator.SetBool("Done", true);
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Idle"));
}

// Checks that the source state remains current and keeps advancing for the whole duration, and
// that Play ends a transition under way.
TEST_F(AnimatorTransitionTest, DurationKeepsTheSourcePlayingThenSwitches) {
    Animator& animator = Animated("Fade", R"json({
      "parameters": [{"name": "Go", "type": "bool"}],
      "layers": [{"states": [
        {"name": "From", "length": 1, "loop": true},
        {"name": "To", "length": 1, "loop": true}],
       "transitions": [{"from": "From", "to": "To", "duration": 0.25,
                        "conditions": [{"param": "Go", "equals": true}]}]}]})json");
    animator.SetBool("Go", true);
    Frames(1);  // the transition begins here
    Frames(14);
    EXPECT_TRUE(animator.IsInState("From"));
    // The frame in which the transition begins still advances the source, so 1 + 14 frames give
    // 15/60.
    EXPECT_NEAR(animator.GetCurrentStateInfo().normalizedTime, 15.0f / 60.0f, 1e-5f);
    Frames(1);  // 15 frames = 0.25 s after it began
    EXPECT_TRUE(animator.IsInState("To"));

    // Play cancels a transition in its duration.
    animator.Play("From");
    animator.SetBool("Go", true);
    // Five of the 15 frames, so the transition is under way when Play is called.
    Frames(5);
    animator.Play("From", 0, 0.5f);
    // Without this the condition would still hold and start the transition anew. The 20 frames
    // that follow outlast the 0.25 s, so a transition that was not cancelled would have ended in
    // To.
    animator.SetBool("Go", false);
    Frames(20);
    EXPECT_TRUE(animator.IsInState("From"));
}

TEST_F(AnimatorTransitionTest, PlayFindsTheLayerThatHasTheStateAndLayersRunApart) {
    Animator& animator = Animated("Layers", R"json({
      "layers": [
        {"states": [{"name": "Run", "length": 1, "loop": true}]},
        {"name": "Upper", "states": [{"name": "Rest", "length": 1, "loop": true},
                                     {"name": "Aim", "length": 2, "loop": true}]}]})json");
    ASSERT_EQ(animator.LayerCount(), 2);
    Frames(30);
    animator.Play("Aim");
    Frames(30);
    EXPECT_TRUE(animator.IsInState("Run", 0));
    EXPECT_TRUE(animator.IsInState("Aim", 1));
    // Layer 0 ran through both halves, 60 frames of a 1 s loop. The value counts completed loops:
    // a time wrapped into one loop would read 0 here.
    EXPECT_NEAR(animator.GetCurrentStateInfo(0).normalizedTime, 1.0f, 1e-4f);
    // Aim has had 30 frames, 0.5 s of its 2 s length, which is 0.25.
    EXPECT_NEAR(animator.GetCurrentStateInfo(1).normalizedTime, 0.25f, 1e-4f);
}

// Misuse must leave the state and parameters as they were and log a given complaint a single time,
// however often the call is repeated.
TEST_F(AnimatorTransitionTest, UnknownNamesWarnOnceAndChangeNothing) {
    Animator& animator = Animated("Machine", kMachine);
    LogCapture log;
    animator.SetBool("Jump", true);
    animator.SetBool("Jump", true);
    EXPECT_FALSE(animator.GetBool("Jump"));
    animator.SetFloat("Run", 3.0f);  // a bool, not a float
    animator.Play("Fly");
    animator.Play("Fly");
    // Run exists in layer 0, so this checks that an explicit layer is not replaced by a search
    // through the others.
    animator.Play("Run", 3);
    Frames(2);
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_FALSE(animator.GetBool("Run"));

    const std::vector<std::string> lines = log.Lines();
    // Counts the captured lines that contain the text, which leaves the rest of the line free to
    // change.
    const auto count = [&](const std::string& text) {
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    };
    EXPECT_EQ(count("no parameter 'Jump'"), 1);
    EXPECT_EQ(count("parameter 'Run' is a bool, not a float"), 1);
    EXPECT_EQ(count("no state 'Fly'"), 1);
    EXPECT_EQ(count("no state 'Run' in layer 3"), 1);
}

}  // namespace
}  // namespace dv::test
