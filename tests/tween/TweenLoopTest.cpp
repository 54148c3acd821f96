/*
 * Runs looping tweens for set numbers of frames and checks the value they hold, the moment they
 * end and the calls they make. The first test samples one linear move under several loop settings,
 * the second compares end positions exactly, and the third counts completion calls. The expected
 * numbers rest on 60 frames making one second of tween time, so a change of frame length shifts
 * them.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/tween/Tween.h"
#include "tests/tween/TweenFixture.h"

namespace dv {
namespace {

using TweenLoopTest = test::TweenFixture;

// A linear 1 s move of x from 0 to 1 with LOOPS of TYPE, sampled at frame counts.
struct LoopCase {
    std::string name;
    int loops;
    LoopType type;
    std::vector<std::pair<int, float>> xAtFrame;  // cumulative frame count, expected x
    // Whether the tween is still active after the last sample; true for the loop count of -1.
    bool endsActive;
};

TEST_F(TweenLoopTest, RestartJumpsBackYoyoComesBackAndEndlessNeverStops) {
    const std::vector<LoopCase> cases = {
        {"restart x3",
         3,
         LoopType::Restart,
         {{15, 0.25f},
          {60, 1.0f},
          {75, 0.25f},
          {120, 1.0f},
          {135, 0.25f},
          {180, 1.0f},
          {240, 1.0f}},
         false},
        {"yoyo x2 ends at the start",
         2,
         LoopType::Yoyo,
         {{15, 0.25f}, {60, 1.0f}, {75, 0.75f}, {105, 0.25f}, {120, 0.0f}, {180, 0.0f}},
         false},
        {"yoyo x3 ends at the end",
         3,
         LoopType::Yoyo,
         {{75, 0.75f}, {135, 0.25f}, {180, 1.0f}, {240, 1.0f}},
         false},
        {"endless yoyo",
         -1,
         LoopType::Yoyo,
         {{75, 0.75f}, {135, 0.25f}, {6000 + 15, 0.25f}, {6000 + 75, 0.75f}},
         true},
        {"endless restart", -1, LoopType::Restart, {{15, 0.25f}, {6000 + 45, 0.75f}}, true},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        Transform& drone = NewTransform("Drone");
        const TweenHandle tween = Tween::Move(drone, {1.0f, 0.0f, 0.0f}, 1.0f)
                                      .SetEase(Ease::Linear)
                                      .SetLoops(c.loops, c.type);
        int frame = 0;
        for (const auto& [atFrame, x] : c.xAtFrame) {
            // The table holds running totals, so just the difference is run. In the first yoyo
            // case, frame 75 is 15 frames into the way back, which gives 1 - 0.25 = 0.75.
            Frames(atFrame - frame);
            frame = atFrame;
            EXPECT_NEAR(drone.Position().x, x, 1e-4f) << "at frame " << atFrame;
        }
        EXPECT_EQ(Tween::IsActive(tween), c.endsActive);
        Tween::Kill(tween);
    }
}

TEST_F(TweenLoopTest, FiniteLoopsLandExactlyOnTheirLastValue) {
    Transform& restart = NewTransform("Restart");
    Transform& yoyo = NewTransform("Yoyo", {0.3f, 0.0f, 0.0f});
    Tween::Move(restart, {0.7f, 0.1f, 0.0f}, 0.5f).SetLoops(3, LoopType::Restart);
    Tween::Move(yoyo, {0.7f, 0.1f, 0.0f}, 0.5f).SetLoops(4, LoopType::Yoyo);
    // Three loops of 0.5 s end at frame 90 and four end right at frame 120. Four yoyo loops finish
    // on a way back, hence the start value 0.3.
    Frames(120);
    EXPECT_EQ(restart.Position(), Vector3(0.7f, 0.1f, 0.0f));
    EXPECT_EQ(yoyo.Position(), Vector3(0.3f, 0.0f, 0.0f));
}

TEST_F(TweenLoopTest, OnCompleteRunsOnceAfterTheLastLoopAndNeverForEndlessLoops) {
    Transform& finite = NewTransform("Finite");
    Transform& endless = NewTransform("Endless");
    int finiteCalls = 0;
    int endlessCalls = 0;
    Tween::Scale(finite, Vector3(2.0f), 0.5f).SetLoops(2, LoopType::Yoyo).OnComplete([&] {
        ++finiteCalls;
    });
    Tween::Scale(endless, Vector3(2.0f), 0.5f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] {
        ++endlessCalls;
    });

    // Two loops of 0.5 s take 60 frames, so frame 59 is the last one without a call.
    Frames(59);
    EXPECT_EQ(finiteCalls, 0);
    Frames(1);
    EXPECT_EQ(finiteCalls, 1);
    Frames(600);
    EXPECT_EQ(finiteCalls, 1);
    EXPECT_EQ(endlessCalls, 0);
}

}  // namespace
}  // namespace dv
