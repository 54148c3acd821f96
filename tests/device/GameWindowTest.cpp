/*
 * Checks the game window against a real OpenGL ES context: its size and title, what drawing leaves
 * in the back buffer, and the fullscreen switch. The fixture supplies the open window, and pixels
 * are read before the swap because the back buffer's content is undefined after it. The last test
 * opens no window of its own; it starts an X server and varies the environment to see when a
 * display counts as available.
 */
#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/device/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/RenderSystem.h"
#include "tests/device/WindowFixture.h"

namespace dv {
namespace {

using Texel = std::array<std::uint8_t, 4>;

// The window's back buffer at (X, Y), pixels from the bottom-left corner.
Texel ReadBackBuffer(int x, int y) {
    // Zeroed first, so a read that GL rejects shows up as transparent black and not as random
    // bytes.
    Texel texel{};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, texel.data());
    return texel;
}

class GameWindowTest : public test::WindowFixture {};

TEST_F(GameWindowTest, OpensAPortraitDustvaleWindowWithAnEsContext) {
    EXPECT_EQ(window->DrawableSize(), (PixelSize{540, 960}));
    EXPECT_EQ(window->WindowSize(), (PixelSize{540, 960}));
    EXPECT_EQ(window->Api(), GlApi::Es3);
    EXPECT_STREQ(SDL_GetWindowTitle(window->Native()), "Dustvale");
    EXPECT_NE(SDL_GetWindowFlags(window->Native()) & SDL_WINDOW_RESIZABLE, 0u);
    // The context really is ES 3: the renderer's "#version 300 es" shaders depend on it.
    const std::string version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // Searching backwards from position 0 can match only at the start, so this tests a prefix and
    // leaves the minor version open.
    EXPECT_EQ(version.rfind("OpenGL ES 3.", 0), 0u) << version;
}

TEST_F(GameWindowTest, AClearedFrameReadsBackFromTheWindow) {
    glClearColor(0.2f, 0.4f, 0.6f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // The two opposite corners and the middle of 540 by 960; the last valid pixel is (539, 959).
    // The clear colour becomes bytes as 0.2 * 255 = 51, 0.4 * 255 = 102 and 0.6 * 255 = 153.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{539, 959}, std::pair{270, 480}}) {
        EXPECT_EQ(ReadBackBuffer(x, y), (Texel{51, 102, 153, 255})) << x << "," << y;
    }
    window->SwapBuffers();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(GameWindowTest, TheEnginesGlRendererDrawsIntoTheWindow) {
    Engine engine;
    engine.AddSystem<RenderSystem>(std::make_unique<GlRenderer>(), 540, 960);
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color{1.0f, 0.0f, 0.0f, 1.0f};
    engine.Tick();
    // Points near two opposite corners show that the camera's clear covered the window's full
    // size, not just a part of it.
    EXPECT_EQ(ReadBackBuffer(10, 10), (Texel{255, 0, 0, 255}));
    EXPECT_EQ(ReadBackBuffer(530, 950), (Texel{255, 0, 0, 255}));
    window->SwapBuffers();
}

TEST_F(GameWindowTest, FullscreenTogglesOnAndOff) {
    ASSERT_FALSE(window->IsFullscreen());
    window->ToggleFullscreen();
    EXPECT_TRUE(window->IsFullscreen());
    window->ToggleFullscreen();
    EXPECT_FALSE(window->IsFullscreen());
}

TEST(Display, IsAvailableOnlyThroughAnXServerAndARealDriver) {
    std::string reason;
    const auto server = test::XvfbServer::Start(reason);
    if (!server) GTEST_SKIP() << reason;
    // Otherwise SDL's own choice of driver could settle on a Wayland session, and the cases would
    // not depend on DISPLAY alone.
    unsetenv("WAYLAND_DISPLAY");
    const struct {
        const char* driver;  // SDL_VIDEODRIVER, or nullptr for SDL's own choice
        bool withDisplay;
        bool available;
    } cases[] = {
        {nullptr, true, true},
        {"offscreen", true, false},
        {"dummy", true, false},
        {nullptr, false, false},
    };
    for (const auto& c : cases) {
        if (c.driver != nullptr) {
            setenv("SDL_VIDEODRIVER", c.driver, 1);
        } else {
            // The variable has to be removed, since the previous case's driver would otherwise
            // still be in force.
            unsetenv("SDL_VIDEODRIVER");
        }
        if (c.withDisplay) {
            setenv("DISPLAY", server->DisplayName().c_str(), 1);
        } else {
            unsetenv("DISPLAY");
        }
        EXPECT_EQ(Display::Available(), c.available)
            << (c.driver ? c.driver : "default") << (c.withDisplay ? " with" : " without")
            << " DISPLAY";
    }
    // The environment belongs to the whole process, so no driver name may stay set for later
    // tests, whichever case comes last.
    unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
}  // namespace dv
