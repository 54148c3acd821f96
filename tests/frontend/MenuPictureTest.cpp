// Pictures of the menu's screens as a 540 × 960 phone shows them: the repository's content on
// the real engine loop, each screen opened through its buttons and drawn offscreen through the
// game's screenshot path.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/GlContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/ColorCode.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiOverlay.h"
#include "game/frontend/MainMenuManager.h"
#include "game/profile/MainMenuHost.h"
#include "tests/frontend/MenuFixture.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace dv::test {
namespace {

struct Texel {
    int r, g, b;
};

// The largest channel difference between TEXEL and the colour CODE ("#3FAE4F"), 0..255.
int Distance(const Texel& texel, const char* code) {
    const Color color = *ColorCode::Parse(code);
    auto step = [](int drawn, float wanted) {
        return std::abs(drawn - static_cast<int>(std::lround(wanted * 255.0f)));
    };
    return std::max({step(texel.r, color.r), step(texel.g, color.g), step(texel.b, color.b)});
}

int Brightness(const Texel& texel) {
    return texel.r + texel.g + texel.b;
}

class MenuPictureTest : public MenuFixture {
protected:
    MenuPictureTest() { EXPECT_TRUE(UiOverlay::Attach(*engine.GetSystem<RenderSystem>())); }
    void SetUp() override {
        if (GlContext::CreateOffscreen(16, 16) == nullptr) {
            GTEST_SKIP() << "no OpenGL ES context can be created (EGL surfaceless)";
        }
        ASSERT_TRUE(BootToMenu());
    }
    void TearDown() override {
        if (pixels != nullptr) stbi_image_free(pixels);
    }

    // Draws the next frame into NAME.png and keeps it.
    bool TakePicture(const std::string& name) {
        const auto file = folder / (name + ".png");
        if (!Screenshot::Capture(engine, file, 1, kScreenWidth, kScreenHeight)) return false;
        if (pixels != nullptr) stbi_image_free(pixels);
        int width = 0;
        int height = 0;
        int channels = 0;
        pixels = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
        return pixels != nullptr && width == kScreenWidth && height == kScreenHeight;
    }
    // The texel at the centre of the object at PATH, plus OFFSET in screen pixels.
    Texel CentreOf(std::string_view path, Vector2 offset = Vector2(0.0f)) {
        const GameObject* object = At(path);
        EXPECT_NE(object, nullptr) << path;
        if (object == nullptr) return {};
        const Vector2 point = object->GetComponent<RectTransform>()->ScreenRect().Center() + offset;
        const int x = static_cast<int>(point.x);
        const int y = static_cast<int>(point.y);
        const stbi_uc* texel = pixels + ((kScreenHeight - 1 - y) * kScreenWidth + x) * 4;
        return {texel[0], texel[1], texel[2]};
    }

    stbi_uc* pixels = nullptr;
};

constexpr const char* kGreen = "#3FAE4F";
constexpr const char* kRed = "#E0533A";
constexpr const char* kCard = "#2A2320";
constexpr const char* kGold = "#F2C230";

// How a picture's screen is reached from the main screen.
enum class Opening { None, Settings, Back, GoldShortage, CashShortage, GoldVideo, Play };

struct Picture {
    const char* name;
    Opening opening;
    // A button of the screen that must be drawn in its own colour, on top of everything.
    const char* button;
    const char* colour;
    Vector2 offset;   // from the button's centre, clear of its label
    bool coversPlay;  // a backdrop or another screen covers the main screen's play button
};

class MenuScreensPicture : public MenuPictureTest {
protected:
    void Open(Opening opening) {
        switch (opening) {
            case Opening::None:
                break;
            case Opening::Settings:
                Press("Canvas/TopBar/SettingsButton");
                break;
            case Opening::Back:
                PressBack();
                break;
            case Opening::GoldShortage:
                QX::MainMenuHost::Instance->OnGoldPopup();
                break;
            case Opening::CashShortage:
                Menu().OnCashPopup();
                break;
            case Opening::GoldVideo:
                Press("Canvas/MainScreen/GoldVideos/Gold50");
                Frames(3);
                break;
            case Opening::Play:
                Press("Canvas/MainScreen/PlayButton");
                Frames(60);
                break;
        }
    }
};

TEST_F(MenuScreensPicture, EachScreenIsDrawnOnTopWithItsButtonsInTheirColours) {
    const Picture pictures[] = {
        {"main", Opening::None, "Canvas/MainScreen/PlayButton", kGreen, {-130.0f, 25.0f}, false},
        {"settings",
         Opening::Settings,
         "Canvas/SettingsScreen/CloseButton",
         kGreen,
         {-100.0f, 0.0f},
         true},
        {"exit", Opening::Back, "Canvas/ExitPrompt/YesButton", kRed, {-60.0f, 25.0f}, true},
        {"gold-popup",
         Opening::GoldShortage,
         "Canvas/GoldPopup/StoreButton",
         kGreen,
         {-60.0f, 25.0f},
         true},
        {"cash-popup",
         Opening::CashShortage,
         "Canvas/CashPopup/StoreButton",
         kGreen,
         {-60.0f, 25.0f},
         true},
        {"dialog", Opening::GoldVideo, "Canvas/Dialog/Button", kGreen, {-80.0f, 25.0f}, true},
        {"loading", Opening::Play, "Canvas/LoadingScreen/Bar", kGold, {-150.0f, 0.0f}, true},
    };
    for (const Picture& picture : pictures) {
        SCOPED_TRACE(picture.name);
        ASSERT_TRUE(LoadContentScene("MainMenu"));
        Open(picture.opening);
        ASSERT_TRUE(TakePicture(picture.name));
        EXPECT_LE(Distance(CentreOf(picture.button, picture.offset), picture.colour), 6);
        const Texel play = CentreOf("Canvas/MainScreen/PlayButton", {-130.0f, 25.0f});
        if (picture.coversPlay) {
            EXPECT_GT(Distance(play, kGreen), 60) << "the play button shows through";
        } else {
            EXPECT_LE(Distance(play, kGreen), 6);
        }
    }
}

TEST_F(MenuPictureTest, APopUpDimsTheTopBarAndTheDialogDrawsOverEverything) {
    ASSERT_TRUE(TakePicture("before"));
    const Texel bar = CentreOf("Canvas/TopBar/SettingsButton");
    QX::MainMenuHost::Instance->OnGoldPopup();
    ASSERT_TRUE(TakePicture("popup"));
    EXPECT_LT(Brightness(CentreOf("Canvas/TopBar/SettingsButton")), Brightness(bar) / 2)
        << "the pop-up's backdrop covers the top bar";

    Press("Canvas/MainScreen/GoldVideos/Gold50");  // hidden under the pop-up: nothing happens
    Frames(3);
    EXPECT_FALSE(Shown("Canvas/Dialog"));
    ASSERT_TRUE(Press("Canvas/GoldPopup/CloseButton"));
    ASSERT_TRUE(Press("Canvas/MainScreen/GoldVideos/Gold50"));
    Frames(3);
    ASSERT_TRUE(Shown("Canvas/Dialog"));
    ASSERT_TRUE(TakePicture("dialog"));
    EXPECT_LE(Distance(CentreOf("Canvas/Dialog/Card", {0.0f, -60.0f}), kCard), 6);
}

}  // namespace
}  // namespace dv::test
