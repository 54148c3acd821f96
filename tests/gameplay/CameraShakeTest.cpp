/*
 * Loads a level with a shaking camera, gives it stress and follows its pose frame by frame until
 * the stress is spent. Each row runs the same test: the widest offset and turn are gathered over
 * the whole shake, then compared with bounds worked out from the square of the peak stress. The
 * last part checks that the camera is back in its starting pose and stays there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/Rotation.h"
#include "engine/core/Transform.h"
#include "game/gameplay/CameraShake.h"
#include "tests/support/LevelFixture.h"

namespace dv::test {
namespace {

struct StressCase {
    const char* name;
    std::vector<float> stresses;  // given at once
    float peak;                   // the stress they make
};

// A camera with the default shake: 0.5, 0.5, 0.25 m and 2, 2, 4 degrees at full stress, losing
// 1.5 of stress per second.
class CameraShakeTest : public LevelFixture, public ::testing::WithParamInterface<StressCase> {};

TEST_P(CameraShakeTest, ShakesWithinTheSquareOfItsStressAndComesBackToRest) {
    const StressCase& row = GetParam();
    // The rest pose is off the origin and turned, so a shake that replaced the pose instead of
    // adding to it would break the bounds.
    const nlohmann::json scene = {
        {"objects",
         {{{"name", "Camera"},
           {"position", {1, 1.6, -2}},
           {"rotation", {5, 20, 0}},
           {"components", {{{"type", "Camera"}}, {{"type", "CameraShake"}}}}}}}};
    std::string error;
    ASSERT_TRUE(LoadLevel(scene, &error)) << error;
    Transform& camera = Named("Camera")->GetTransform();
    const Vector3 rest = camera.LocalPosition();
    const Quaternion restTurn = camera.LocalRotation();
    auto& shake = *On<QX::CameraShake>("Camera");
    // No frame runs between the calls, so no stress is lost before the peak is checked.
    for (float stress : row.stresses) shake.InduceStress(stress);
    EXPECT_FLOAT_EQ(shake.Stress(), row.peak);

    const float shakeAt = row.peak * row.peak;
    // A stress of 0.6 squares to 0.36, which allows 0.18, 0.18 and 0.09 m.
    const Vector3 reach = Vector3(0.5f, 0.5f, 0.25f) * shakeAt;
    // The time the stress lasts at 60 frames a second: 0.6 / 1.5 = 0.4 s, about 24 frames.
    const int frames = static_cast<int>(std::ceil(row.peak / 1.5f * 60.0f));
    Vector3 widest{0.0f};
    float widestTurn = 0.0f;
    for (int frame = 0; frame < frames; ++frame) {
        Frames(1);
        const Vector3 offset = glm::abs(camera.LocalPosition() - rest);
        widest = glm::max(widest, offset);
        widestTurn = std::max(widestTurn, Rotation::Angle(camera.LocalRotation(), restTurn));
    }
    for (int axis = 0; axis < 3; ++axis) {
        SCOPED_TRACE(axis);
        EXPECT_LE(widest[axis], reach[axis] + 1e-5f);
        // The upper bound alone would pass a camera that never moved along this axis.
        EXPECT_GT(widest[axis], 0.2f * reach[axis]) << "it does shake";
    }
    // The three turns can add up, so the bound is the length of (2, 2, 4), about 4.9 degrees,
    // scaled: about 1.76 at stress 0.6.
    EXPECT_LE(widestTurn, glm::length(Vector3(2, 2, 4)) * shakeAt + 1e-3f);
    EXPECT_GT(widestTurn, 0.0f);

    Frames(2);
    EXPECT_EQ(shake.Stress(), 0.0f) << "spent after stress / 1.5 seconds";
    EXPECT_LT(glm::distance(camera.LocalPosition(), rest), 1e-5f);
    EXPECT_LT(Rotation::Angle(camera.LocalRotation(), restTurn), 0.01f);
    const Vector3 still = camera.LocalPosition();
    Frames(10);
    EXPECT_EQ(camera.LocalPosition(), still) << "nothing moves it afterwards";
}

// The last row adds up to 2.0 and must be held at 1.0, where the full reach applies.
INSTANTIATE_TEST_SUITE_P(Stresses, CameraShakeTest,
                         ::testing::Values(StressCase{"Missile", {0.3f}, 0.3f},
                                           StressCase{"TwoMissiles", {0.3f, 0.3f}, 0.6f},
                                           StressCase{"AtMostOne", {0.8f, 1.2f}, 1.0f}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace dv::test
