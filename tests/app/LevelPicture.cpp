/*
 * Draws one frame of a loaded level offscreen and lets tests compare its texels with expected
 * colours. The constructor attaches the UI overlay to the engine's render system, and SetUp skips
 * the test when no GL context can be made. TakePicture fills the frame that At reads, so it has to
 * come first.
 */
#include "tests/app/LevelPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/GlContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiOverlay.h"

namespace dv::test {

int Distance(const Texel& texel, const Color& color) {
    auto step = [](std::uint8_t drawn, float wanted) {
        return std::abs(static_cast<int>(drawn) - static_cast<int>(std::lround(wanted * 255.0f)));
    };
    return std::max({step(texel.r, color.r), step(texel.g, color.g), step(texel.b, color.b)});
}

bool ShadeOf(const Texel& texel, const Color& color) {
    const float drawn = static_cast<float>(texel.r + texel.g + texel.b) / 255.0f;
    // Matches the texel's total brightness: texel (100, 50, 50) against colour (1, 0.5, 0.5) gives
    // 0.784 / 2 = 0.392, which scales back to (100, 50, 50), distance 0.
    const float scale = drawn / (color.r + color.g + color.b);
    if (drawn < 0.15f) return false;  // too dark to tell a hue
    return Distance(texel, {color.r * scale, color.g * scale, color.b * scale, 1.0f}) <= 14;
}

LevelPicture::LevelPicture() {
    // What the app does: the screenshot's renderer takes this overlay along.
    EXPECT_TRUE(UiOverlay::Attach(*engine.GetSystem<RenderSystem>()));
}

void LevelPicture::SetUp() {
    if (GlContext::CreateOffscreen(16, 16) == nullptr) {
        GTEST_SKIP() << "no OpenGL ES context can be created (EGL surfaceless)";
    }
}

bool LevelPicture::TakePicture(const char* name) {
    return frame.Take(engine, folder / (std::string(name) + ".png"), kScreenWidth, kScreenHeight);
}

Texel LevelPicture::At(int x, int y) const {
    return frame.At(x, y);
}

Color LevelPicture::SkyAt(const Skybox& sky, int x, int y) {
    // Half a pixel in, so the ray passes through the pixel's centre, not its corner.
    const Vector2 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
    return sky.Evaluate(Camera::Main()->ScreenPointToRay(centre).direction);
}

}  // namespace dv::test
