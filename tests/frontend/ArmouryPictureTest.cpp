// Pictures of the armoury as the player sees it: the stage camera draws the equipped weapon in
// the window the screen leaves open above its cards, drawn offscreen through the game's
// screenshot path.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/render/Camera.h"
#include "engine/render/GlContext.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/SavedData.h"
#include "engine/ui/UiOverlay.h"
#include "game/frontend/ShopItem.h"
#include "tests/frontend/ShopMenuFixture.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace dv::test {
namespace {

struct Texel {
    int r, g, b;
};

int Distance(const Texel& texel, const Color& color) {
    auto step = [](int drawn, float wanted) {
        return std::abs(drawn - static_cast<int>(std::lround(wanted * 255.0f)));
    };
    return std::max({step(texel.r, color.r), step(texel.g, color.g), step(texel.b, color.b)});
}

// Whether TEXEL is COLOR lit more or less brightly: the same proportions between channels.
bool ShadeOf(const Texel& texel, const Color& color) {
    const float drawn = static_cast<float>(texel.r + texel.g + texel.b) / 255.0f;
    if (drawn < 0.15f) return false;  // too dark to tell a hue
    const float scale = drawn / (color.r + color.g + color.b);
    return Distance(texel, {color.r * scale, color.g * scale, color.b * scale, 1.0f}) <= 10;
}

class ArmouryPicture : public ShopMenuFixture {
protected:
    ArmouryPicture() { EXPECT_TRUE(UiOverlay::Attach(*engine.GetSystem<RenderSystem>())); }
    void SetUp() override {
        if (GlContext::CreateOffscreen(16, 16) == nullptr) {
            GTEST_SKIP() << "no OpenGL ES context can be created (EGL surfaceless)";
        }
    }
    void TearDown() override {
        if (pixels != nullptr) stbi_image_free(pixels);
    }

    bool TakePicture() {
        const auto file = folder / "armoury.png";
        if (!Screenshot::Capture(engine, file, 1, kScreenWidth, kScreenHeight)) return false;
        if (pixels != nullptr) stbi_image_free(pixels);
        int width = 0;
        int height = 0;
        int channels = 0;
        pixels = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
        return pixels != nullptr && width == kScreenWidth && height == kScreenHeight;
    }
    // Pixels of the rows FROM..TO (counted from the bottom) that PREDICATE accepts, across the
    // picture or between columns LEFT and RIGHT.
    template <class Predicate>
    int CountRows(int from, int to, Predicate predicate, int left = 0,
                  int right = kScreenWidth) const {
        int count = 0;
        for (int y = from; y < to; ++y) {
            for (int x = left; x < right; ++x) {
                const stbi_uc* t = pixels + ((kScreenHeight - 1 - y) * kScreenWidth + x) * 4;
                if (predicate(Texel{t[0], t[1], t[2]})) ++count;
            }
        }
        return count;
    }
    // A bright, steel-grey texel: the knife's blade, not the dark metal of the launchers.
    static bool Steel(const Texel& t, const Color& blade) {
        return ShadeOf(t, blade) && t.r + t.g + t.b > 3 * 140;
    }
    static Color PartColour(std::string_view path) {
        return At<MeshRenderer>(path)->SharedMaterial()->GetColor();
    }

    stbi_uc* pixels = nullptr;
};

TEST_F(ArmouryPicture, TheWindowShowsTheEquippedWeaponAndTheCardsCoverTheRest) {
    SavedData::SetInt(QX::ShopItem::UnlockedKey(5), 1);
    ASSERT_TRUE(Load());
    Open("ArmouryScreen");
    Frames(10);
    const std::string stage = "Canvas/ArmouryScreen/WeaponStage/StageCamera";
    const Camera& camera = *At<Camera>(stage);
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
    ASSERT_TRUE(TakePicture());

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
    ASSERT_TRUE(TakePicture());
    EXPECT_GT(onStage([&](const Texel& t) { return ShadeOf(t, warhead); }), 50)
        << "the bazooka's warhead";
    EXPECT_LT(onStage([&](const Texel& t) { return Steel(t, blade); }), 10) << "no knife any more";
}

}  // namespace
}  // namespace dv::test
