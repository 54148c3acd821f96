// Pictures of the armoury as the player sees it: the stage camera draws the equipped weapon in
// the window the screen leaves open above its cards, drawn offscreen through the game's
// screenshot path.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/SavedData.h"
#include "game/frontend/ShopItem.h"
#include "tests/frontend/MenuPicture.h"

namespace dv::test {
namespace {

class ArmouryPicture : public MenuPicture {
protected:
    // A bright, steel-grey texel: the knife's blade, not the dark metal of the launchers.
    static bool Steel(const Texel& t, const Color& blade) {
        return ShadeOf(t, blade) && t.r + t.g + t.b > 3 * 140;
    }
    Color PartColour(std::string_view path) {
        return At<MeshRenderer>(path)->SharedMaterial()->GetColor();
    }
};

TEST_F(ArmouryPicture, TheWindowShowsTheEquippedWeaponAndTheCardsCoverTheRest) {
    SavedData::SetInt(QX::ShopItem::UnlockedKey(5), 1);
    ASSERT_TRUE(Press("Canvas/MainScreen/ArmouryButton"));
    Frames(10);
    const std::string stage = "Canvas/ArmouryScreen/WeaponStage/StageCamera";
    const Camera& camera = *At<Camera>(stage);
    ASSERT_NE(Camera::Main(), nullptr);
    EXPECT_EQ(Camera::Main()->GetGameObject().Name(), "Main Camera")
        << "the menu's own camera stays the main one while the stage's draws";
    const Color clear = camera.backgroundColor;
    const Vector4 window = camera.PixelRect();
    const int bottom = static_cast<int>(window.y);
    const Color blade = PartColour("Canvas/ArmouryScreen/Pages/Basic/Turntable/Knife/Parts/Blade");
    const Color warhead =
        PartColour("Canvas/ArmouryScreen/Pages/Basic/Turntable/Bazooka/Parts/Warhead");
    // The middle of the window, clear of the title above and the gift buttons beside it.
    const int stageTop = kScreenHeight - 180;
    const int left = 130;
    const int right = kScreenWidth - 130;
    auto onStage = [&](auto predicate) {
        return CountRows(bottom, stageTop, predicate, left, right);
    };
    ASSERT_TRUE(TakePicture("armoury-knife"));

    const int windowArea = kScreenWidth * (kScreenHeight - bottom);
    const int background =
        CountRows(bottom, kScreenHeight, [&](const Texel& t) { return Distance(t, clear) <= 2; });
    EXPECT_GT(background, windowArea / 3) << "the stage's own background";
    EXPECT_LT(background, windowArea * 9 / 10) << "with its stand and weapon in front";
    EXPECT_EQ(CountRows(0, bottom - 2, [&](const Texel& t) { return Distance(t, clear) <= 2; }), 0)
        << "the cards' backdrop covers the rest of the stage camera's view";
    EXPECT_GT(onStage([&](const Texel& t) { return Steel(t, blade); }), 100) << "the knife's blade";
    EXPECT_LT(onStage([&](const Texel& t) { return ShadeOf(t, warhead); }), 10);

    ASSERT_TRUE(Press("Canvas/ArmouryScreen/Pages/Basic/Cards/Bazooka"));
    Frames(10);
    ASSERT_TRUE(TakePicture("armoury-bazooka"));
    EXPECT_GT(onStage([&](const Texel& t) { return ShadeOf(t, warhead); }), 50)
        << "the bazooka's warhead";
    EXPECT_LT(onStage([&](const Texel& t) { return Steel(t, blade); }), 10) << "no knife any more";
}

}  // namespace
}  // namespace dv::test
