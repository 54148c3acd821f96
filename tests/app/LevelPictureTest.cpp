// Pictures of the level scene as the player sees it: the repository's GamePlay content on the
// real engine loop, one frame drawn offscreen through the game's screenshot path.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/gameplay/GamePlayManager.h"
#include "game/gameplay/InputUIHandler.h"
#include "game/gameplay/PlayerController.h"
#include "tests/app/LevelPicture.h"

namespace dv::test {
namespace {

TEST_F(LevelPicture, FirstStopOfTheFirstLevelShowsItsSkySoldiersAndHud) {
    ASSERT_TRUE(LoadAt(0));
    Seconds(1.0f);
    const auto players = Manager().Levels[0]->GetComponentsInChildren<QX::PlayerController>();
    ASSERT_EQ(players.size(), 1u);
    EXPECT_FALSE(players[0]->followOnPath) << "the player waits at its first stop";
    ASSERT_TRUE(TakePicture());

    // The whole picture is drawn: many colours, nothing left transparent.
    std::vector<bool> seen(1 << 15, false);
    int colours = 0;
    const Rect whole{0, 0, kScreenWidth, kScreenHeight};
    const int opaque = Count(whole, [&](int, int, const Texel& t) {
        const int key = (t.r >> 3) << 10 | (t.g >> 3) << 5 | (t.b >> 3);
        if (!seen[key]) ++colours;
        seen[key] = true;
        return t.a == 255;
    });
    EXPECT_EQ(opaque, kScreenWidth * kScreenHeight);
    EXPECT_GT(colours, 200);

    // The top-left corner is open sky: the first level's day sky, not the evening one.
    const Skybox& day = Manager().sky1;
    const Skybox& evening = Manager().sky2;
    const Rect corner{4, kScreenHeight - 16, 40, 12};
    EXPECT_EQ(Count(corner, [&](int x, int y,
                                const Texel& t) { return Distance(t, SkyAt(day, x, y)) <= 3; }),
              40 * 12);
    const Texel top = At(20, kScreenHeight - 1);
    EXPECT_LE(Distance(top, day.top), 40) << "near the top the sky is mostly its top colour";
    EXPECT_LT(Distance(top, day.top), Distance(top, evening.top));

    // The first group's soldiers stand in the middle third, in their khaki.
    const Transform* group = Manager().Levels[0]->GetTransform().Find("Group0");
    ASSERT_NE(group, nullptr);
    int soldiersSeen = 0;
    for (const Transform* child : group->Children()) {
        const Transform* chest = child->Find("Hips/Spine/Mesh");
        auto* body =
            chest != nullptr ? chest->GetGameObject().GetComponent<MeshRenderer>() : nullptr;
        if (body == nullptr) continue;
        SCOPED_TRACE(child->GetGameObject().Name());
        const Vector2 at = ScreenPointOf(chest->Position());
        if (at.x < 0 || at.x >= kScreenWidth) continue;
        EXPECT_GT(at.y, kScreenHeight / 3.0f);
        EXPECT_LT(at.y, kScreenHeight * 2.0f / 3.0f);
        const Rect around{at.x - 2, at.y - 2, 5, 5};
        const Color khaki = body->SharedMaterial()->GetColor();
        if (Count(around, [&](int, int, const Texel& t) { return ShadeOf(t, khaki); }) >= 20)
            ++soldiersSeen;
    }
    EXPECT_GE(soldiersSeen, 1) << "at least the nearest soldier shows its khaki chest";

    // The HUD's labels are drawn over the scene: white glyph pixels and the sky between them.
    auto* hud = On<QX::InputUIHandler>("GamePlayPanel");
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(Manager().InGameLevelTxt);
    EXPECT_EQ(Manager().InGameLevelTxt->text, "LEVEL 1");
    const Rect caption = Manager().InGameLevelTxt->GetComponent<RectTransform>()->ScreenRect();
    const auto area = static_cast<int>(caption.width * caption.height);
    const int white = Count(
        caption, [](int, int, const Texel& t) { return t.r > 235 && t.g > 235 && t.b > 235; });
    const int sky = Count(
        caption, [&](int x, int y, const Texel& t) { return Distance(t, SkyAt(day, x, y)) <= 3; });
    EXPECT_GT(white, area / 20) << "the caption's glyphs";
    EXPECT_LT(white, area / 2);
    EXPECT_GT(sky, area / 3) << "the sky shows around the glyphs";
}

// The fail panel over the level: its caption's glyphs are drawn in the caption's own colour,
// with the card behind showing between them.
TEST_F(LevelPicture, FailPanelShowsItsCaptionOverTheLevel) {
    ASSERT_TRUE(LoadAt(0));
    Seconds(0.5f);
    Manager().Die(false);
    Seconds(2.0f);  // the panel opens 1.5 s after the loss
    ASSERT_TRUE(Manager().GameFailPanel);
    ASSERT_TRUE(Manager().GameFailPanel->ActiveInHierarchy());
    ASSERT_TRUE(Manager().GameFailLevelTxt);
    const Text& caption = *Manager().GameFailLevelTxt;
    EXPECT_EQ(caption.text, "LEVEL 1 Failed");
    ASSERT_TRUE(TakePicture());

    const Rect area = caption.GetComponent<RectTransform>()->ScreenRect();
    const Color ink = caption.GetColor();
    const Texel behind = At(static_cast<int>(area.x) + 2, static_cast<int>(area.y) + 2);
    const int glyphs = Count(area, [&](int, int, const Texel& t) { return Distance(t, ink) <= 8; });
    const int card = Count(area, [&](int, int, const Texel& t) {
        return std::abs(t.r - behind.r) + std::abs(t.g - behind.g) + std::abs(t.b - behind.b) <= 6;
    });
    const auto size = static_cast<int>(area.width * area.height);
    EXPECT_GT(Distance(behind, ink), 60) << "the caption stands out from its card";
    EXPECT_GT(glyphs, size / 25) << "the caption's glyphs";
    EXPECT_GT(card, size / 3) << "the card shows around them";
    EXPECT_FALSE(Manager().GampePlayPanel->ActiveInHierarchy()) << "the HUD made way";
}

}  // namespace
}  // namespace dv::test
