#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/gameplay/CameraShake.h"
#include "game/gameplay/GamePlayManager.h"
#include "game/opponents/MoveBullet.h"
#include "tests/gameplay/PlayerLevel.h"

namespace dv::test {
namespace {

using nlohmann::json;

struct StrikeCase {
    const char* name;
    Vector3 spawn;  // where the shooter's launcher stands
};

// Test names, not bytes, in failure messages.
void PrintTo(const StrikeCase& row, std::ostream* out) {
    *out << row.name;
}

// The content's missile fired from inside a shooter's body (a kinematic block around the
// launcher) at the eye of the content's player standing at the origin.
class MissileStrikeTest : public PlayerLevel, public ::testing::WithParamInterface<StrikeCase> {
protected:
    static json Shooter(const Vector3& at) {
        return {{"name", "Shooter"},
                {"position", {at.x, at.y, at.z}},
                {"components",
                 {{{"type", "Rigidbody"}, {"isKinematic", true}, {"useGravity", false}},
                  {{"type", "BoxCollider"}, {"size", {0.6, 1.8, 0.6}}}}}};
    }
    static json Missile(const Vector3& at, const Vector3& target) {
        return {
            {"prefab", "RidgeMissile"},
            {"name", "Missile"},
            {"position", {at.x, at.y, at.z}},
            {"set",
             {{"MoveBullet", {{"move", true}, {"targetPos", {target.x, target.y, target.z}}}}}}};
    }
    // The missile's distance from the straight line from FROM to TO.
    static float OffLine(const Vector3& point, const Vector3& from, const Vector3& to) {
        const Vector3 along = glm::normalize(to - from);
        const Vector3 away = point - from;
        return glm::length(away - along * glm::dot(away, along));
    }
};

TEST_P(MissileStrikeTest, FliesStraightAndShakesTheCameraAsItStrikesThePlayerWhoLoses) {
    const Vector3 spawn = GetParam().spawn;
    const Vector3 eye{0.0f, 1.6f, 0.0f};
    ASSERT_TRUE(LoadPlayerLevel({Shooter(spawn), Missile(spawn, eye)}));
    auto* shake = Object::FindObjectOfType<QX::CameraShake>();
    ASSERT_NE(shake, nullptr);
    ASSERT_TRUE(shake->GetTransform().IsChildOf(Named("Player")->GetTransform()));

    // It lands 1 m short of its aim point, at its own speed.
    const float speed = On<QX::MoveBullet>("Missile")->bulletSpeed;
    const float flightSeconds = (glm::distance(spawn, eye) - 1.0f) / speed;

    float offLine = 0.0f;
    float stressWhenGone = -1.0f;
    int frames = 0;
    for (; frames < 300 && stressWhenGone < 0.0f; ++frames) {
        Frames(1);
        if (GameObject* missile = Named("Missile")) {
            offLine = std::max(offLine, OffLine(missile->GetTransform().Position(), spawn, eye));
        } else {
            stressWhenGone = shake->Stress();
        }
    }
    EXPECT_LT(offLine, 0.05f) << "leaving the shooter's body must not knock it off its course";
    EXPECT_NEAR(static_cast<float>(frames) / 60.0f, flightSeconds, 2.0f / 60.0f)
        << "nor speed it up";
    EXPECT_GT(stressWhenGone, 0.0f) << "the strike shook the camera before the missile went";
    EXPECT_EQ(Player().damageCount, 3) << "and the strike is fatal";

    // The fall and the fail panel follow with the missile gone.
    Seconds(3.0f);
    EXPECT_TRUE(Manager().isDead);
    EXPECT_EQ(shake->Stress(), 0.0f) << "the shake has faded";
}

INSTANTIATE_TEST_SUITE_P(Shooters, MissileStrikeTest,
                         ::testing::Values(StrikeCase{"FromALedgeBesideTheRail",
                                                      {-4.0f, 3.2f, 1.0f}},
                                           StrikeCase{"FromTheRoadAhead", {0.8f, 1.4f, 9.0f}}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace dv::test
