// The win panel of the repository's level scene: the level's cash reward, the reward dial and
// its advert, the decline, the level markers and when the rate-us prompt opens.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/storage/SavedData.h"
#include "engine/ui/Image.h"
#include "game/gameplay/GamePlayManager.h"
#include "game/gameplay/PlayerController.h"
#include "game/profile/Controller.h"
#include "game/profile/GlobalConstant.h"
#include "game/profile/debugTransform.h"
#include "tests/support/WonLevelFixture.h"

namespace dv::test {
namespace {

using QX::Controller;

class WinRewardTest : public WonLevelFixture {
protected:
    ~WinRewardTest() override { Time::SetTimeScale(1.0f); }

    static int Cash() { return Controller::Instance->Cash(); }
    // Runs SECONDS of frames in which no full-screen advert held the level: an advert pauses
    // the panels' delays while it plays.
    void SecondsOfLevel(float seconds) {
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int counted = 0; counted < frames;) {
            Frames(1);
            if (!AdvertShowing()) ++counted;
        }
    }
    // AMOUNT as the panel shows it: "1,200".
    static std::string Amount(int amount) {
        return Controller::GetArrangeAmount(std::to_string(amount));
    }
};

struct DialCase {
    float needleZ;
    std::optional<int> band;  // the multiplier under the needle; none in the outer band
    int paidTimesBase;        // the level's whole pay after the advert, in base rewards
};

TEST_F(WinRewardTest, TheNeedlesBandSetsTheOfferAndTheAdvertsPay) {
    // Level index 2 pays 200. The x4 band takes the base back before adding its multiple, so
    // it pays no more than x3 does.
    const DialCase cases[] = {
        {0.9f, 2, 3},
        {0.30001f, 2, 3},
        {0.29999f, 3, 4},
        {0.0f, 3, 4},
        {-0.19999f, 3, 4},
        {-0.20001f, 4, 4},
        {-0.49999f, 4, 4},
        {-0.50001f, 5, 6},
        {-0.69999f, 5, 6},
        {-0.70001f, std::nullopt, 1},
        {-0.95f, std::nullopt, 1},
    };
    for (const DialCase& c : cases) {
        SCOPED_TRACE("needle z " + std::to_string(c.needleZ));
        Controller::Instance->SetCash(1000);
        const std::int64_t mark = LastEventId();
        ASSERT_TRUE(LoadAndWin(2));
        EXPECT_EQ(Cash(), 1200) << "the base reward is paid as the panel opens";
        EXPECT_EQ(TextAt("WinPanel/BaseReward/Value"), "200");
        EXPECT_EQ(TextAt("WinPanel/CashBalance/Value"), "1,200");
        // The outer band leaves the offer as the last band under the swinging needle made it.
        const std::string swung = TextAt("WinPanel/WatchAdButton/Amount");
        HoldNeedle(c.needleZ);
        Frames(1);
        EXPECT_EQ(Needle().CurrentMultiplier(), c.band);
        EXPECT_EQ(TextAt("WinPanel/WatchAdButton/Amount"), c.band ? Amount(200 * *c.band) : swung);

        Press("WinPanel/WatchAdButton");
        ASSERT_TRUE(WatchAdvertToTheEnd());
        EXPECT_EQ(Cash(), 1000 + 200 * c.paidTimesBase);
        const std::string shown = Amount(200 * c.band.value_or(1));
        EXPECT_EQ(TextAt("WinPanel/Reward/Amount"), shown);
        EXPECT_EQ(TextAt("WinPanel/WatchAdButton/Amount"), shown);
        EXPECT_TRUE(Shown("WinPanel/CashEffect"));
        EXPECT_TRUE(Contains(SentNames("gameanalytics", mark), "ADS_REWARDED_2xRewardBtn"));
    }
}

TEST_F(WinRewardTest, OpeningReportsTheCompletedLevelAndTheScreen) {
    Controller::Instance->SetLevelMultiplier(20);
    const std::int64_t mark = LastEventId();
    ASSERT_TRUE(LoadAndWin(6));
    for (const char* service : {"analytics", "gameanalytics"}) {
        SCOPED_TRACE(service);
        const auto sent = SentNames(service, mark);
        EXPECT_TRUE(Contains(sent, "QX_LVL_Complete27"));
        EXPECT_TRUE(Contains(sent, "QX_SCREEN_WinPanel"));
    }
    EXPECT_EQ(TextAt("WinPanel/LevelText"), "LEVEL 27");
    EXPECT_EQ(TextAt("WinPanel/Reward/Amount"), "500");
}

struct ChoiceCase {
    const char* name;
    const char* button;
    double fill;      // of both advert networks; 0: nothing to show
    bool closeEarly;  // the video is closed before its reward
    bool reportsNoThanks;
};

TEST_F(WinRewardTest, EitherChoicePaysOnceAndGivesWayToTheProgression) {
    const ChoiceCase cases[] = {
        {"declined", "WinPanel/NoThanksButton", 1.0, false, true},
        {"advert not finished", "WinPanel/WatchAdButton", 1.0, true, false},
        {"no advert", "WinPanel/WatchAdButton", 0.0, false, false},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        UseAdverts(c.fill);
        Controller::Instance->SetCash(100);
        ASSERT_TRUE(LoadAndWin(0));
        // The decline shows after 3 s of real time, even with the game's time standing.
        Time::SetTimeScale(0.0f);
        Seconds(2.75f);
        EXPECT_FALSE(Shown("WinPanel/NoThanksButton"));
        Seconds(0.2f);
        EXPECT_TRUE(Shown("WinPanel/NoThanksButton"));
        const std::int64_t mark = LastEventId();
        const int shown = RewardedShown();

        Press(c.button);
        if (c.closeEarly) {
            EXPECT_TRUE(CloseAdvertEarly());
        }
        Press("WinPanel/WatchAdButton");
        Press("WinPanel/NoThanksButton");
        const bool videoPlayed = !c.reportsNoThanks && c.fill > 0.0;
        EXPECT_EQ(RewardedShown() - shown, videoPlayed ? 1 : 0) << "later taps are ignored";
        EXPECT_EQ(Cash(), 200) << "the base reward only";
        EXPECT_EQ(Contains(SentNames("gameanalytics", mark), "QX_BTN_NoThanksBtn"),
                  c.reportsNoThanks);
        EXPECT_EQ(Shown("WinPanel/LevelCompleteAd"), c.reportsNoThanks);
        // The switch is timed from the choice, in the level's time: a declined win's
        // level-complete interstitial, or the video closed early, holds it while it shows.
        SecondsOfLevel(1.6f);
        EXPECT_TRUE(Shown("WinPanel"));
        EXPECT_FALSE(Shown("ProgressionPanel"));
        EXPECT_FALSE(AdvertShowing());
        SecondsOfLevel(0.2f);
        EXPECT_FALSE(Shown("WinPanel"));
        EXPECT_TRUE(Shown("ProgressionPanel"));
        Time::SetTimeScale(1.0f);
    }
}

TEST_F(WinRewardTest, AnAdvertThatAnswersAfterTheSwitchStillPays) {
    Controller::Instance->SetCash(0);
    ASSERT_TRUE(LoadAndWin(0));
    HoldNeedle(0.0f);
    Press("WinPanel/WatchAdButton");
    // Closed before its reward: the advert layer answers nothing by itself here.
    ASSERT_TRUE(CloseAdvertEarly());
    Seconds(2.0f);
    ASSERT_FALSE(Shown("WinPanel"));
    EXPECT_EQ(Cash(), 100) << "nothing yet";
    // The facade's answer comes late, while the progression runs; a second answer pays nothing.
    Controller::Instance->ActionVideo(true);
    Controller::Instance->ActionVideo(true);
    EXPECT_EQ(Cash(), 100 + 300);
    EXPECT_EQ(TextAt("WinPanel/Reward/Amount"), "300");
}

TEST_F(WinRewardTest, RestartKeepsTheBaseRewardAndLeavesWithoutAdvancing) {
    AddContentSceneToBuild("MainMenu");
    Controller::Instance->SetCash(100);
    const std::int64_t mark = LastEventId();
    ASSERT_TRUE(LoadAndWin(3));
    Press("WinPanel/ReplayButton");
    EXPECT_TRUE(Contains(SentNames("gameanalytics", mark), "QX_BTN_NoThanksBtn"));
    EXPECT_TRUE(FramesUntilScene("MainMenu", 4.0f));
    EXPECT_EQ(Controller::Instance->Cash(), 350);
    EXPECT_EQ(Controller::Instance->CurrentLevel(), 3);
}

TEST_F(WinRewardTest, AWonLevelPaysAdvancesTheSavedLevelAndReturnsToTheMenu) {
    AddContentSceneToBuild("MainMenu");
    Controller::Instance->SetCash(100);
    ASSERT_TRUE(LoadAt(0));
    const auto players = Manager().Levels[0]->GetComponentsInChildren<QX::PlayerController>();
    ASSERT_EQ(players.size(), 1u);
    // The win animation's event, as the stop on the rail's last point raises it.
    players[0]->WinFunction();
    Seconds(0.6f);
    ASSERT_TRUE(Shown("WinPanel"));
    EXPECT_EQ(Cash(), 200);
    EXPECT_EQ(Controller::Instance->CurrentLevel(), 0) << "the win panel does not advance it";

    Seconds(3.0f);
    Press("WinPanel/NoThanksButton");
    SecondsOfLevel(1.9f);
    ASSERT_TRUE(Shown("ProgressionPanel"));
    EXPECT_EQ(Controller::Instance->CurrentLevel(), 1);
    Frames(90);
    EXPECT_EQ(TextAt("ProgressionPanel/Percentage/Value"), "20");
    Press("ProgressionPanel/ContinueButton");
    EXPECT_TRUE(FramesUntilScene("MainMenu", 4.0f));
    EXPECT_FALSE(QX::GamePlayManager::Instance);
    EXPECT_EQ(Cash(), 200);
    EXPECT_EQ(Controller::Instance->CurrentLevel(), 1);
}

struct MarkerCase {
    int levelIndex;
    int reviewAfterLevel;
    int isGameRated;
    bool prompt;
};

TEST_F(WinRewardTest, MarkersRevealUpToTheLevelWonThenTheRateUsPromptWhenDue) {
    const MarkerCase cases[] = {
        {0, 4, 0, false},
        {3, 4, 0, false},
        {4, 4, 0, true},
        {4, 4, 1, false},
        {8, 4, 0, true},
        {6, 3, 0, true},
        {9, 3, 0, true},
        {9, 4, 0, false},
        // A remote setting of 0 offers the prompt never, instead of dividing by zero.
        {4, 0, 0, false},
        {0, 0, 0, false},
    };
    for (const MarkerCase& c : cases) {
        SCOPED_TRACE("level index " + std::to_string(c.levelIndex) + ", every " +
                     std::to_string(c.reviewAfterLevel) + ", rated " +
                     std::to_string(c.isGameRated));
        QX::GlobalConstant::reviewAfterLevel = c.reviewAfterLevel;
        SavedData::SetInt("IsGameRated", c.isGameRated);
        ASSERT_TRUE(LoadAndWin(c.levelIndex));
        // One marker every 0.2 s of game time from the panel's first frame.
        const auto shownMarkers = [] {
            int shown = 0;
            for (int i = 1; i <= 10; ++i)
                shown += Shown("WinPanel/LevelMarkers/Markers/Marker" + std::to_string(i));
            return shown;
        };
        if (c.levelIndex > 0) {
            EXPECT_LT(shownMarkers(), c.levelIndex + 1);
        }
        EXPECT_FALSE(Shown("WinPanel/RateUsPopUp"));
        Seconds(0.2f * static_cast<float>(c.levelIndex + 1));
        EXPECT_EQ(shownMarkers(), c.levelIndex + 1);
        const auto* current =
            CanvasPart("WinPanel/LevelMarkers/Markers/Marker" + std::to_string(c.levelIndex + 1))
                ->GetComponent<Image>();
        EXPECT_EQ(current->sprite, "star");
        if (c.levelIndex > 0) {
            EXPECT_EQ(
                CanvasPart("WinPanel/LevelMarkers/Markers/Marker1")->GetComponent<Image>()->sprite,
                "circle");
        }
        EXPECT_EQ(Shown("WinPanel/RateUsPopUp"), c.prompt);
    }
}

}  // namespace
}  // namespace dv::test
