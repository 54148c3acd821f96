#include "tests/frontend/MenuPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/render/GlContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiOverlay.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace dv::test {

int Distance(const Texel& texel, const Color& color) {
    auto step = [](int drawn, float wanted) {
        return std::abs(drawn - static_cast<int>(std::lround(wanted * 255.0f)));
    };
    return std::max({step(texel.r, color.r), step(texel.g, color.g), step(texel.b, color.b)});
}

bool ShadeOf(const Texel& texel, const Color& color) {
    const float drawn = static_cast<float>(texel.r + texel.g + texel.b) / 255.0f;
    if (drawn < 0.15f) return false;  // too dark to tell a hue
    const float scale = drawn / (color.r + color.g + color.b);
    return Distance(texel, {color.r * scale, color.g * scale, color.b * scale, 1.0f}) <= 10;
}

MenuPicture::MenuPicture() {
    // What the app does: the screenshot's renderer takes this overlay along.
    EXPECT_TRUE(UiOverlay::Attach(*engine.GetSystem<RenderSystem>()));
}

MenuPicture::~MenuPicture() {
    if (pixels != nullptr) stbi_image_free(pixels);
}

void MenuPicture::SetUp() {
    if (GlContext::CreateOffscreen(16, 16) == nullptr) {
        GTEST_SKIP() << "no OpenGL ES context can be created (EGL surfaceless)";
    }
    ASSERT_TRUE(BootToMenu());
}

bool MenuPicture::TakePicture(const std::string& name) {
    const auto file = folder / (name + ".png");
    if (!Screenshot::Capture(engine, file, 1, kScreenWidth, kScreenHeight)) return false;
    if (const char* keep = std::getenv("DV_PICTURE_DIR"); keep != nullptr && *keep != '\0') {
        std::error_code ignored;
        std::filesystem::copy_file(file, std::filesystem::path(keep) / file.filename(),
                                   std::filesystem::copy_options::overwrite_existing, ignored);
    }
    if (pixels != nullptr) stbi_image_free(pixels);
    int width = 0;
    int height = 0;
    int channels = 0;
    pixels = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
    return pixels != nullptr && width == kScreenWidth && height == kScreenHeight;
}

Texel MenuPicture::TexelAt(int x, int y) const {
    const stbi_uc* texel = pixels + ((kScreenHeight - 1 - y) * kScreenWidth + x) * 4;
    return {texel[0], texel[1], texel[2]};
}

Texel MenuPicture::CentreOf(std::string_view path, Vector2 offset) {
    const auto* rect = At<RectTransform>(path);
    EXPECT_NE(rect, nullptr) << path;
    if (rect == nullptr) return {};
    const Vector2 point = rect->ScreenRect().Center() + offset;
    return TexelAt(static_cast<int>(point.x), static_cast<int>(point.y));
}

}  // namespace dv::test
