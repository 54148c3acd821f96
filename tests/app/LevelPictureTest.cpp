// Pictures of the level scene as the player sees it: the repository's GamePlay content on the
// real engine loop, one frame drawn offscreen through the game's screenshot path.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/GlContext.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RgbaImage.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiOverlay.h"
#include "game/gameplay/GamePlayManager.h"
#include "game/gameplay/InputUIHandler.h"
#include "game/gameplay/PlayerController.h"
#include "tests/support/ContentLevelFixture.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace dv {
namespace {

using Texel = RgbaImage::Texel;

// The largest channel difference between a drawn texel and COLOR, in 0..255 steps.
int Distance(const Texel& texel, const Color& color) {
    auto step = [](std::uint8_t drawn, float wanted) {
        return std::abs(static_cast<int>(drawn) - static_cast<int>(std::lround(wanted * 255.0f)));
    };
    return std::max({step(texel.r, color.r), step(texel.g, color.g), step(texel.b, color.b)});
}

// Whether TEXEL is COLOR lit more or less brightly: the same proportions between channels.
bool ShadeOf(const Texel& texel, const Color& color) {
    const float drawn = static_cast<float>(texel.r + texel.g + texel.b) / 255.0f;
    const float scale = drawn / (color.r + color.g + color.b);
    if (drawn < 0.15f) return false;  // too dark to tell a hue
    return Distance(texel, {color.r * scale, color.g * scale, color.b * scale, 1.0f}) <= 14;
}

// The level scene of the repository's content with the UI drawn over the 3D pass, and a
// picture of its next frame on demand.
class LevelPicture : public test::ContentLevelFixture {
protected:
    LevelPicture() {
        // What the app does: the screenshot's renderer takes this overlay along.
        EXPECT_TRUE(UiOverlay::Attach(*engine.GetSystem<RenderSystem>()));
    }
    void SetUp() override {
        if (GlContext::CreateOffscreen(16, 16) == nullptr) {
            GTEST_SKIP() << "no OpenGL ES context can be created (EGL surfaceless)";
        }
    }
    void TearDown() override {
        if (pixels != nullptr) stbi_image_free(pixels);
    }

    // Draws the next frame offscreen at the fixture's screen size and keeps it.
    bool TakePicture() {
        const auto file = folder / "level.png";
        if (!Screenshot::Capture(engine, file, 1, kScreenWidth, kScreenHeight)) return false;
        if (pixels != nullptr) stbi_image_free(pixels);
        int width = 0;
        int height = 0;
        int channels = 0;
        pixels = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
        return pixels != nullptr && width == kScreenWidth && height == kScreenHeight;
    }
    // The picture's texel at pixel (X, Y), Y counted from the bottom as screen points are.
    Texel At(int x, int y) const {
        const stbi_uc* texel = pixels + ((kScreenHeight - 1 - y) * kScreenWidth + x) * 4;
        return {texel[0], texel[1], texel[2], texel[3]};
    }
    // Pixels of RECT (screen pixels, bottom-up) that PREDICATE accepts, given pixel and texel.
    template <class Predicate>
    int Count(const Rect& rect, Predicate predicate) const {
        int count = 0;
        for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.Max().y); ++y) {
            for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.Max().x); ++x) {
                if (predicate(x, y, At(x, y))) ++count;
            }
        }
        return count;
    }
    // The sky SKY shows through the pixel at (X, Y) of the main camera.
    static Color SkyAt(const Skybox& sky, int x, int y) {
        const Vector2 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
        return sky.Evaluate(Camera::Main()->ScreenPointToRay(centre).direction);
    }

    stbi_uc* pixels = nullptr;
};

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
}  // namespace dv
