/*
 * Takes a screenshot of a small scene through a real GL context and reads the PNG back to check
 * its format, size and orientation, and that the engine is left with its headless renderer. A
 * second test covers a path that cannot be written. Both are skipped where no context can be
 * created.
 */
#include "engine/render/Screenshot.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/GlContext.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace dv {
namespace {

// The probe context is a temporary, gone before the function returns, so it does not linger while
// the test runs.
bool GlAvailable() {
    return GlContext::CreateOffscreen(16, 16) != nullptr;
}

// A headless game with a red box low in the view, so a flipped picture shows.
class ScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!GlAvailable()) GTEST_SKIP() << "no OpenGL ES context can be created (EGL surfaceless)";
        GameObject::Create("Camera")->AddComponent<Camera>();
        auto* box = GameObject::Create("Box")->AddComponent<MeshRenderer>();
        box->GetTransform().SetPosition({0.0f, -1.6f, 4.0f});
        box->SetColor(Color::Red());
    }

    test::TempDir folder{"screenshot"};
    Engine engine;
    RenderSystem& system = engine.AddSystem<RenderSystem>();
};

TEST_F(ScreenshotTest, WritesAReadablePngTopRowFirst) {
    const auto file = folder / "shot.png";
    ASSERT_TRUE(Screenshot::Capture(engine, file, 3, 270, 480));

    std::ifstream in(file, std::ios::binary);
    const std::string header(std::istreambuf_iterator<char>(in), {});
    ASSERT_GT(header.size(), 8u);
    EXPECT_EQ(header.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));

    int width = 0;
    int height = 0;
    int channels = 0;
    // The 4 forces four bytes per pixel in memory, while channels still reports what the file
    // itself holds.
    stbi_uc* pixels = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr) << stbi_failure_reason();
    EXPECT_EQ(width, 270);
    EXPECT_EQ(height, 480);
    EXPECT_EQ(channels, 4);
    auto red = [&](int x, int y) {
        // Rows are stored top first: the pixel (135, 400) starts at byte (400 * 270 + 135) * 4 =
        // 432540.
        const stbi_uc* texel = pixels + (y * width + x) * 4;
        return texel[0] > 60 && texel[1] < 20 && texel[2] < 20;  // red under ambient light only
    };
    EXPECT_TRUE(red(135, 400)) << "the box sits in the lower part of the picture";
    EXPECT_FALSE(red(135, 80)) << "sky above";
    stbi_image_free(pixels);

    EXPECT_NE(dynamic_cast<NullRenderer*>(&system.GetRenderer()), nullptr)
        << "the headless renderer is back";
    EXPECT_EQ(system.TargetWidth(), 540);
    // The capture's frames went to another renderer, so this one still counts none.
    EXPECT_EQ(system.GetRenderer().Stats().frames, 0);
}

TEST_F(ScreenshotTest, UnwritablePathFailsWithAMessage) {
    test::LogCapture log;
    // The folder "missing" is not created, so the file cannot be opened.
    EXPECT_FALSE(Screenshot::Capture(engine, folder / "missing" / "shot.png"));
    EXPECT_TRUE(log.Contains("shot.png"));
}

}  // namespace
}  // namespace dv
