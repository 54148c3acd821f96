#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/gameplay/CameraShake.h"
#include "game/gameplay/GamePlayManager.h"
#include "tests/support/ContentLevelFixture.h"

namespace dv::test {
namespace {

// The set pieces of the repository's levels as a player meets them: the player is carried to a
// trigger on the rail, and what the trigger switches on plays out on the real engine loop.
class LevelSetPieces : public ContentLevelFixture {
protected:
    // The level at INDEX, loaded as the saved one.
    Transform& Level(int index) {
        EXPECT_TRUE(LoadAt(index));
        return Manager().Levels[static_cast<std::size_t>(index)]->GetTransform();
    }
    // The object at PATH below LEVEL, inactive ones too; fails the test when there is none.
    static Transform& Part(Transform& level, std::string_view path) {
        Transform* part = level.Find(path);
        EXPECT_NE(part, nullptr) << path;
        return *part;
    }
    // Puts the level's player where the object at PATH stands, and lets physics see it.
    static void PlacePlayerAt(Transform& level, std::string_view path) {
        Part(level, "Player").SetPosition(Part(level, path).Position());
    }
};

TEST_F(LevelSetPieces, TheMinesChargeGoesOffAsThePlayerClimbsAndThrowsItsDebrisAtHim) {
    Transform& mine = Level(4);
    GameObject& patch = Part(mine, "BombPatch").GetGameObject();
    ASSERT_FALSE(patch.ActiveSelf()) << "nothing goes off before the player comes";
    const float fragmentZ = Part(mine, "BombPatch/Fragment1").Position().z;

    PlacePlayerAt(mine, "BombTrigger");
    Seconds(1.0f);

    EXPECT_TRUE(patch.ActiveSelf());
    EXPECT_EQ(mine.Find("BombPatch/Charge"), nullptr) << "the charge blew and is gone";
    EXPECT_LT(Part(mine, "BombPatch/Fragment1").Position().z, fragmentZ - 1.0f)
        << "the debris flies back along the rail, toward the player";
}

TEST_F(LevelSetPieces, TheMarketsWreckComesDownOnThePlazaAndExplodes) {
    Transform& market = Level(6);
    PlacePlayerAt(market, "WreckTrigger");
    Frames(2);
    ASSERT_NE(market.Find("WreckPatch/Wreck"), nullptr) << "switched on, not yet down";
    const float startY = Part(market, "WreckPatch/Wreck").Position().y;

    bool exploded = false;
    float lowest = startY;
    for (int step = 0; step < 60 && market.Find("WreckPatch/Wreck") != nullptr; ++step) {
        Transform& wreck = Part(market, "WreckPatch/Wreck");
        lowest = std::min(lowest, wreck.Position().y);
        exploded = exploded || Part(wreck, "Explosion").GetGameObject().ActiveSelf();
        Seconds(0.25f);
    }
    EXPECT_LT(lowest, startY - 15.0f) << "it fell";
    EXPECT_TRUE(exploded) << "it met the ground tagged for it";
    EXPECT_EQ(market.Find("WreckPatch/Wreck"), nullptr) << "and is gone";
}

TEST_F(LevelSetPieces, TheMarketsMissileStrikesThePlayerAtTheThirdStopAndShakesTheCamera) {
    Transform& market = Level(6);
    auto* shake = Object::FindObjectOfType<QX::CameraShake>();
    ASSERT_NE(shake, nullptr);
    ASSERT_TRUE(shake->GetTransform().IsChildOf(Part(market, "Player")));

    PlacePlayerAt(market, "MissileTrigger");
    Frames(2);
    PlacePlayerAt(market, "Rail/Point7");
    float most = 0.0f;
    for (int frame = 0; frame < 180; ++frame) {
        Frames(1);
        most = std::max(most, shake->Stress());
    }
    EXPECT_GT(most, 0.2f) << "one missile's impact";
}

}  // namespace
}  // namespace dv::test
