/*
 * Checks the engine's clock and the seeded random numbers. A component counts its fixed steps and
 * records the delta it sees in them, while the engine runs a set number of frames of 1/60 second;
 * the time scale changes game time but not unscaled time. The random tests reset the shared
 * generator with a seed before drawing, since the sequence depends on that state.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace dv {
namespace {

class StepCounter : public Behaviour {
public:
    int fixedSteps = 0;
    std::vector<float> fixedDeltas;

protected:
    void FixedUpdate() override {
        ++fixedSteps;
        // Read inside the step on purpose: the same call gives the frame's delta when made outside
        // FixedUpdate.
        fixedDeltas.push_back(Time::DeltaTime());
    }
};

struct ScaleCase {
    float timeScale;
    int expectedFixedSteps;  // over one real second
    float expectedGameTime;
};

class FixedSteps : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(FixedSteps, FollowGameTimeNotFrames) {
    Engine engine;
    auto* counter = GameObject::Create("C")->AddComponent<StepCounter>();
    Time::SetTimeScale(GetParam().timeScale);
    engine.RunFrames(60);
    EXPECT_EQ(counter->fixedSteps, GetParam().expectedFixedSteps);
    EXPECT_NEAR(Time::GameTime(), GetParam().expectedGameTime, 1e-4f);
    EXPECT_NEAR(Time::UnscaledTime(), 1.0f, 1e-4f);
    EXPECT_EQ(Time::FrameCount(), 60);
}

// Sixty frames make one real second, and a step is 0.02 s of game time: scale 1 gives 1 / 0.02 =
// 50 steps, 0.5 gives 25, 2 gives 100, and 0 stops the steps while frames still run.
INSTANTIATE_TEST_SUITE_P(Scales, FixedSteps,
                         ::testing::Values(ScaleCase{1.0f, 50, 1.0f}, ScaleCase{0.5f, 25, 0.5f},
                                           ScaleCase{0.0f, 0, 0.0f}, ScaleCase{2.0f, 100, 2.0f}));

TEST(Time, DeltaInsideFixedUpdateIsTheFixedStep) {
    Engine engine;
    auto* counter = GameObject::Create("C")->AddComponent<StepCounter>();
    engine.RunFrames(10);
    // Without a recorded step the loop below would pass without checking anything. Ten frames last
    // about 0.167 s, enough for several steps.
    ASSERT_FALSE(counter->fixedDeltas.empty());
    for (float delta : counter->fixedDeltas) EXPECT_FLOAT_EQ(delta, 0.02f);
    EXPECT_NEAR(Time::DeltaTime(), 1.0f / 60.0f, 1e-6f);
}

TEST(Time, ScaledAndUnscaledDeltasDiffer) {
    Engine engine;
    Time::SetTimeScale(0.35f);
    engine.Tick();
    EXPECT_NEAR(Time::DeltaTime(), 0.35f / 60.0f, 1e-6f);
    EXPECT_NEAR(Time::UnscaledDeltaTime(), 1.0f / 60.0f, 1e-6f);
    Time::SetTimeScale(-3.0f);  // nonsense is clamped, never runs time backwards
    EXPECT_EQ(Time::TimeScale(), 0.0f);
}

TEST(Random, TheSameSeedRepeatsTheSameSequence) {
    // Mixes 20 floats with 20 integers, so both kinds of draw have to repeat from the one seed.
    auto draw = [] {
        std::vector<float> values;
        for (int i = 0; i < 20; ++i) {
            values.push_back(Random::Value());
            values.push_back(static_cast<float>(Random::Range(0, 10)));
        }
        return values;
    };
    Random::InitState(7);
    const auto first = draw();
    Random::InitState(7);
    EXPECT_EQ(draw(), first);
    Random::InitState(8);
    EXPECT_NE(draw(), first);
}

TEST(Random, RangesStayInsideTheirBounds) {
    Random::InitState(1);
    bool sawLow = false;
    bool sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        const int n = Random::Range(3, 6);
        ASSERT_GE(n, 3);
        ASSERT_LT(n, 6);  // the upper bound of the int range is excluded
        // The allowed results are 3, 4 and 5; over 2000 draws both ends must turn up, which
        // catches a range that is too narrow.
        sawLow = sawLow || n == 3;
        sawHigh = sawHigh || n == 5;
        const float f = Random::Range(-1.5f, 2.5f);
        ASSERT_GE(f, -1.5f);
        ASSERT_LE(f, 2.5f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty range gives its lower bound instead of failing.
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_LE(glm::length(Random::InsideUnitSphere()), 1.0f);
}

}  // namespace
}  // namespace dv
