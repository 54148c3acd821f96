#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/tween/Tween.h"
#include "tests/tween/TweenFixture.h"

namespace dv {
namespace {

using TweenTimingTest = test::TweenFixture;

TEST_F(TweenTimingTest, AOneSecondMoveIsAtOutQuadHalfwayAfter30FramesAndExactlyAtItsEndAfter60) {
    Transform& knife = NewTransform("Knife", {0.0f, 1.0f, 0.0f});
    const TweenHandle move = Tween::Move(knife, {4.0f, 1.0f, 2.0f}, 1.0f);

    Frames(30);
    // Default ease OutQuad: 0.75 of the way at half time.
    test::ExpectNear(knife.Position(), {3.0f, 1.0f, 1.5f});
    Frames(29);
    EXPECT_LT(knife.Position().x, 4.0f);
    EXPECT_TRUE(Tween::IsActive(move));

    Frames(1);
    EXPECT_EQ(knife.Position(), Vector3(4.0f, 1.0f, 2.0f));
    EXPECT_FALSE(Tween::IsActive(move));
    knife.SetPosition({9.0f, 9.0f, 9.0f});
    Frames(5);
    EXPECT_EQ(knife.Position(), Vector3(9.0f, 9.0f, 9.0f)) << "an ended tween writes no more";
}

TEST_F(TweenTimingTest, ADelayedTweenWaitsWithoutWritingAndReadsItsStartWhenTheDelayIsOver) {
    Transform& crate = NewTransform("Crate");
    Tween::LocalMove(crate, {10.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    crate.SetLocalPosition({2.0f, 0.0f, 0.0f});

    Frames(20);
    EXPECT_EQ(crate.LocalPosition().x, 2.0f);
    // Moved by game code during the delay: the tween starts from here, not from 0 or 2.
    crate.SetLocalPosition({4.0f, 0.0f, 0.0f});
    Frames(10);
    EXPECT_EQ(crate.LocalPosition().x, 4.0f);
    Frames(30);
    EXPECT_NEAR(crate.LocalPosition().x, 7.0f, 1e-4f);
    Frames(30);
    EXPECT_EQ(crate.LocalPosition().x, 10.0f);
}

// The fail panel's real-time delayed call, a soldier's move and a call tied to nothing hold
// while the game is paused and finish as late as the pause lasted; a menu's tween runs on.
TEST_F(TweenTimingTest, APausedGameHoldsTweensOfPausableTargetsAndOfNoneButNotAlwaysOnes) {
    Transform& soldier = NewTransform("Soldier");
    Transform& manager = NewTransform("Manager");
    Transform& menu = NewTransform("Menu");
    menu.GetGameObject().SetPauseMode(PauseMode::Always);
    int failPanelCalls = 0;
    int untiedCalls = 0;
    Tween::Move(soldier, {6.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
    Tween::DelayedCall(
        0.5f, [&] { ++failPanelCalls; }, true)
        .SetTarget(manager.GetGameObject());
    Tween::DelayedCall(0.5f, [&] { ++untiedCalls; });
    Tween::Move(menu, {6.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
    Frames(15);
    test::ExpectNear(soldier.Position(), {1.5f, 0.0f, 0.0f});

    engine.SetPaused(true);
    Frames(120);
    test::ExpectNear(soldier.Position(), {1.5f, 0.0f, 0.0f});
    EXPECT_EQ(failPanelCalls + untiedCalls, 0);
    EXPECT_EQ(menu.Position(), Vector3(6.0f, 0.0f, 0.0f));

    engine.SetPaused(false);
    Frames(14);
    EXPECT_EQ(failPanelCalls + untiedCalls, 0);
    Frames(1);
    EXPECT_EQ(failPanelCalls, 1);
    EXPECT_EQ(untiedCalls, 1);
    test::ExpectNear(soldier.Position(), {3.0f, 0.0f, 0.0f});
    Frames(30);
    EXPECT_EQ(soldier.Position(), Vector3(6.0f, 0.0f, 0.0f));
}

TEST_F(TweenTimingTest, AtTimeScaleZeroGameTimeTweensStallWhileRealTimeOnesRunOnTime) {
    Transform& panel = NewTransform("FailPanel");
    Transform& world = NewTransform("World");
    int realCalls = 0;
    int gameCalls = 0;
    Time::SetTimeScale(0.0f);
    Tween::DelayedCall(
        1.5f, [&] { ++realCalls; }, true);
    Tween::DelayedCall(1.5f, [&] { ++gameCalls; });
    Tween::Scale(panel, {2.0f, 2.0f, 2.0f}, 1.0f).SetUpdate(true);
    Tween::Scale(world, {2.0f, 2.0f, 2.0f}, 1.0f);

    Frames(60);
    EXPECT_EQ(panel.LocalScale(), Vector3(2.0f));
    EXPECT_EQ(world.LocalScale(), Vector3(1.0f));
    Frames(29);
    EXPECT_EQ(realCalls, 0);
    Frames(1);
    EXPECT_EQ(realCalls, 1);
    Frames(600);
    EXPECT_EQ(gameCalls, 0);
    EXPECT_EQ(world.LocalScale(), Vector3(1.0f));

    // Game time goes on from where it stopped: the full 1.5 s are still to run.
    Time::SetTimeScale(1.0f);
    Frames(89);
    EXPECT_EQ(gameCalls, 0);
    Frames(1);
    EXPECT_EQ(gameCalls, 1);
    EXPECT_EQ(realCalls, 1);
}

TEST_F(TweenTimingTest, InSlowMotionGameTimeTweensTakeLongerAndRealTimeOnesDoNot) {
    Transform& enemy = NewTransform("Enemy");
    Transform& hud = NewTransform("Hud");
    Time::SetTimeScale(0.5f);
    Tween::Move(enemy, {1.0f, 0.0f, 0.0f}, 1.0f);
    Tween::Move(hud, {1.0f, 0.0f, 0.0f}, 1.0f).SetUpdate(true);

    Frames(60);
    EXPECT_EQ(hud.Position().x, 1.0f);
    test::ExpectNear(enemy.Position(), {0.75f, 0.0f, 0.0f});
    Frames(60);
    EXPECT_EQ(enemy.Position().x, 1.0f);
}

// Starts a real-time delayed call and a real-time wait of the same length in the same Update,
// as a panel controller does, and notes the frame each one ends in.
class PanelTimer : public Behaviour {
public:
    std::int64_t startFrame = 0;
    std::optional<std::int64_t> tweenFrame;
    std::optional<std::int64_t> routineFrame;

protected:
    void Update() override {
        if (startFrame != 0) return;
        startFrame = Time::FrameCount();
        Tween::DelayedCall(
            0.5f, [this] { tweenFrame = Time::FrameCount(); }, true);
        StartRoutine(WaitAndNote());
    }

private:
    Routine WaitAndNote() {
        co_await WaitForSecondsRealtime(0.5f);
        routineFrame = Time::FrameCount();
    }
};

TEST_F(TweenTimingTest, ADelayedCallMadeDuringAFrameEndsInTheSameFrameAsAnEqualRoutineWait) {
    Frames(3);
    auto* timer = GameObject::Create("WinPanel")->AddComponent<PanelTimer>();
    Frames(40);

    ASSERT_TRUE(timer->tweenFrame.has_value());
    ASSERT_TRUE(timer->routineFrame.has_value());
    EXPECT_EQ(*timer->tweenFrame, timer->startFrame + 30);
    EXPECT_EQ(*timer->tweenFrame, *timer->routineFrame);
}

}  // namespace
}  // namespace dv
