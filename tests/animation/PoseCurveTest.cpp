/*
 * Checks the poses that state curves give to an animated object and its children. Children are
 * created after the animator has its controller, and curve paths are resolved against them while
 * frames run. Expected values come from linear interpolation at the state's normalised time,
 * frames / 60 / length, and are compared with a small tolerance.
 */
#include <gtest/gtest.h>

#include "engine/core/Rotation.h"
#include "tests/animation/AnimationFixture.h"
#include "tests/support/LogCapture.h"

namespace dv::test {
namespace {

using PoseCurveTest = AnimationFixture;

// Compares per component, so a failure shows which axis is off. The tolerance absorbs rounding
// from adding up many frame steps.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// The arm swings 0 -> 90 degrees about x over the 1 s loop; the body bobs up and down; the
// root object grows.
constexpr const char* kSwing = R"json({
  "layers": [{"states": [{"name": "Swing", "length": 1, "loop": true, "curves": [
    {"path": "Body/ArmR", "property": "rotation",
     "keys": [{"t": 0, "value": [0, 0, 0]}, {"t": 1, "value": [90, 0, 0]}]},
    {"path": "Body", "property": "position",
     "keys": [{"t": 0, "value": [0, 0, 0]}, {"t": 0.5, "value": [0, 1, 0]},
              {"t": 1, "value": [0, 0, 0]}]},
    {"path": ".", "property": "scale",
     "keys": [{"t": 0.5, "value": [1, 1, 1]}, {"t": 1, "value": [2, 2, 2]}]}]}]}]})json";

TEST_F(PoseCurveTest, CurvesMoveNamedChildrenLinearlyBetweenKeysAndLoop) {
    Animator& animator = Animated("Soldier", kSwing);
    Transform& body = Child(animator.GetTransform(), "Body");
    Transform& arm = Child(body, "ArmR");

    // Expected pose at a frame counted from the start of the test, not from the previous sample.
    struct Sample {
        int frame;
        float armX;
        float bodyY;
        float scale;
    };
    // At frame 45 the time is 0.75: the arm is at 0.75 × 90 = 67.5, the body half way down from 1
    // to 0, and the scale half way from 1 to 2. Frame 15 lies before the first scale key, so that
    // key's value applies.
    const Sample samples[] = {
        {15, 22.5f, 0.5f, 1.0f},
        {30, 45.0f, 1.0f, 1.0f},
        {45, 67.5f, 0.5f, 1.5f},
        {75, 22.5f, 0.5f, 1.0f},  // second loop
    };
    int frame = 0;
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.frame);
        // Runs just the difference to the previous sample: 15, 15, 15 and then 30 frames. The
        // samples must therefore stay in rising order.
        Frames(sample.frame - frame);
        frame = sample.frame;
        EXPECT_LT(Rotation::Angle(arm.LocalRotation(), Rotation::Euler(sample.armX, 0, 0)), 0.01f);
        ExpectNear(body.LocalPosition(), Vector3(0, sample.bodyY, 0));
        ExpectNear(animator.GetTransform().LocalScale(), Vector3(sample.scale));
    }
}

TEST_F(PoseCurveTest, StateThatPlaysOnceHoldsItsLastKeyAndDisabledAnimatorLeavesThePose) {
    Animator& animator = Animated("Door", R"json({
      "layers": [{"states": [{"name": "Open", "length": 0.5, "curves": [
        {"path": "Leaf", "property": "position",
         "keys": [{"t": 0, "value": [0, 0, 0]}, {"t": 1, "value": [3, 0, 0]}]}]}]}]})json");
    Transform& leaf = Child(animator.GetTransform(), "Leaf");
    // 15 frames are 0.25 s, half of the 0.5 s state, so x is half of 3. Key times are fractions of
    // the length; read as seconds they would give 0.75.
    Frames(15);
    ExpectNear(leaf.LocalPosition(), Vector3(1.5f, 0, 0));
    Frames(60);
    ExpectNear(leaf.LocalPosition(), Vector3(3, 0, 0));

    // Restarts the state so that it is still moving the leaf when the animator is disabled; a pose
    // written afterwards would overwrite the 9, 9, 9 set by hand.
    animator.Play("Open");
    Frames(6);
    animator.SetEnabled(false);
    leaf.SetLocalPosition(Vector3(9, 9, 9));
    Frames(10);
    ExpectNear(leaf.LocalPosition(), Vector3(9, 9, 9));
}

TEST_F(PoseCurveTest, MissingChildWarnsOnceAndTheOtherCurvesStillApply) {
    LogCapture log;
    Animator& animator = Animated("Soldier", kSwing);
    Transform& body = Child(animator.GetTransform(), "Body");  // no ArmR
    Frames(30);
    ExpectNear(body.LocalPosition(), Vector3(0, 1, 0));
    const std::vector<std::string> lines = log.Lines();
    // The curve lacks its target in all 30 frames, yet a single warning is expected.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                return line.find("no child 'Body/ArmR'") != std::string::npos;
                            }),
              1);

    // A child added later is picked up.
    Transform& arm = Child(body, "ArmR");
    // Frame 45 in total, time 0.75. The arm takes the pose for the current time, as if it had been
    // there from the start.
    Frames(15);
    EXPECT_LT(Rotation::Angle(arm.LocalRotation(), Rotation::Euler(67.5f, 0, 0)), 0.01f);
}

}  // namespace
}  // namespace dv::test
