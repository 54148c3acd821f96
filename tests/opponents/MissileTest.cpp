#include <gtest/gtest.h>

#include <string>

#include "engine/core/Transform.h"
#include "tests/opponents/OpponentLevel.h"

namespace dv::test {
namespace {

using nlohmann::json;

// A missile flown into the "Hit" zone of an opponent standing 3 m ahead of it.
class MissileTest : public OpponentLevel, public ::testing::WithParamInterface<bool> {
protected:
    void FlyIn(bool isPlayer) {
        const json missile = {
            {"name", "Missile"},
            {"position", {0, 2, 5}},
            {"components",
             {{{"type", "Rigidbody"}, {"isKinematic", true}, {"useGravity", false}},
              {{"type", "SphereCollider"}, {"radius", 0.2}},
              {{"type", "MizzileHitEffect"},
               {"Isplayer", isPlayer},
               {"HitEffect", {{"prefab", "MissileHit"}}}}}}};
        const json opponent = {
            {"name", "Chopper"},
            {"position", {0, 2, 8}},
            {"children",
             {{{"name", "HitZone"},
               {"tag", "Hit"},
               {"components", {{{"type", "BoxCollider"}, {"isTrigger", true}}}}}}}};
        LoadWith({}, {missile, opponent});
        Transform& flying = Named("Missile")->GetTransform();
        for (int frame = 0; frame < 30; ++frame) {
            flying.SetPosition(flying.Position() + Vector3(0.0f, 0.0f, 0.1f));
            Frames(1);
        }
    }
};

TEST_P(MissileTest, OnlyThePlayersMissileDestroysWhatItHits) {
    const bool isPlayer = GetParam();
    FlyIn(isPlayer);
    EXPECT_EQ(Named("Chopper") == nullptr, isPlayer);
    EXPECT_NE(Named("Missile"), nullptr) << "the missile itself flies on";
    EXPECT_EQ(Named("MissileHit") != nullptr, isPlayer);
    Seconds(3.1f);
    EXPECT_EQ(Named("MissileHit"), nullptr) << "the impact effect lasts 3 s";
}

INSTANTIATE_TEST_SUITE_P(Owners, MissileTest, ::testing::Bool(),
                         [](const auto& row) { return row.param ? "Player" : "Enemy"; });

}  // namespace
}  // namespace dv::test
