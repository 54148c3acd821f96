/*
 * Builds tween sequences, plays them for exact numbers of 1/60 s frames, and compares positions
 * and a log of callbacks with worked-out values. A sequence starts in the first frame after it is
 * built, and a step of d seconds takes 60 * d frames. Callbacks append to the fixture's log as
 * they run, which lets a test check their order as well as their frame. Other tests end a sequence
 * early, from outside or from its own callbacks.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "tests/tween/TweenFixture.h"

namespace dv {
namespace {

// Sequences on the real engine loop, with a log of "what@frame" for the callbacks.
class SequenceTest : public test::TweenFixture {
protected:
    // The text is copied when the callback is made, so it may outlive the argument, while the
    // frame number is read when the callback runs.
    std::function<void()> Note(const std::string& what) {
        return [this, what] { log.push_back(what + "@" + std::to_string(Time::FrameCount())); };
    }
    // Linear easing makes the distance proportional to the frames played: 15 of 30 frames give
    // half of it.
    static TweenHandle LinearMove(Transform& transform, const Vector3& to, float duration) {
        return Tween::Move(transform, to, duration).SetEase(Ease::Linear);
    }

    std::vector<std::string> log;
};

TEST_F(SequenceTest, StepsRunInOrderWithJoinedTweensTogetherAndWaitsAndCallbacksInPlace) {
    Transform& camera = NewTransform("Camera");
    Transform& target = NewTransform("Target");
    const TweenHandle first = LinearMove(camera, {1.0f, 0.0f, 0.0f}, 0.5f);
    const TweenHandle joined = Tween::Scale(target, Vector3(2.0f), 0.5f).SetEase(Ease::Linear);
    const TweenHandle second =
        LinearMove(camera, {1.0f, 1.0f, 0.0f}, 0.5f).OnComplete(Note("second move"));
    const SequenceHandle sequence = Tween::NewSequence()
                                        .AppendCallback(Note("start"))
                                        .Append(first)
                                        .Join(joined)
                                        .AppendInterval(0.25f)
                                        .AppendCallback(Note("after wait"))
                                        .Append(second)
                                        .OnComplete(Note("done"));

    // Half of the first step, whose 0.5 s take frames 1 to 30: x is 0.5, and the joined scale is
    // halfway from 1 to 2.
    Frames(15);
    test::ExpectNear(camera.Position(), {0.5f, 0.0f, 0.0f});
    test::ExpectNear(target.LocalScale(), Vector3(1.5f));
    // Frame 44, one before the wait of 15 frames ends at frame 45.
    Frames(29);
    EXPECT_EQ(camera.Position(), Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(target.LocalScale(), Vector3(2.0f));
    EXPECT_EQ(log, std::vector<std::string>{"start@1"});
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"start@1", "after wait@45"}));
    // The second move read its start when it began, where the first one left the camera.
    Frames(15);
    test::ExpectNear(camera.Position(), {1.0f, 0.5f, 0.0f});
    EXPECT_TRUE(Tween::IsActive(second));
    // Frame 75, 30 frames after the wait. The move's own callback is logged ahead of the
    // sequence's.
    Frames(15);
    EXPECT_EQ(camera.Position(), Vector3(1.0f, 1.0f, 0.0f));
    EXPECT_EQ(log,
              (std::vector<std::string>{"start@1", "after wait@45", "second move@75", "done@75"}));
    for (TweenHandle handle : {TweenHandle(sequence), first, joined, second}) {
        EXPECT_FALSE(Tween::IsActive(handle));
    }
}

TEST_F(SequenceTest, AJoinAfterAWaitRunsWithTheTweenBeforeTheWait) {
    Transform& left = NewTransform("LeftDoor");
    Transform& right = NewTransform("RightDoor");
    Tween::NewSequence()
        .Append(LinearMove(left, {-1.0f, 0.0f, 0.0f}, 0.5f))
        .AppendInterval(1.0f)
        .Join(LinearMove(right, {1.0f, 0.0f, 0.0f}, 0.5f))
        .OnComplete(Note("done"));

    // The joined move starts with the left door at frame 1, not after the wait, so both arrive at
    // frame 30.
    Frames(30);
    EXPECT_EQ(left.Position().x, -1.0f);
    EXPECT_EQ(right.Position().x, 1.0f);
    // The length stays 0.5 s + 1.0 s, which is 90 frames.
    Frames(60);
    EXPECT_EQ(log, std::vector<std::string>{"done@90"}) << "the wait still counts";
}

// One loop type with the log and the positions it should give; frames count from the start of that
// case's sequence.
struct SequenceLoopCase {
    LoopType type;
    std::vector<std::string> callbacks;
    // Frames must ascend, as the test plays the difference from one entry to the next.
    std::vector<std::pair<int, float>> xAtFrame;
};

TEST_F(SequenceTest, RestartLoopsReplayFromTheStartAndYoyoLoopsPlayTheTimelineBackwards) {
    // One loop of 45 frames: a callback, a 0.25 s wait, a 0.5 s move of x to 1, a callback.
    const std::vector<SequenceLoopCase> cases = {
        {LoopType::Restart,
         {"start@1", "end@45", "start@46", "end@90", "done@90"},
         // Rewound at the restart: back at 0 while the wait plays again.
         {{15, 0.0f}, {30, 0.5f}, {45, 1.0f}, {50, 0.0f}, {75, 0.5f}, {90, 1.0f}}},
        {LoopType::Yoyo,
         // The turning point's callback runs once; "start" runs again when the way back ends.
         {"start@1", "end@45", "start@90", "done@90"},
         {{15, 0.0f},
          {30, 0.5f},
          {45, 1.0f},
          {50, 5.0f / 6.0f},
          {60, 0.5f},
          {75, 0.0f},
          {90, 0.0f}}},
    };
    for (const SequenceLoopCase& c : cases) {
        SCOPED_TRACE(c.type == LoopType::Yoyo ? "yoyo" : "restart");
        // The cases share one engine and one log, so the log is emptied and frames are counted
        // from the case's own start; the second case begins 150 frames after the first.
        log.clear();
        Transform& rail = NewTransform("Rail");
        const std::int64_t start = Time::FrameCount();
        auto note = [this, start](const std::string& what) {
            return [this, start, what] {
                log.push_back(what + "@" + std::to_string(Time::FrameCount() - start));
            };
        };
        Tween::NewSequence()
            .AppendCallback(note("start"))
            .AppendInterval(0.25f)
            .Append(LinearMove(rail, {1.0f, 0.0f, 0.0f}, 0.5f))
            .AppendCallback(note("end"))
            .SetLoops(2, c.type)
            .OnComplete(note("done"));
        int frame = 0;
        for (const auto& [atFrame, x] : c.xAtFrame) {
            Frames(atFrame - frame);
            frame = atFrame;
            // Yoyo at frame 50 is 5 of 30 frames back from 1, so 1 - 5/30 = 5/6. Restart at frame
            // 75 is 15 frames into its second move, so 0.5.
            EXPECT_NEAR(rail.Position().x, x, 1e-4f) << "at frame " << atFrame;
        }
        // Plays on past the end to show that no callback runs after the sequence is done.
        Frames(60);
        EXPECT_EQ(log, c.callbacks);
    }
}

TEST_F(SequenceTest, AnEndlessSequenceRunsUntilCompletedOrKilledAndEndsItsTweensWithIt) {
    Transform& completed = NewTransform("Completed");
    Transform& killed = NewTransform("Killed");
    int passes = 0;
    int completions = 0;
    const TweenHandle completedMove = LinearMove(completed, {1.0f, 0.0f, 0.0f}, 0.5f);
    const SequenceHandle endless = Tween::NewSequence()
                                       .Append(completedMove)
                                       .AppendCallback([&] { ++passes; })
                                       .SetLoops(-1)
                                       .OnComplete([&] { ++completions; });
    const TweenHandle killedMove = LinearMove(killed, {1.0f, 0.0f, 0.0f}, 0.5f);
    const SequenceHandle victim =
        Tween::NewSequence().Append(killedMove).SetLoops(-1, LoopType::Yoyo).OnComplete([&] {
            ++completions;
        });

    // A pass takes 30 frames: 600 frames are 20 passes, and 15 more leave both moves halfway.
    // Twenty is even, so the yoyo is on its way forward again.
    Frames(600 + 15);
    EXPECT_EQ(passes, 20);
    EXPECT_EQ(completions, 0);
    EXPECT_NEAR(completed.Position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(killed.Position().x, 0.5f, 1e-4f);

    // Completing runs the callback left in this pass, raising passes to 21, and then OnComplete;
    // killing runs no callback, so completions stops at 1.
    Tween::Complete(endless);
    Tween::Kill(victim);
    EXPECT_EQ(completed.Position().x, 1.0f) << "completing plays to the end of this pass";
    EXPECT_EQ(passes, 21);
    EXPECT_EQ(completions, 1);
    for (TweenHandle handle :
         {TweenHandle(endless), completedMove, TweenHandle(victim), killedMove}) {
        EXPECT_FALSE(Tween::IsActive(handle));
    }
    Frames(60);
    EXPECT_NEAR(killed.Position().x, 0.5f, 1e-4f);
    EXPECT_EQ(passes, 21);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(SequenceTest, ATweenWhoseTargetIsDestroyedDropsOutAndTheRestPlaysOn) {
    GameObject* enemy = GameObject::Create("Enemy");
    Transform& camera = NewTransform("Camera");
    const TweenHandle enemyMove =
        LinearMove(enemy->GetTransform(), {5.0f, 0.0f, 0.0f}, 0.5f).OnComplete(Note("enemy"));
    Tween::NewSequence()
        .Append(enemyMove)
        .Append(LinearMove(camera, {0.0f, 0.0f, 2.0f}, 0.5f))
        .AppendCallback(Note("shake"))
        .OnComplete(Note("done"));

    Frames(10);
    Object::Destroy(enemy);
    Frames(1);
    EXPECT_TRUE(Tween::IsActive(enemyMove)) << "it notices at its next move";
    Frames(1);
    EXPECT_FALSE(Tween::IsActive(enemyMove));
    // Frame 60 in all. The lost move keeps its 30 frames in the timeline, so the camera still
    // moves from frame 31 to 60.
    Frames(48);
    EXPECT_EQ(camera.Position(), Vector3(0.0f, 0.0f, 2.0f));
    // "enemy" is absent: a tween that loses its target does not complete.
    EXPECT_EQ(log, (std::vector<std::string>{"shake@60", "done@60"}));
}

TEST_F(SequenceTest, ItsOwnCallbacksMayKillOrCompleteIt) {
    Transform& stays = NewTransform("Stays");
    Transform& jumps = NewTransform("Jumps");
    // Declared before it is assigned because the callback captures it by reference and reads it in
    // the first frame, when the handle is set.
    SequenceHandle killsItself;
    killsItself = Tween::NewSequence()
                      .AppendCallback([&] { Tween::Kill(killsItself); })
                      .Append(LinearMove(stays, {1.0f, 0.0f, 0.0f}, 1.0f))
                      .OnComplete(Note("killed one completed"));
    SequenceHandle completesItself;
    completesItself = Tween::NewSequence()
                          .AppendCallback([&] { Tween::Complete(completesItself); })
                          .Append(LinearMove(jumps, {1.0f, 0.0f, 0.0f}, 1.0f))
                          .AppendCallback(Note("last step"))
                          .OnComplete(Note("done"));

    Frames(1);
    EXPECT_FALSE(Tween::IsActive(killsItself));
    EXPECT_FALSE(Tween::IsActive(completesItself));
    // Completing from the first step plays the rest at once: the move jumps to its end, then the
    // last callback and OnComplete run in frame 1.
    EXPECT_EQ(jumps.Position().x, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"last step@1", "done@1"}));
    Frames(60);
    EXPECT_EQ(stays.Position().x, 0.0f);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(SequenceTest, StepsAreRefusedOnceItRunsAndATweenJoinsOneSequenceOnce) {
    Transform& door = NewTransform("Door");
    Transform& late = NewTransform("Late");
    const TweenHandle open = LinearMove(door, {1.0f, 0.0f, 0.0f}, 0.5f);
    SequenceHandle sequence =
        Tween::NewSequence().Append(open).Append(open).OnComplete(Note("done"));
    // Already in the first sequence: this one stays empty and ends at once.
    Tween::NewSequence().Append(open).OnComplete(Note("other done"));

    Frames(1);
    const TweenHandle lateMove = LinearMove(late, {1.0f, 0.0f, 0.0f}, 1.0f);
    sequence.Append(lateMove).AppendInterval(5.0f);
    // Frame 30: the second Append of the same tween added nothing, or "done" would come at frame
    // 60, and the steps given after frame 1 added nothing either.
    Frames(29);
    EXPECT_EQ(log, (std::vector<std::string>{"other done@1", "done@30"}));
    // Refused by the sequence, the late move runs on its own.
    EXPECT_TRUE(Tween::IsActive(lateMove));
    // The late move was made after frame 1, so its 60 frames end at frame 61.
    Frames(31);
    EXPECT_EQ(late.Position().x, 1.0f);
}

TEST_F(SequenceTest, ASequenceWaitsItsDelayAndItsTweensDelaysAndCanRunInRealTime) {
    Transform& panel = NewTransform("WinPanel");
    // Scaled time stands still from here, so the movement below comes from SetUpdate(true); frames
    // are still counted.
    Time::SetTimeScale(0.0f);
    Tween::NewSequence()
        .Append(LinearMove(panel, {0.0f, 1.0f, 0.0f}, 0.5f).SetDelay(0.25f))
        .Append(Tween::DelayedCall(0.25f, Note("delayed call")))
        .SetDelay(0.5f)
        .SetUpdate(true)
        .OnComplete(Note("done"));

    // 0.5 s of the sequence's delay, then 0.25 s of the move's own.
    Frames(44);
    EXPECT_EQ(panel.Position().y, 0.0f);
    Frames(16);
    test::ExpectNear(panel.Position(), {0.0f, 0.5f, 0.0f});
    Frames(15);
    EXPECT_EQ(panel.Position().y, 1.0f);
    // The delayed call's 0.25 s start at frame 75, when the move ends, and so run out at frame 90.
    Frames(15);
    EXPECT_EQ(log, (std::vector<std::string>{"delayed call@90", "done@90"}));
}

}  // namespace
}  // namespace dv
