/*
 * Follows a level from its wake through pause, loss, win and skip to the way back to the main
 * menu. Each test loads the flow level for a saved index and multiplier, calls the manager, the
 * panel manager, the spawner or a button, and then checks panels, texts, saved values and the
 * analytics events sent since a mark. Delays are checked from both sides, with one look shortly
 * before they end and one shortly after. Several tests stop game time, to prove that a panel's
 * delay runs on real time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSettings.h"
#include "engine/storage/SavedData.h"
#include "game/gameplay/ButtonManager.h"
#include "game/gameplay/PanelManager.h"
#include "game/gameplay/PlayerController.h"
#include "game/gameplay/Spawner.h"
#include "game/profile/Controller.h"
#include "game/profile/GlobalConstant.h"
#include "game/services/AdsManager.h"
#include "tests/gameplay/FlowLevel.h"
#include "tests/support/RecordedBrowser.h"
#include "tests/support/ScopedSettings.h"

namespace dv::test {
namespace {

using QX::Controller;
using QX::GameState;

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Compares channel by channel with a small tolerance, since colours that went through floating
// point need not match bit for bit.
bool SameColor(const Color& a, const Color& b) {
    return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f &&
           std::abs(a.b - b.b) < 1e-4f && std::abs(a.a - b.a) < 1e-4f;
}

class LevelFlowTest : public FlowLevel {
protected:
    // The time scale and the active render settings are global. Restoring them here also covers a
    // test that left early on a failed ASSERT while time stood still.
    ~LevelFlowTest() override {
        Time::SetTimeScale(1.0f);
        RenderSettings::ResetActive();
    }

    std::string ActiveScene() { return engine.Scenes().Active().Name(); }
};

// The number shown is index + multiplier + 1: index 8 with multiplier 10 reads 19, and index 9
// with multiplier 20 reads 30.
struct WakeCase {
    int currentLevel;
    int multiplier;
    int shown;
    bool firstSky;  // sky1 with the blue fog, else sky2 with the pale fog
};

TEST_F(LevelFlowTest, WakeSwitchesOnTheSavedLevelWithItsNumberSkyAndFog) {
    // The rows sit at the edges of the sky's choice: index 4 still has the first sky, 5 and 8 have
    // the second, and 9 has the first again.
    const WakeCase cases[] = {
        {0, 0, 1, true}, {4, 0, 5, true}, {5, 0, 6, false}, {8, 10, 19, false}, {9, 20, 30, true},
    };
    const Color blueFog{0.0f, 0.57f, 1.0f, 1.0f};
    const Color paleFog{0.64f, 0.81f, 0.81f, 1.0f};
    for (const WakeCase& c : cases) {
        SCOPED_TRACE("CurrentLevel " + std::to_string(c.currentLevel) + ", multiplier " +
                     std::to_string(c.multiplier));
        // Taken before the load, because the start event is sent while the level wakes; a later
        // mark would miss it.
        const std::int64_t mark = LastEventId();
        ASSERT_TRUE(LoadFlowLevel(c.currentLevel, c.multiplier));
        const std::string number = std::to_string(c.shown);
        EXPECT_EQ(Manager().currentGameState, GameState::Playing);
        EXPECT_EQ(Manager().currentLvl, c.currentLevel);
        EXPECT_EQ(Manager().LvlNo, c.shown);
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(IsActive("Level" + std::to_string(i)), i == c.currentLevel) << i;
        }
        EXPECT_EQ(TextOf("InGameLevel"), "LEVEL " + number);
        EXPECT_EQ(TextOf("WinLevel"), "LEVEL " + number);
        EXPECT_EQ(TextOf("FailLevel"), "LEVEL " + number + " Failed");
        const RenderSettings& look = RenderSettings::Active();
        EXPECT_TRUE(look.fog);
        EXPECT_TRUE(SameColor(look.fogColor, c.firstSky ? blueFog : paleFog));
        // Compared with the skies the manager loaded, so the test does not repeat the scene's
        // colour values.
        EXPECT_TRUE(
            SameColor(look.skybox.top, c.firstSky ? Manager().sky1.top : Manager().sky2.top));
        EXPECT_TRUE(Contains(SentNames("gameanalytics", mark), "QX_LVL_Start" + number));
    }
}

// With 4 level objects and index 6 the wake finds no object to switch on, while LevelsOn takes 6 %
// 4 = 2. An index within the list gives the same object both ways.
struct LevelObjectsCase {
    int levelObjects;
    int currentLevel;
    int onAtWake;  // -1: none
    int onByLevelsOn;
};

TEST_F(LevelFlowTest, LevelsOnWrapsTheIndexWhereTheWakeDoesNot) {
    const LevelObjectsCase cases[] = {{10, 3, 3, 3}, {4, 6, -1, 2}, {4, 1, 1, 1}};
    for (const LevelObjectsCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.levelObjects) + " level objects, CurrentLevel " +
                     std::to_string(c.currentLevel));
        // The empty braces stand for no extra objects; they are there to reach the last parameter.
        ASSERT_TRUE(LoadFlowLevel(c.currentLevel, 0, {}, c.levelObjects));
        for (int i = 0; i < c.levelObjects; ++i) {
            EXPECT_EQ(IsActive("Level" + std::to_string(i)), i == c.onAtWake) << i;
        }
        Manager().LevelsOn();
        for (int i = 0; i < c.levelObjects; ++i) {
            EXPECT_EQ(IsActive("Level" + std::to_string(i)), i == c.onByLevelsOn) << i;
        }
    }
}

// Accuracy is the whole percentage with its fraction dropped: 3 hits of 7 shots is 42.86, shown as
// "42". No shots at all must read "0" and not divide by zero.
struct LossCase {
    bool isKilledRefugee;
    int shots, hits, heads;
    const char* accuracy;
    const char* report;
};

TEST_F(LevelFlowTest, LossShowsTheFailPanelOneAndAHalfRealSecondsLater) {
    const LossCase cases[] = {
        {false, 0, 0, 0, "0", "QX_Other_Lvl_3_Fail_Death"},
        {true, 7, 3, 1, "42", "QX_Other_Lvl_3_Fail_Refugee"},
    };
    for (const LossCase& c : cases) {
        SCOPED_TRACE(c.report);
        ASSERT_TRUE(LoadFlowLevel(3, 0));
        QX::GamePlayManager& level = Manager();
        // The counters are set by hand, since this level has no weapons to fire.
        level.NumberOfShotsFired = c.shots;
        level.NumberOfShotsHit = c.hits;
        level.NumberOfHeadShotsHit = c.heads;
        auto* levelSound = On<AudioSource>("Level3");
        ASSERT_NE(levelSound, nullptr);
        const std::int64_t mark = LastEventId();
        // The player's death slows the world down; the panel must come all the same.
        Time::SetTimeScale(0.0f);
        QX::PanelManager::instance->LoseFunctions(c.isKilledRefugee);

        EXPECT_TRUE(level.isDead);
        EXPECT_EQ(level.currentGameState, GameState::GameEnd);
        EXPECT_FALSE(IsActive("HUD"));
        // The captions are set on the still hidden panel.
        EXPECT_EQ(Named("ByDeath")->ActiveSelf(), !c.isKilledRefugee);
        // ActiveSelf is needed here: IsActive would report false for both captions until the panel
        // itself is up.
        EXPECT_EQ(Named("ByFriendlyFire")->ActiveSelf(), c.isKilledRefugee);
        EXPECT_EQ(TextOf("FailAccuracy"), c.accuracy);
        EXPECT_EQ(TextOf("FailHeadshot"), std::to_string(c.heads));
        // The kills label shows the number of hits, so the second row reads "3" although one of
        // those hits was to the head.
        EXPECT_EQ(TextOf("FailKills"), std::to_string(c.hits));
        EXPECT_FALSE(levelSound->IsEnabled());
        const auto sent = SentNames("gameanalytics", mark);
        // The two events number the level differently: this one uses the number shown, 3 + 1 = 4,
        // while the report carries the saved index 3.
        EXPECT_TRUE(Contains(sent, "QX_LVL_Fail4"));
        EXPECT_TRUE(Contains(sent, c.report));

        // 1.4 s is just short of the delay and 1.55 s just past it. The waits pass in real time
        // although the time scale is 0.
        Seconds(1.4f);
        EXPECT_FALSE(IsActive("FailPanel"));
        Seconds(0.15f);
        EXPECT_TRUE(IsActive("FailPanel"));
        // The next row loads a new level in the same test, so game time must run again before it;
        // the destructor would come too late.
        Time::SetTimeScale(1.0f);
    }
}

TEST_F(LevelFlowTest, ThirdHitOfThePlayerLosesTheLevel) {
    ASSERT_TRUE(LoadFlowLevel(0, 0, PlayerObjects()));
    auto& player = *On<QX::PlayerController>("Player");
    player.TakeDamage();
    player.TakeDamage();
    // Gives a loss time to come through, so that two hits are shown to leave the level running and
    // not merely to be slow in ending it.
    Seconds(1.0f);
    EXPECT_FALSE(Manager().isDead);
    EXPECT_EQ(Manager().currentGameState, GameState::Playing);

    player.TakeDamage();
    // The loss may take some frames to arrive after the third hit. The limit of 60 keeps the loop
    // from running for ever if it does not come.
    int frames = 0;
    while (!Manager().isDead && frames++ < 60) Frames(1);
    ASSERT_TRUE(Manager().isDead);
    EXPECT_EQ(Manager().currentGameState, GameState::GameEnd);
    EXPECT_TRUE(Named("ByDeath")->ActiveSelf());
    // From here the panel's delay is real time: standing game time does not hold it back.
    Time::SetTimeScale(0.0f);
    // Counted from the frame in which the loss was seen, not from the hit.
    Seconds(1.4f);
    EXPECT_FALSE(IsActive("FailPanel"));
    Seconds(0.15f);
    EXPECT_TRUE(IsActive("FailPanel"));
}

TEST_F(LevelFlowTest, WinPanelRisesHalfARealSecondAfterCompletionOnlyOnce) {
    ASSERT_TRUE(LoadFlowLevel(2, 0));
    QX::GamePlayManager& level = Manager();
    // 5 hits of 6 shots is 83.3 %, shown as "83".
    level.NumberOfShotsFired = 6;
    level.NumberOfShotsHit = 5;
    level.NumberOfHeadShotsHit = 2;
    Time::SetTimeScale(0.0f);
    // Completion takes both calls, first to the panel manager and then to the spawner. The frame
    // after them lets the state and texts settle before they are read.
    QX::PanelManager::instance->WinFunctions();
    QX::Spawner::Instance->LevelCompleteOnClick();
    Frames(1);

    EXPECT_EQ(level.currentGameState, GameState::GameEnd);
    EXPECT_FALSE(IsActive("HUD"));
    EXPECT_EQ(TextOf("WinAccuracy"), "83");
    EXPECT_EQ(TextOf("WinHeadshot"), "2");
    EXPECT_EQ(TextOf("WinKills"), "5");
    // The delay of 0.5 s lies between this look at 0.4 s and the next at 0.55 s.
    Seconds(0.4f);
    EXPECT_FALSE(IsActive("WinPanel"));
    Seconds(0.15f);
    ASSERT_TRUE(IsActive("WinPanel"));

    // A second completion raises nothing: the panel, once closed, stays closed.
    Named("WinPanel")->SetActive(false);
    QX::Spawner::Instance->LevelCompleteOnClick();
    // Twice the delay of the first completion, enough for a second panel to have risen.
    Seconds(1.0f);
    EXPECT_FALSE(IsActive("WinPanel"));
}

TEST_F(LevelFlowTest, PauseAndResumeButtonsSwitchTheStateNotTheTimeScale) {
    ASSERT_TRUE(LoadFlowLevel(0, 0));
    // Taken after the load to keep the level's start event out, because the list below is compared
    // whole, order included.
    const std::int64_t mark = LastEventId();
    // The tap goes through the screen position, so it also tests the button's placement and its
    // link to the manager's method.
    TapAt(kPausePixel);
    EXPECT_EQ(Manager().currentGameState, GameState::Pause);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    // The pause asks for its interstitial first; it plays over the pause panel.
    const std::vector<std::string> sent = {"ADS_INTER_Pause", "QX_BTN_PauseBtn"};
    EXPECT_EQ(SentNames("gameanalytics", mark), sent);
    // The advert is played to its end before the resume button is tapped, as it lies over the
    // panel.
    ASSERT_TRUE(WatchAdvertToTheEnd());
    EXPECT_TRUE(mediation->IsBannerVisible(QX::AdsManager::Insatance->simpleBannerAdUnitId))
        << "the pause shows the banner";
    TapAt(kResumePixel);
    EXPECT_EQ(Manager().currentGameState, GameState::Playing);
}

TEST_F(LevelFlowTest, ResultButtonsLeaveThroughTheLoadingScreenForTheMainMenu) {
    // Restart's interstitial is due from this level on; it must not hold the way back.
    QX::GlobalConstant::interAdAfterLevel = 5;
    for (const char* button : {"OnHomeBtnClick", "OnNextBtnClick", "OnRestartBtnClick"}) {
        SCOPED_TRACE(button);
        AddContentSceneToBuild("MainMenu");
        ASSERT_TRUE(LoadFlowLevel(2, 0));
        // The handlers are called by name, the way a button's onClick names its method; the test
        // canvas has no buttons for these three.
        ASSERT_TRUE(Manager().CallMethod(button));
        EXPECT_TRUE(IsActive("Loading"));
        // The loading screen must take longer than 1 s and be done within 3 s.
        Seconds(1.0f);
        EXPECT_EQ(ActiveScene(), "GamePlay") << "the bar fills first";
        Seconds(2.0f);
        EXPECT_EQ(ActiveScene(), "MainMenu");
    }
}

// The last level of a block wraps: index 9 with multiplier 20 becomes index 0 with multiplier 30,
// so the number shown goes from 30 to 31. Elsewhere only the index grows, as from 3 to 4. The
// placement carries index + multiplier, here 29, not the number shown.
struct SkipCase {
    int currentLevel, multiplier;
    bool watched;  // to its end, else closed before the reward
    const char* placement;
    int levelAfter, multiplierAfter;
    bool leaves;
};

TEST_F(LevelFlowTest, SkipForARewardedVideoAdvancesTheSavedLevelOnce) {
    const SkipCase cases[] = {
        {9, 20, true, "ClickOnSkipLevel_29", 0, 30, true},
        {3, 0, true, "ClickOnSkipLevel_3", 4, 0, true},
        {3, 0, false, "ClickOnSkipLevel_3", 3, 0, false},
    };
    for (const SkipCase& c : cases) {
        SCOPED_TRACE(std::string(c.placement) + (c.watched ? " watched" : " closed early"));
        AddContentSceneToBuild("MainMenu");
        ASSERT_TRUE(LoadFlowLevel(c.currentLevel, c.multiplier));
        const std::int64_t mark = LastEventId();
        // The count runs on from one row to the next, so the check below uses the difference.
        const int shownBefore = RewardedShown();
        Manager().ClickOnSkipLevel();
        ASSERT_TRUE(c.watched ? WatchAdvertToTheEnd() : CloseAdvertEarly());
        EXPECT_TRUE(
            Contains(SentNames("gameanalytics", mark), std::string("ADS_REWARDED_") + c.placement));
        EXPECT_EQ(Controller::Instance->CurrentLevel(), c.levelAfter);
        EXPECT_EQ(Controller::Instance->LevelMultiplier(), c.multiplierAfter);
        // Hasdone is set once the reward is granted, and stays clear when the video is closed
        // early.
        EXPECT_EQ(Manager().Hasdone, c.leaves);

        EXPECT_FALSE(IsActive("Loading")) << "the way back waits 0.1 s";

        // Granted: a second press asks for nothing. Refused: the button stays usable.
        Manager().ClickOnSkipLevel();
        // Gives a second video the time to appear before its absence is taken as proof.
        Frames(2);
        EXPECT_EQ(AdvertShowing(), !c.leaves);
        // After a refusal the second press has opened another video. It is closed early again, so
        // the saved level must still be unchanged below.
        if (AdvertShowing()) {
            EXPECT_TRUE(CloseAdvertEarly());
        }
        // A granted skip has shown one video in all; a refused one has shown two, one per press.
        EXPECT_EQ(RewardedShown() - shownBefore, c.leaves ? 1 : 2);
        EXPECT_EQ(Controller::Instance->CurrentLevel(), c.levelAfter);
        EXPECT_EQ(ActiveScene(), "GamePlay");
        // Together with the two frames above this passes the 0.1 s wait, so the loading screen is
        // up if the skip was granted.
        Seconds(0.15f);
        EXPECT_EQ(IsActive("Loading"), c.leaves);
        Seconds(3.0f);
        EXPECT_EQ(ActiveScene(), c.leaves ? "MainMenu" : "GamePlay");
    }
}

TEST_F(LevelFlowTest, NoInternetPanelOpensOfflineAndOnlyOkClosesItOnline) {
    // Set before the load, so that the level starts without a connection.
    UseReachability("offline");
    ASSERT_TRUE(LoadFlowLevel(0, 0));
    Frames(1);
    ASSERT_TRUE(IsActive("NoInternet"));
    // Pressing OK while still offline must leave the panel open.
    Manager().OnOkInternetConnectionPanel();
    EXPECT_TRUE(IsActive("NoInternet"));

    UseReachability("online");
    Seconds(2.0f);
    EXPECT_TRUE(IsActive("NoInternet")) << "the network's return does not close it";
    Manager().OnOkInternetConnectionPanel();
    EXPECT_FALSE(IsActive("NoInternet"));
    // Waits again to show that the panel does not come back once the connection is there.
    Seconds(2.0f);
    EXPECT_FALSE(IsActive("NoInternet"));
}

TEST_F(LevelFlowTest, OlderLevelButtonsShowTheNextNumbersAndLoadByBuildIndex) {
    using nlohmann::json;
    const json label = {{"type", "Text"}};
    // The labels are children of "OldButtons", and levelText refers to them by path in the order
    // in which the numbers are given out.
    const json buttons = json::array({json::object(
        {{"name", "OldButtons"},
         {"components",
          json::array({json::object(
              {{"type", "ButtonManager"},
               {"levelText", json::array({json::object({{"ref", "OldButtons/First"}}),
                                          json::object({{"ref", "OldButtons/Second"}})})}})})},
         {"children",
          json::array(
              {json::object({{"name", "First"}, {"components", json::array({label})}}),
               json::object({{"name", "Second"}, {"components", json::array({label})}})})}})});
    // Index 0 with multiplier 0: the labels read 1 and 2, and the next level is build index 1.
    ASSERT_TRUE(LoadFlowLevel(0, 0, buttons));
    AddContentSceneToBuild("MainMenu");
    // NextLevel loads by build index, so the main menu has to stand at index 1 for the rest of the
    // test to mean anything.
    ASSERT_EQ(engine.Scenes().IndexOf("MainMenu"), 1);
    EXPECT_EQ(TextOf("First"), "1");
    EXPECT_EQ(TextOf("Second"), "2");
    auto* old = On<QX::ButtonManager>("OldButtons");
    ASSERT_NE(old, nullptr);
    old->NextLevel();
    // The default of -1 tells a value that was never saved from a real one. "levelno" holds the
    // build index and "levelshowno" the number for display, one higher.
    EXPECT_EQ(SavedData::GetInt("levelno", -1), 1);
    EXPECT_EQ(SavedData::GetInt("levelshowno", -1), 2);
    // The scene changes over the next frame, not within the call.
    Frames(1);
    EXPECT_EQ(ActiveScene(), "MainMenu");
}

TEST_F(LevelFlowTest, TheOlderPrivacyButtonOpensThePrivacyPageWhenItIsSet) {
    using nlohmann::json;
    const json buttons = json::array(
        {json::object({{"name", "OldButtons"},
                       {"components", json::array({json::object({{"type", "ButtonManager"}})})}})});
    ASSERT_TRUE(LoadFlowLevel(0, 0, buttons));
    auto* old = On<QX::ButtonManager>("OldButtons");
    ASSERT_NE(old, nullptr);
    // Created before the first press, so that it records whatever address the button opens.
    RecordedBrowser browser;
    old->PrivacyPolicy();
    EXPECT_TRUE(browser.opened.empty()) << "privacy.url is not set";
    // The setting arrives after the level was loaded and the same button object is pressed again,
    // so the address must be read at the press and not kept from the wake.
    const ScopedSettings settings{json{{"privacy", {{"url", "https://privacy.example.test/p"}}}}};
    old->PrivacyPolicy();
    // Comparing the whole list also proves that the page was opened exactly once.
    EXPECT_EQ(browser.opened, std::vector<std::string>{"https://privacy.example.test/p"});
}

}  // namespace
}  // namespace dv::test
