/*
 * Follows tweens to their end by different routes: running out, being killed or completed, losing
 * their target, or being ended from a callback. A handle pairs a slot index with a generation, so
 * one kept after its tween ended is told apart from the slot's next user. Counters and logs in the
 * callbacks show which tweens completed, and several tests play on well past the end to show that
 * nothing fires later. The last test runs an engine that has no tween manager.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "tests/tween/TweenFixture.h"

namespace dv {
namespace {

using TweenLifetimeTest = test::TweenFixture;

TEST_F(TweenLifetimeTest, KillLeavesTheValueWithoutOnCompleteAndKillWithCompleteJumpsToTheEnd) {
    Transform& killed = NewTransform("Killed");
    Transform& completed = NewTransform("Completed");
    Transform& endless = NewTransform("Endless");
    // The callbacks add 1, 10 and 100, so the sum tells which of them ran: 110 means the completed
    // tween and the loop, not the killed one.
    int calls = 0;
    const TweenHandle kill =
        Tween::Move(killed, {4.0f, 0.0f, 0.0f}, 1.0f).OnComplete([&] { ++calls; });
    const TweenHandle complete =
        Tween::Move(completed, {4.0f, 0.0f, 0.0f}, 1.0f).OnComplete([&] { calls += 10; });
    const TweenHandle loop =
        Tween::Move(endless, {4.0f, 0.0f, 0.0f}, 1.0f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] {
            calls += 100;
        });
    int delayedCalls = 0;
    const TweenHandle delayed = Tween::DelayedCall(5.0f, [&] { ++delayedCalls; });

    // Halfway under OutQuad: 0.75 of 4 is 3, where the killed tween stays.
    Frames(30);
    Tween::Kill(kill);
    Tween::Kill(complete, true);
    Tween::Complete(loop);
    Tween::Complete(delayed);
    EXPECT_NEAR(killed.Position().x, 3.0f, 1e-4f);
    EXPECT_EQ(completed.Position().x, 4.0f);
    EXPECT_EQ(endless.Position().x, 4.0f);
    EXPECT_EQ(calls, 110);
    EXPECT_EQ(delayedCalls, 1);
    for (TweenHandle handle : {kill, complete, loop, delayed}) {
        EXPECT_FALSE(Tween::IsActive(handle));
    }

    // Ten seconds, enough to pass the delayed call's original 5 s.
    Frames(600);
    EXPECT_NEAR(killed.Position().x, 3.0f, 1e-4f);
    EXPECT_EQ(endless.Position().x, 4.0f);
    EXPECT_EQ(calls, 110);
    EXPECT_EQ(delayedCalls, 1);
    // Ending an ended tween again changes nothing.
    Tween::Complete(kill);
    EXPECT_EQ(calls, 110);
}

TEST_F(TweenLifetimeTest, KillAllOnATargetEndsEveryTweenOnItAndOnItsComponentsOnly) {
    GameObject* enemy = GameObject::Create("Enemy");
    auto* healthBar = enemy->AddComponent<Graphic>();
    auto material = std::make_shared<Material>("EnemyBody");
    Transform& hostage = NewTransform("Hostage");
    Tween::Move(enemy->GetTransform(), {4.0f, 0.0f, 0.0f}, 1.0f);
    Tween::Scale(enemy->GetTransform(), Vector3(3.0f), 1.0f);
    Tween::Fade(*healthBar, 0.0f, 1.0f);
    Tween::MaterialColor(material, Color::Red(), 1.0f, enemy);
    const TweenHandle other = Tween::Move(hostage, {4.0f, 0.0f, 0.0f}, 1.0f);

    Frames(30);
    // Two tweens on the transform, one on the graphic, and the material's, which counts through
    // the owner given as its last argument.
    EXPECT_EQ(Tween::KillAll(*enemy), 4);
    const Vector3 stoppedAt = enemy->GetTransform().Position();
    const float stoppedAlpha = healthBar->Alpha();
    const Color stoppedColor = material->GetColor();
    Frames(30);
    EXPECT_EQ(enemy->GetTransform().Position(), stoppedAt);
    EXPECT_EQ(healthBar->Alpha(), stoppedAlpha);
    EXPECT_EQ(material->GetColor(), stoppedColor);
    EXPECT_EQ(hostage.Position().x, 4.0f);
    EXPECT_FALSE(Tween::IsActive(other)) << "it ran to its end";

    // By component: only the tweens on that component.
    const TweenHandle move = Tween::Move(hostage, Vector3(0.0f), 1.0f);
    auto* bar = hostage.GetGameObject().AddComponent<Graphic>();
    const TweenHandle fade = Tween::Fade(*bar, 0.0f, 1.0f);
    EXPECT_EQ(Tween::KillAll(*bar), 1);
    EXPECT_TRUE(Tween::IsActive(move));
    EXPECT_FALSE(Tween::IsActive(fade));
}

TEST_F(TweenLifetimeTest, DestroyingTheTargetMidTweenEndsItsTweensQuietly) {
    GameObject* soldier = GameObject::Create("Soldier");
    auto* marker = soldier->AddComponent<Graphic>();
    auto material = std::make_shared<Material>("SoldierBody");
    GameObject* hud = GameObject::Create("Hud");
    auto* crosshair = hud->AddComponent<Graphic>();
    int calls = 0;
    // These are tied to the soldier in different ways: through its transform, its component, an
    // owner argument or SetTarget. The Float's getter and setter hold a raw pointer to the marker,
    // so they must not run once it is destroyed.
    const std::vector<TweenHandle> onSoldier = {
        Tween::Move(soldier->GetTransform(), {4.0f, 0.0f, 0.0f}, 1.0f)
            .SetLoops(-1, LoopType::Yoyo)
            .OnComplete([&] { ++calls; }),
        Tween::Fade(*marker, 0.0f, 1.0f).OnComplete([&] { ++calls; }),
        Tween::MaterialColor(material, Color::Black(), 1.0f, soldier).OnComplete([&] { ++calls; }),
        Tween::Float(
            marker, [marker] { return marker->Alpha(); },
            [marker](float a) { marker->SetAlpha(a); }, 0.5f, 1.0f)
            .OnComplete([&] { ++calls; }),
        // Tied to the soldier by hand: its own controller's delayed call and sequence.
        Tween::DelayedCall(0.5f, [&] { ++calls; }).SetTarget(*soldier),
        Tween::NewSequence()
            .AppendInterval(0.5f)
            .AppendCallback([&] { ++calls; })
            .SetTarget(*soldier),
    };
    // Destroying only a component ends the tweens on it; the object's own go on.
    const TweenHandle crosshairFade = Tween::Fade(*crosshair, 0.0f, 1.0f);
    const TweenHandle hudMove = Tween::Move(hud->GetTransform(), {1.0f, 0.0f, 0.0f}, 1.0f);

    // Frame 20 comes before the 0.5 s calls are due at frame 30, so a count of 0 at the end means
    // they were dropped with their target.
    Frames(20);
    Object::Destroy(soldier);
    Object::Destroy(crosshair);
    // The destruction gets one frame to take effect before the colour is read; the 60 frames after
    // that must not change it.
    Frames(1);
    const Color colorAtDestruction = material->GetColor();
    Frames(60);

    for (TweenHandle handle : onSoldier) EXPECT_FALSE(Tween::IsActive(handle));
    EXPECT_FALSE(Tween::IsActive(crosshairFade));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(material->GetColor(), colorAtDestruction) << "the material outlives its owner";
    EXPECT_EQ(hud->GetTransform().Position().x, 1.0f);
    EXPECT_FALSE(Tween::IsActive(hudMove));
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenLifetimeTest, CallbacksMayStartKillAndCompleteTweensIncludingThemselves) {
    Transform& door = NewTransform("Door");
    std::vector<int> order;
    // Declared ahead of the tween because its callback captures the handle by reference and reads
    // it when the tween ends.
    TweenHandle self;
    TweenHandle victim = Tween::DelayedCall(2.0f, [&] { order.push_back(-1); });
    TweenHandle second;
    self = Tween::Move(door, {1.0f, 0.0f, 0.0f}, 0.5f).OnComplete([&] {
        order.push_back(1);
        // The tween is already ending, so these two calls must do nothing; a second completion
        // would log 1 again.
        Tween::Kill(self);
        Tween::Complete(self);
        Tween::Kill(victim);
        // Enough new tweens to move the manager's storage while this callback runs.
        for (int i = 0; i < 200; ++i) Tween::DelayedCall(0.1f, [] {});
        second =
            Tween::Move(door, {1.0f, 2.0f, 0.0f}, 0.5f).OnComplete([&] { order.push_back(2); });
    });
    // A tween that kills itself from inside its own setter.
    TweenHandle selfKiller;
    int writes = 0;
    selfKiller = Tween::Float(
        nullptr, [] { return 0.0f; },
        [&](float) {
            // Completing writes the end value through this same setter, so Kill is called again
            // from inside itself. That inner call must find the tween already ending, or the calls
            // would never stop.
            ++writes;
            Tween::Kill(selfKiller, true);
        },
        1.0f, 1.0f);

    Frames(30);
    EXPECT_EQ(order, std::vector<int>{1});
    EXPECT_EQ(door.Position(), Vector3(1.0f, 0.0f, 0.0f)) << "the new tween starts next frame";
    Frames(30);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(door.Position(), Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(writes, 2) << "one write, then one more for completing on its own request";
    EXPECT_FALSE(Tween::IsActive(selfKiller));
    // Runs to frame 180, past the victim's 2 s at frame 120, so a -1 would have shown up.
    Frames(120);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenLifetimeTest, AStaleHandleNeverReachesTheTweenThatReusedItsSlot) {
    Transform& gate = NewTransform("Gate");
    const TweenHandle old = Tween::DelayedCall(1.0f, [] {});
    Tween::Kill(old);
    Frames(1);
    const TweenHandle current = Tween::Move(gate, {1.0f, 0.0f, 0.0f}, 1.0f);
    // Unless the slot is reused, the stale handle could not reach the new tween anyway, and the
    // checks below would mean nothing.
    ASSERT_EQ(current.index, old.index) << "the freed slot is reused";
    ASSERT_NE(current.generation, old.generation);

    TweenHandle stale = old;
    // Had one of these settings got through, the move would show it: linear easing gives 0.5 at
    // frame 30, the delay leaves it at 0, and the loops keep it active at the end.
    stale.SetEase(Ease::Linear).SetLoops(-1).SetDelay(3.0f).OnComplete([] { FAIL(); });
    Tween::Kill(stale);
    Tween::Complete(stale);
    EXPECT_FALSE(Tween::IsActive(stale));
    EXPECT_TRUE(Tween::IsActive(current));

    Frames(30);
    EXPECT_NEAR(gate.Position().x, 0.75f, 1e-4f) << "still OutQuad, no delay";
    Frames(30);
    EXPECT_EQ(gate.Position().x, 1.0f);
    EXPECT_FALSE(Tween::IsActive(current));
}

TEST(TweenWithoutManagerTest, CallsAreRefusedWithAnInvalidHandleAndNothingBreaks) {
    Engine engine;
    Transform& transform = GameObject::Create("Lonely")->GetTransform();
    TweenHandle move = Tween::Move(transform, {1.0f, 0.0f, 0.0f}, 1.0f);
    SequenceHandle sequence = Tween::NewSequence();
    EXPECT_FALSE(move.IsValid());
    EXPECT_FALSE(sequence.IsValid());
    // Setters on an invalid handle can still be chained, so callers need no check after a refused
    // call.
    move.SetEase(Ease::Linear).OnComplete([] { FAIL(); });
    sequence.Append(move).AppendInterval(1.0f);
    Tween::Kill(move, true);
    EXPECT_FALSE(Tween::IsActive(move));
    EXPECT_EQ(Tween::KillAll(transform), 0);
    // One second, the move's full length, in which x would reach 1 had it been started.
    engine.RunFrames(60);
    EXPECT_EQ(transform.Position(), Vector3(0.0f));
}

}  // namespace
}  // namespace dv
