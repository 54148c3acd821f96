/*
 * Boots the menu with the UI overlay attached and reads colours back from a rendered frame. Tests
 * take a picture first, then sample it by pixel or by object path, and compare the texels with
 * Distance or ShadeOf.
 */
#include "tests/frontend/MenuPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/render/GlContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiOverlay.h"

namespace dv::test {

int Distance(const Texel& texel, const Color& color) {
    auto step = [](int drawn, float wanted) {
        // A wanted 0.5 becomes 128, so a drawn 120 is 8 steps away.
        return std::abs(drawn - static_cast<int>(std::lround(wanted * 255.0f)));
    };
    return std::max({step(texel.r, color.r), step(texel.g, color.g), step(texel.b, color.b)});
}

bool ShadeOf(const Texel& texel, const Color& color) {
    const float drawn = static_cast<float>(texel.r + texel.g + texel.b) / 255.0f;
    if (drawn < 0.15f) return false;  // too dark to tell a hue
    // Scales COLOR to the texel's total brightness, so its channels must not sum to zero. Texel
    // (128, 64, 0) against (1, 0.5, 0) gives a scale of about 0.502 and a distance of 0.
    const float scale = drawn / (color.r + color.g + color.b);
    return Distance(texel, {color.r * scale, color.g * scale, color.b * scale, 1.0f}) <= 10;
}

MenuPicture::MenuPicture() {
    // What the app does: the screenshot's renderer takes this overlay along.
    EXPECT_TRUE(UiOverlay::Attach(*engine.GetSystem<RenderSystem>()));
}

void MenuPicture::SetUp() {
    if (GlContext::CreateOffscreen(16, 16) == nullptr) {
        // The skip returns from SetUp, so nothing is booted.
        GTEST_SKIP() << "no OpenGL ES context can be created (EGL surfaceless)";
    }
    ASSERT_TRUE(BootToMenu());
}

bool MenuPicture::TakePicture(const std::string& name) {
    return frame.Take(engine, folder / (name + ".png"), kScreenWidth, kScreenHeight);
}

Texel MenuPicture::TexelAt(int x, int y) const {
    const RgbaImage::Texel texel = frame.At(x, y);
    return {texel.r, texel.g, texel.b};
}

Texel MenuPicture::CentreOf(std::string_view path, Vector2 offset) {
    const auto* rect = At<RectTransform>(path);
    EXPECT_NE(rect, nullptr) << path;
    // The expectation above does not stop the function, so a missing object yields a black texel.
    if (rect == nullptr) return {};
    const Vector2 point = rect->ScreenRect().Center() + offset;
    return TexelAt(static_cast<int>(point.x), static_cast<int>(point.y));
}

}  // namespace dv::test
