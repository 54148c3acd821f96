// The game's road between its scenes, as a player takes it: the boot scene hands over to the
// menu, the menu's play button starts the saved level, and every way out of the level goes
// back to the menu through the level's loading screen.
#include <gtest/gtest.h>

#include <string>

#include "game/frontend/MainMenuManager.h"
#include "game/gameplay/GamePlayManager.h"
#include "game/profile/Controller.h"
#include "tests/frontend/MenuFixture.h"

namespace dv::test {
namespace {

using QX::Controller;

class MenuFlowTest : public MenuFixture {};

TEST_F(MenuFlowTest, TheBootSceneHandsOverToTheMenuByItselfWithinASecond) {
    int frames = 0;
    ASSERT_TRUE(BootToMenu(&frames));
    EXPECT_LT(frames, 60);
    EXPECT_EQ(engine.Scenes().Active().BuildIndex(), 1);
    EXPECT_TRUE(Controller::Instance) << "the services stay";
    EXPECT_TRUE(Shown("Canvas/MainScreen"));
}

TEST_F(MenuFlowTest, ThePlayButtonStartsTheSavedLevelThroughTheLoadingScreen) {
    ASSERT_TRUE(BootToMenu());
    Controller::Instance->SetCurrentLevel(4);
    ASSERT_TRUE(Press("Canvas/MainScreen/PlayButton"));
    EXPECT_TRUE(Shown("Canvas/LoadingScreen"));
    EXPECT_FALSE(Shown("Canvas/TopBar"));
    Seconds(1.0f);
    EXPECT_EQ(engine.Scenes().Active().Name(), "MainMenu") << "the bar fills first";
    ASSERT_TRUE(FramesUntilScene("GamePlay", 3.0f));
    ASSERT_TRUE(QX::GamePlayManager::Instance);
    EXPECT_EQ(QX::GamePlayManager::Instance->currentLvl, 4);
    EXPECT_TRUE(Named("Level5")->ActiveSelf());
}

struct WayOut {
    const char* panel;   // shown as the level would show it
    const char* button;  // pressed on it
    int levelAfter;      // the saved index the menu's play button starts next
};

TEST_F(MenuFlowTest, EveryButtonOutOfTheLevelReturnsThroughItsLoadingScreenToTheMenu) {
    const WayOut ways[] = {
        {"Canvas/WinPanel", "Canvas/WinPanel/ReplayButton", 2},
        {"Canvas/ProgressionPanel", "Canvas/ProgressionPanel/ContinueButton", 3},
        {"Canvas/FailPanel", "Canvas/FailPanel/RestartButton", 2},
        {"Canvas/FailPanel", "Canvas/FailPanel/HomeButton", 2},
        {"Canvas/FailPanel", "Canvas/FailPanel/SkipButton", 3},
        {"Canvas/PausePanel", "Canvas/PausePanel/HomeButton", 2},
        {"Canvas/PausePanel", "Canvas/PausePanel/RestartButton", 2},
    };
    for (const WayOut& way : ways) {
        SCOPED_TRACE(way.button);
        ASSERT_TRUE(LoadAt(2));
        At(way.panel)->SetActive(true);
        ASSERT_TRUE(Press(way.button));
        // The skip's video, or restart's interstitial, plays first; the skip returns 0.1 s
        // after its video.
        if (FramesUntil([this] { return AdvertShowing(); }, 0.2f)) {
            ASSERT_TRUE(WatchAdvertToTheEnd());
        }
        Seconds(0.2f);
        EXPECT_TRUE(Shown("Canvas/Loading"));
        EXPECT_EQ(engine.Scenes().Active().Name(), "GamePlay");
        ASSERT_TRUE(FramesUntilScene("MainMenu", 3.0f));
        ASSERT_NE(QX::MainMenuManager::Current(), nullptr);
        EXPECT_TRUE(Shown("Canvas/MainScreen"));
        EXPECT_EQ(Controller::Instance->CurrentLevel(), way.levelAfter);
        EXPECT_TRUE(Shown("Canvas/MainScreen/Levels/Viewport/Content/Level" +
                          std::to_string(way.levelAfter + 1) + "/Current"));
    }
}

}  // namespace
}  // namespace dv::test
