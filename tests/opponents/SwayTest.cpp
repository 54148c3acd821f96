/*
 * Runs a bobbing prop through one whole period frame by frame, recording height and roll, then
 * checks the extremes and compares the start of the next period with the recording. The motion is
 * treated as a sine wave sampled at 60 frames a second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "tests/opponents/OpponentLevel.h"

namespace dv::test {
namespace {

using nlohmann::json;

// waveSpeed is in radians per second, since the period is 2 pi / waveSpeed; moveDis is the reach
// to each side of the start height, not the full span.
struct SwayCase {
    float waveSpeed;
    float moveDis;
};

// A bobbing prop: its height and roll over one period, and the same again a period later.
class SwayTest : public OpponentLevel, public ::testing::WithParamInterface<SwayCase> {};

// Roll in degrees, -180..180.
float Roll(const Transform& prop) {
    // An angle of 357 becomes -3, so the least roll can be compared with a negative value.
    const float z = prop.LocalEulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
}

TEST_P(SwayTest, BobsByItsDistanceAndRollsThreeDegreesOncePerPeriod) {
    const SwayCase row = GetParam();
    LoadWith({},
             {{{"name", "Lantern"},
               {"position", {1, 3, 5}},
               {"rotation", {0, 30, 0}},
               {"components",
                {{{"type", "Jhoom"}, {"waveSpeed", row.waveSpeed}, {"moveDis", row.moveDis}}}}}});
    const Transform& prop = Named("Lantern")->GetTransform();
    const float period = 2.0f * std::numbers::pi_v<float> / row.waveSpeed;
    // Speed 4 gives 94.25 frames, rounded to 94; the comparison below has to absorb up to half a
    // frame.
    const int frames = static_cast<int>(std::lround(period * 60.0f));
    float low = 1e9f, high = -1e9f, leastRoll = 1e9f, mostRoll = -1e9f;
    std::vector<float> heights, rolls;
    for (int frame = 0; frame < frames; ++frame) {
        Frames(1);
        const Vector3 at = prop.Position();
        low = std::min(low, at.y);
        high = std::max(high, at.y);
        leastRoll = std::min(leastRoll, Roll(prop));
        mostRoll = std::max(mostRoll, Roll(prop));
        heights.push_back(at.y);
        rolls.push_back(Roll(prop));
        ASSERT_EQ(at.x, 1.0f);
        ASSERT_EQ(at.z, 5.0f);
        ASSERT_NEAR(prop.LocalEulerAngles().y, 30.0f, 1e-3f) << "only the roll changes";
    }
    EXPECT_NEAR(high - 3.0f, row.moveDis, 0.01f * row.moveDis);
    EXPECT_NEAR(3.0f - low, row.moveDis, 0.01f * row.moveDis);
    EXPECT_NEAR(mostRoll, 3.0f, 0.03f);
    EXPECT_NEAR(leastRoll, -3.0f, 0.03f);
    // A period later it is where it was, frame for frame.
    const float drift = 1.0f / 60.0f * row.waveSpeed;  // phase per frame, for the rounding
    // A sine changes by at most its reach per radian, so one frame of phase covers the rounding.
    // The shortest recording has 94 frames, so 30 stays in range.
    for (std::size_t frame = 0; frame < 30; ++frame) {
        Frames(1);
        EXPECT_NEAR(prop.Position().y, heights[frame], row.moveDis * drift);
        EXPECT_NEAR(Roll(prop), rolls[frame], 3.0f * drift);
    }
}

INSTANTIATE_TEST_SUITE_P(Waves, SwayTest,
                         ::testing::Values(SwayCase{1.0f, 0.2f}, SwayCase{2.0f, 0.5f},
                                           SwayCase{4.0f, 0.1f}),
                         [](const auto& row) {
                             // Cast to a whole number because a test name may not hold a decimal
                             // point.
                             return "Speed" + std::to_string(static_cast<int>(row.param.waveSpeed));
                         });

}  // namespace
}  // namespace dv::test
