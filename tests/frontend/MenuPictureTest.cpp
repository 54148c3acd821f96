// Pictures of the menu's screens as a 540 × 960 phone shows them: the repository's content on
// the real engine loop, each screen opened through its buttons and drawn offscreen through the
// game's screenshot path.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/ColorCode.h"
#include "game/frontend/MainMenuManager.h"
#include "game/profile/MainMenuHost.h"
#include "tests/frontend/MenuPicture.h"

namespace dv::test {
namespace {

// The largest channel difference between TEXEL and the colour CODE ("#3FAE4F"), 0..255.
int Distance(const Texel& texel, const char* code) {
    return ::dv::test::Distance(texel, *ColorCode::Parse(code));
}

int Brightness(const Texel& texel) {
    return texel.r + texel.g + texel.b;
}

using MenuPictureTest = MenuPicture;

constexpr const char* kGreen = "#3FAE4F";
constexpr const char* kRed = "#E0533A";
constexpr const char* kCard = "#2A2320";
constexpr const char* kGold = "#F2C230";

// How a picture's screen is reached from the main screen.
enum class Opening {
    None,
    Settings,
    Store,
    Armoury,
    ArmourySpecial,
    Back,
    GoldShortage,
    CashShortage,
    GoldVideo,
    Play
};

struct Picture {
    const char* name;
    Opening opening;
    // A button of the screen that must be drawn in its own colour, on top of everything.
    const char* button;
    const char* colour;
    Vector2 offset;   // from the button's centre, clear of its label
    bool coversPlay;  // a backdrop or another screen covers the main screen's play button
    bool barOnTop;    // the top bar is drawn over the screen, undimmed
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
            case Opening::Store:
                Press("Canvas/MainScreen/StoreButton");
                Frames(2);
                break;
            case Opening::Armoury:
                Press("Canvas/MainScreen/ArmouryButton");
                Frames(2);
                break;
            case Opening::ArmourySpecial:
                Press("Canvas/MainScreen/ArmouryButton");
                Press("Canvas/ArmouryScreen/Tabs/SpecialTab");
                Frames(2);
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
                EXPECT_TRUE(WatchAdvertToTheEnd());
                break;
            case Opening::Play:
                Press("Canvas/MainScreen/PlayButton");
                // A second of the bar, not of the interstitial that plays over it on the way.
                for (int shown = 0; shown < 60;) {
                    Frames(1);
                    if (!AdvertShowing()) ++shown;
                }
                break;
        }
    }
};

TEST_F(MenuScreensPicture, EachScreenIsDrawnOnTopWithItsButtonsInTheirColours) {
    const Picture pictures[] = {
        {"main",
         Opening::None,
         "Canvas/MainScreen/PlayButton",
         kGreen,
         {-130.0f, 25.0f},
         false,
         true},
        {"settings",
         Opening::Settings,
         "Canvas/SettingsScreen/CloseButton",
         kGreen,
         {-100.0f, 0.0f},
         true,
         true},
        {"store",
         Opening::Store,
         "Canvas/StoreScreen/Offers/FreeGift/Claim",
         kGreen,
         {-95.0f, 0.0f},
         true,
         true},
        {"armoury",
         Opening::Armoury,
         "Canvas/ArmouryScreen/RandomUnlock",
         kGreen,
         {-160.0f, 0.0f},
         true,
         true},
        {"armoury-special",
         Opening::ArmourySpecial,
         "Canvas/ArmouryScreen/Tabs/SpecialTab/Selected",
         kGreen,
         {-90.0f, 0.0f},
         true,
         true},
        {"exit", Opening::Back, "Canvas/ExitPrompt/YesButton", kRed, {-60.0f, 25.0f}, true, false},
        {"gold-popup",
         Opening::GoldShortage,
         "Canvas/GoldPopup/StoreButton",
         kGreen,
         {-60.0f, 25.0f},
         true,
         false},
        {"cash-popup",
         Opening::CashShortage,
         "Canvas/CashPopup/StoreButton",
         kGreen,
         {-60.0f, 25.0f},
         true,
         false},
        {"dialog",
         Opening::GoldVideo,
         "Canvas/Dialog/Button",
         kGreen,
         {-80.0f, 25.0f},
         true,
         false},
        {"loading", Opening::Play, "Canvas/LoadingScreen/Bar", kGold, {-150.0f, 0.0f}, true, false},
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
        if (picture.barOnTop) {
            // The top bar's right-hand button, beside its label: back on a screen that has it.
            const bool back = Shown("Canvas/TopBar/BackButton");
            const Texel corner = CentreOf(
                back ? "Canvas/TopBar/BackButton" : "Canvas/TopBar/SettingsButton", {-50.0f, 0.0f});
            EXPECT_LE(Distance(corner, back ? kRed : "#5A4E46"), 6) << "the top bar is on top";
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
    ASSERT_TRUE(WatchAdvertToTheEnd());
    ASSERT_TRUE(Shown("Canvas/Dialog"));
    ASSERT_TRUE(TakePicture("dialog"));
    EXPECT_LE(Distance(CentreOf("Canvas/Dialog/Card", {0.0f, -60.0f}), kCard), 6);
}

}  // namespace
}  // namespace dv::test
