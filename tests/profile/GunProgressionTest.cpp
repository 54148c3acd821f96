// The gun progression panel of the repository's level scene: the level advance, the bar's
// count-up toward the next special gun, its unlock, the claim by advert and the way out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/storage/SavedData.h"
#include "engine/ui/Image.h"
#include "game/profile/Controller.h"
#include "tests/support/WonLevelFixture.h"

namespace dv::test {
namespace {

using QX::Controller;

// The saved progression before and after one panel.
struct Saved {
    // currentLevel is the index within a pass of ten levels, and multiplier holds the levels of
    // the finished passes, growing by 10 at each wrap. progression rises by one per unlock, and
    // previousUnlock is the number of levels won at the last one.
    int currentLevel, multiplier, progression, previousUnlock;
};

class GunProgressionTest : public WonLevelFixture {
protected:
    // The buttons leave for the main menu, so that scene must be in the build before one is
    // pressed.
    GunProgressionTest() { AddContentSceneToBuild("MainMenu"); }

    // Saves BEFORE, loads its level and opens the progression panel as the win panel does.
    bool OpenProgression(const Saved& before) {
        // The saved values must be in place before the level loads, since the panel works from
        // them when it opens.
        Controller::Instance->SetLevelMultiplier(before.multiplier);
        Controller::Instance->SetProgression(before.progression);
        SavedData::SetInt("PreviousProgressionUnlockedLevel", before.previousUnlock);
        if (!LoadAt(before.currentLevel)) return false;
        // Switching the panels by hand skips the win panel's reward and its delays, so the tests
        // depend on the progression alone.
        CanvasPart("WinPanel")->SetActive(false);
        CanvasPart("ProgressionPanel")->SetActive(true);
        // One frame lets the panel run its first update, in which it shows the start value and
        // begins to count.
        Frames(1);
        return Shown("ProgressionPanel");
    }
    static Saved Now() {
        const Controller& profile = *Controller::Instance;
        return {profile.CurrentLevel(), profile.LevelMultiplier(), profile.Progression(),
                SavedData::GetInt("PreviousProgressionUnlockedLevel", 0)};
    }
    static float Fill(std::string_view path) {
        return CanvasPart(path)->GetComponent<Image>()->FillAmount();
    }
    // A span of 20 points counts up in 84 frames.
    void CountUp() { Frames(90); }
    std::string ActiveScene() { return engine.Scenes().Active().Name(); }
};

// Compares field by field, so a failure names the value that differs.
void ExpectSaved(const Saved& actual, const Saved& expected) {
    EXPECT_EQ(actual.currentLevel, expected.currentLevel);
    EXPECT_EQ(actual.multiplier, expected.multiplier);
    EXPECT_EQ(actual.progression, expected.progression);
    EXPECT_EQ(actual.previousUnlock, expected.previousUnlock);
}

struct CountCase {
    const char* name;
    Saved before;
    Saved after;
    const char* start;
    const char* end;
    bool unlocked;
    const char* gun;  // the picture of the step being earned
};

TEST_F(GunProgressionTest, EachWinAdvancesTheLevelAndCountsAFifthOfTheBarUp) {
    // The percentage is 20 for each level won since the last unlock. In the second bar level 7 is
    // won after an unlock at 5, so it counts from 20 to 40. After skipped levels 8 wins with no
    // unlock give 160, and the text goes past 100.
    const CountCase cases[] = {
        {"first win", {0, 0, 1, 0}, {1, 0, 1, 0}, "0", "20", false, "rifle"},
        {"fourth win", {3, 0, 1, 0}, {4, 0, 1, 0}, "60", "80", false, "rifle"},
        {"fifth win unlocks", {4, 0, 1, 0}, {5, 0, 2, 5}, "80", "100", true, "rifle"},
        {"second bar", {6, 0, 2, 5}, {7, 0, 2, 5}, "20", "40", false, "rifle"},
        {"tenth win wraps", {9, 0, 2, 5}, {0, 10, 3, 10}, "80", "100", true, "rifle"},
        {"later pass", {9, 20, 4, 25}, {0, 30, 5, 30}, "80", "100", true, "launcher"},
        {"after skipped levels", {7, 0, 1, 0}, {8, 0, 2, 8}, "140", "160", true, "rifle"},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::int64_t mark = LastEventId();
        ASSERT_TRUE(OpenProgression(c.before));
        // The number of the level just won, counted from 1 across passes: index 9 with multiplier
        // 20 is level 30.
        const int won = c.before.currentLevel + c.before.multiplier + 1;
        EXPECT_TRUE(Contains(SentNames("gameanalytics", mark),
                             "QX_SCREEN_ProgressionScreen_LvL" + std::to_string(won)));
        // The level and its multiplier advance as the panel opens, before the count-up. The
        // progression and the unlock are compared after it, in ExpectSaved.
        EXPECT_EQ(Controller::Instance->CurrentLevel(), c.after.currentLevel);
        EXPECT_EQ(Controller::Instance->LevelMultiplier(), c.after.multiplier);
        EXPECT_EQ(CanvasPart("ProgressionPanel/Gun/Front")->GetComponent<Image>()->sprite, c.gun);
        EXPECT_EQ(CanvasPart("ProgressionPanel/Gun/Back")->GetComponent<Image>()->sprite, c.gun);
        // Frame one showed the start and took the first step.
        EXPECT_EQ(std::stoi(TextAt("ProgressionPanel/Percentage/Value")), std::stoi(c.start));
        CountUp();
        ExpectSaved(Now(), c.after);
        EXPECT_EQ(TextAt("ProgressionPanel/Percentage/Value"), c.end);
        // The bar cannot show more than full, so 160 becomes 1.0 while 40 stays 0.4.
        const float full = std::min(std::stof(c.end) / 100.0f, 1.0f);
        EXPECT_NEAR(Fill("ProgressionPanel/Bar/Fill"), full, 0.01f);
        EXPECT_NEAR(Fill("ProgressionPanel/Gun/Front"), full, 0.01f);
        EXPECT_EQ(Shown("ProgressionPanel/Flare"), c.unlocked);
        // A full bar takes the plain continue button away and leaves claiming or declining.
        EXPECT_EQ(Shown("ProgressionPanel/ContinueButton"), !c.unlocked);
    }
}

struct Checkpoint {
    // Counted from the end of the count-up and not from the previous checkpoint, so the values
    // must rise within a case.
    float seconds;  // after the count-up
    bool claim;
    bool decline;
};

struct TimelineCase {
    Saved before;
    std::vector<Checkpoint> checkpoints;
};

TEST_F(GunProgressionTest, TheClaimAndDeclineButtonsComeInTurn) {
    const TimelineCase cases[] = {
        // Not unlocked: claim 1.5 s after the count-up, decline 1 s later.
        {{2, 0, 1, 0},
         {{0.05f, false, false},
          {1.4f, false, false},
          {1.6f, true, false},
          {2.4f, true, false},
          {2.6f, true, true}}},
        // Unlocked: claim at once, decline 3 s later.
        {{4, 0, 1, 0}, {{0.05f, true, false}, {2.9f, true, false}, {3.1f, true, true}}},
    };
    for (const TimelineCase& c : cases) {
        SCOPED_TRACE("level index " + std::to_string(c.before.currentLevel));
        ASSERT_TRUE(OpenProgression(c.before));
        // The exact length of the count-up. The 90 frames of CountUp would run a tenth of a second
        // over, too much for checkpoints set 0.1 s from a change.
        Frames(84);
        float at = 0.0f;
        for (const Checkpoint& point : c.checkpoints) {
            SCOPED_TRACE(point.seconds);
            // Runs the difference to the last checkpoint: from 0.05 to 1.4 it is 1.35 s.
            Seconds(point.seconds - at);
            at = point.seconds;
            EXPECT_EQ(Shown("ProgressionPanel/ClaimButton"), point.claim);
            EXPECT_EQ(Shown("ProgressionPanel/NoThanksButton"), point.decline);
        }
    }
}

struct LeaveCase {
    const char* name;
    Saved before;
    const char* button;
    bool closeEarly;  // the claim's video is closed before its reward
    Saved after;
    int specialWeapon;  // saved before: 0
    const char* interstitialPlacement;
};

TEST_F(GunProgressionTest, EveryButtonLeavesAtOnceAndAClaimGrantsTheGunLater) {
    // A claim grants the gun of the step being earned, 1 or 2, and nothing for step 4. Claiming
    // early at 40 % also ends the bar: the progression goes to 2 and the next bar counts from
    // level 2. If the video is not watched, just the level advances.
    const LeaveCase cases[] = {
        {"claim on a full bar", {4, 0, 1, 0}, "ClaimButton", false, {5, 0, 2, 5}, 1, ""},
        {"claim the second gun", {9, 0, 2, 5}, "ClaimButton", false, {0, 10, 3, 10}, 2, ""},
        {"claims past the second gun give none",
         {9, 20, 4, 25},
         "ClaimButton",
         false,
         {0, 30, 5, 30},
         0,
         ""},
        {"early claim at 40 %", {1, 0, 1, 0}, "ClaimButton", false, {2, 0, 2, 2}, 1, ""},
        {"early claim not watched", {1, 0, 1, 0}, "ClaimButton", true, {2, 0, 1, 0}, 0, ""},
        {"full bar declined",
         {4, 0, 1, 0},
         "NoThanksButton",
         false,
         {5, 0, 2, 5},
         0,
         "LevelComplete"},
        {"continue", {2, 0, 1, 0}, "ContinueButton", false, {3, 0, 1, 0}, 0, "LevelComplete"},
    };
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        SavedData::SetInt("SpecialWeapon", 0);
        // Cleared in each round, so a placement saved by an earlier case cannot pass for this
        // one's.
        SavedData::DeleteKey("InterstitialAdPlacement");
        const std::int64_t mark = LastEventId();
        ASSERT_TRUE(OpenProgression(c.before));
        // Long enough for every button: the slowest, the decline on a full bar, comes 1.4 s + 3 s
        // = 4.4 s after opening.
        Seconds(5.0f);
        Press(std::string("ProgressionPanel/") + c.button);
        EXPECT_TRUE(Shown("Loading")) << "the way out starts at once, before any reward";
        if (c.closeEarly) {
            EXPECT_TRUE(CloseAdvertEarly());
        }
        // The claim's video and the loading screen's interstitial play on the way.
        EXPECT_TRUE(FramesUntilScene("MainMenu", 6.0f));
        Frames(2);
        // Read in the main menu, with the level gone, so a reward that arrives during the way out
        // must have been saved by now.
        ExpectSaved(Now(), c.after);
        EXPECT_EQ(SavedData::GetInt("SpecialWeapon", -1), c.specialWeapon);
        EXPECT_EQ(SavedData::GetString("InterstitialAdPlacement"), c.interstitialPlacement);
        // A claim is reported at the press, also when its video is closed early. The button is
        // compared as a std::string because comparing two char pointers would compare addresses.
        EXPECT_EQ(
            Contains(SentNames("gameanalytics", mark), "ADS_REWARDED_GunProgressionRewardClaim"),
            std::string(c.button) == "ClaimButton");
    }
}

}  // namespace
}  // namespace dv::test
