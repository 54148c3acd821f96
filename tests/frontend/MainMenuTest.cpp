// The main menu of the repository's content, entered from the boot scene and worked through its
// buttons as a player works them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/storage/SavedData.h"
#include "engine/ui/ColorCode.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "game/frontend/HapticsController.h"
#include "game/frontend/MainMenuManager.h"
#include "game/profile/Controller.h"
#include "game/profile/MainMenuHost.h"
#include "tests/frontend/MenuFixture.h"
#include "tests/support/RecordedBrowser.h"
#include "tests/support/ScopedSettings.h"

namespace dv::test {
namespace {

using QX::Controller;
using QX::ScreenType;

constexpr const char* kMain = "Canvas/MainScreen";
constexpr const char* kStore = "Canvas/StoreScreen";
constexpr const char* kArmoury = "Canvas/ArmouryScreen";
constexpr const char* kExit = "Canvas/ExitPrompt";
constexpr const char* kSettings = "Canvas/SettingsScreen";
constexpr const char* kLoading = "Canvas/LoadingScreen";
constexpr const char* kGoldPopup = "Canvas/GoldPopup";
constexpr const char* kCashPopup = "Canvas/CashPopup";
constexpr const char* kDialog = "Canvas/Dialog";
constexpr const char* kTopBar = "Canvas/TopBar";
// This button and the settings button are children of the top bar, so Shown is false for both
// whenever the bar is hidden. Tests that want the button's own state read ActiveSelf.
constexpr const char* kBack = "Canvas/TopBar/BackButton";
constexpr const char* kSettingsButton = "Canvas/TopBar/SettingsButton";

// Links a screen type to the path of its root, both for visibility checks and as the label of a
// failing table row. A new type needs its case here before ShownScreens can report it.
const char* RootOf(ScreenType type) {
    switch (type) {
        case ScreenType::Main:
            return kMain;
        case ScreenType::Store:
            return kStore;
        case ScreenType::Shop:
            return kArmoury;
        case ScreenType::Exit:
            return kExit;
        case ScreenType::Settings:
            return kSettings;
        case ScreenType::Loading:
            return kLoading;
        case ScreenType::GoldPopup:
            return kGoldPopup;
        case ScreenType::cashPopup:
            return kCashPopup;
    }
    return "";
}

// Each test begins on the main screen of a freshly booted app. The tests change the profile
// through Profile, reopen the menu where it has to read the new values, and then compare the
// screen texts, the profile and the saved keys.
class MainMenuTest : public MenuFixture {
protected:
    // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
    // against a menu that did not open.
    void SetUp() override { ASSERT_TRUE(BootToMenu()); }

    static Controller& Profile() { return *Controller::Instance; }
    // The screens whose roots are shown, in ScreenType order.
    std::vector<ScreenType> ShownScreens() {
        // Walks the enumeration from 0 to cashPopup, which has to stay the last value for the
        // later ones to be covered. The result follows that order and not the order of opening, so
        // expected lists have to be written the same way.
        std::vector<ScreenType> shown;
        for (int type = 0; type <= static_cast<int>(ScreenType::cashPopup); ++type) {
            if (Shown(RootOf(static_cast<ScreenType>(type))))
                shown.push_back(static_cast<ScreenType>(type));
        }
        return shown;
    }
    // Runs frames until the rewarded video's answer has come back.
    void AfterVideo() { ASSERT_TRUE(WatchAdvertToTheEnd()); }
    // The dialog's message once it is open; closes it through its button.
    std::string DialogMessage() {
        // The marker text lets a table row expect that no dialog opened, in the same column as the
        // messages.
        if (!Shown(kDialog)) return "(closed)";
        // Taken before the button is pressed, because the press closes the dialog that shows it.
        const std::string message = TextAt("Canvas/Dialog/Message");
        Press("Canvas/Dialog/Button");
        EXPECT_FALSE(Shown(kDialog));
        return message;
    }
    // Reopens the menu so that it reads the profile afresh.
    void ReloadMenu() {
        // Loads the scene again without restarting the app, so values set on the profile
        // beforehand are the ones the menu shows. An ASSERT that fails in here leaves this helper
        // alone; the calling test goes on.
        ASSERT_TRUE(LoadContentScene("MainMenu"));
        ASSERT_NE(QX::MainMenuManager::Current(), nullptr);
    }
};

TEST_F(MainMenuTest, ItOpensOnTheMainScreenWithTheSavedBalancesAndTheCurrentPassOfTen) {
    Profile().SetGold(1234567);
    Profile().SetCash(2500);
    Profile().SetCurrentLevel(2);
    // The reward is read at the current level's index, so the list needs at least three entries
    // for level 2.
    Profile().levelData.Levels.resize(3);
    Profile().levelData.Levels[2].RewardSring = "1,500";
    // Taken just before the reload, so an event sent when the menu first opened in SetUp does not
    // satisfy the check at the end.
    const std::int64_t mark = LastEventId();
    ReloadMenu();

    EXPECT_EQ(ShownScreens(), std::vector<ScreenType>{ScreenType::Main});
    EXPECT_TRUE(Shown(kTopBar));
    EXPECT_TRUE(Shown(kSettingsButton));
    EXPECT_FALSE(Shown(kBack));
    EXPECT_EQ(TextAt("Canvas/TopBar/Gold/GoldText"), "1,234,567");
    EXPECT_EQ(TextAt("Canvas/TopBar/Cash/CashText"), "2,500");
    EXPECT_EQ(TextAt("Canvas/MainScreen/Reward/Amount"), "1,500");
    // With level 2 current, indices 0 and 1 are passed and get a check, index 2 gets the star and
    // the remaining seven are circles.
    const char* expected[] = {"check",  "check",  "star",   "circle", "circle",
                              "circle", "circle", "circle", "circle", "circle"};
    for (int i = 0; i < 10; ++i) {
        // Markers are numbered from 1 in the scene while levels count from 0, so level 2 belongs
        // to Marker3.
        const std::string marker = "Canvas/MainScreen/Progress/Marker" + std::to_string(i + 1);
        EXPECT_EQ(At(marker)->GetComponent<Image>()->sprite, expected[i]) << marker;
    }
    const std::vector<std::string> sent = SentNames("gameanalytics", mark);
    EXPECT_NE(std::find(sent.begin(), sent.end(), "QX_SCREEN_MainMenuOpen"), sent.end());
}

// A path of screens and the state expected after the last one: which roots are shown, whether the
// top bar and its back button are on, and which screen is remembered as the one before.
struct SwitchCase {
    std::vector<ScreenType> before;  // opened in order after Main
    ScreenType opened;
    std::vector<ScreenType> shown;
    bool topBar, backButton;
    ScreenType previous;
};

TEST_F(MainMenuTest, SetScreenHidesOrOverlaysByTheScreensRecord) {
    using S = ScreenType;
    // Settings, Store, Shop and Loading replace what was shown, while the exit prompt and the two
    // pop-ups lie over it. A pop-up over the store also turns the back button off, although the
    // store alone has it on.
    const SwitchCase cases[] = {
        {{}, S::Settings, {S::Settings}, true, true, S::Main},
        {{}, S::Store, {S::Store}, true, true, S::Main},
        {{}, S::Shop, {S::Shop}, true, true, S::Main},
        {{}, S::Exit, {S::Main, S::Exit}, true, false, S::Main},
        {{}, S::GoldPopup, {S::Main, S::GoldPopup}, true, false, S::Main},
        {{S::Store}, S::cashPopup, {S::Store, S::cashPopup}, true, false, S::Store},
        {{}, S::Loading, {S::Loading}, false, false, S::Main},
        // The screen already open: nothing changes, the screen before included.
        {{S::Settings}, S::Settings, {S::Settings}, true, true, S::Main},
        {{S::Exit}, S::Main, {S::Main}, true, false, S::Exit},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(RootOf(c.opened));
        // Each row needs a menu that is back on Main with no earlier screen remembered.
        ReloadMenu();
        for (ScreenType type : c.before) Menu().SetScreen(type);
        Menu().SetScreen(c.opened);
        EXPECT_EQ(ShownScreens(), c.shown);
        EXPECT_EQ(Menu().currentScreen, c.opened);
        // Opening Settings twice has to leave Main as the previous screen. If the second call
        // stored Settings there, the way back would lead to the screen already open.
        EXPECT_EQ(Menu().prevScreen, c.previous);
        EXPECT_EQ(Shown(kTopBar), c.topBar);
        // The top bar may hide both; each keeps its own state.
        EXPECT_EQ(At(kBack)->ActiveSelf(), c.backButton);
        // The settings button and the back button take turns: in each row exactly one of them is
        // on.
        EXPECT_EQ(At(kSettingsButton)->ActiveSelf(), !c.backButton);
    }
}

// The way to a screen and where going back from it leads. BEFORE is asserted ahead of the press,
// so a wrong opener is not mistaken for a wrong way back.
struct BackCase {
    const char* opener;  // the button pressed on the main screen (or null: already there)
    const char* second;  // a button pressed next, or null
    ScreenType before, after;
};

TEST_F(MainMenuTest, TheBackButtonFollowsTheScreenItIsOn) {
    using S = ScreenType;
    const BackCase cases[] = {
        {nullptr, nullptr, S::Main, S::Exit},
        {"Canvas/MainScreen/StoreButton", nullptr, S::Store, S::Main},
        {"Canvas/MainScreen/ArmouryButton", nullptr, S::Shop, S::Main},
        {kSettingsButton, nullptr, S::Settings, S::Main},
        {"Canvas/MainScreen/PlayButton", nullptr, S::Loading, S::Main},
        // Pop-ups go back to the screen they cover.
        {"Canvas/MainScreen/StoreButton", "gold", S::GoldPopup, S::Store},
        {nullptr, "cash", S::cashPopup, S::Main},
    };
    for (const BackCase& c : cases) {
        SCOPED_TRACE(RootOf(c.before));
        ReloadMenu();
        if (c.opener != nullptr) {
            ASSERT_TRUE(Press(c.opener));
        }
        // The pop-ups are opened by calling their handlers, so "gold" and "cash" are keywords and
        // not scene paths. The gold one goes through the host instance, the cash one through the
        // menu itself.
        if (c.second != nullptr && std::string(c.second) == "gold")
            QX::MainMenuHost::Instance->OnGoldPopup();
        if (c.second != nullptr && std::string(c.second) == "cash") Menu().OnCashPopup();
        ASSERT_EQ(Menu().currentScreen, c.before);
        // PressBack also has to work where the top bar's back button is off, as on the main
        // screen, under a pop-up and during loading.
        PressBack();
        EXPECT_EQ(Menu().currentScreen, c.after);
        EXPECT_TRUE(Shown(RootOf(c.after)));
        // The exit prompt opens over the main screen.
        EXPECT_EQ(Shown(RootOf(c.before)), c.after == S::Exit);
    }
    // The exit prompt's own way back.
    ReloadMenu();
    // The first press opens the exit prompt and the second closes it, leaving the main screen
    // alone and not a second prompt.
    PressBack();
    PressBack();
    EXPECT_EQ(ShownScreens(), std::vector<ScreenType>{ScreenType::Main});
}

TEST_F(MainMenuTest, ThePlayButtonLeftByBackStartsTheSameLoadWhenPressedAgain) {
    ASSERT_TRUE(Press("Canvas/MainScreen/PlayButton"));
    // Leaves while the load is under way but well before it could switch scenes.
    Seconds(0.5f);
    PressBack();
    ASSERT_TRUE(Shown(kMain));
    // Longer than the whole way into the level normally takes, so a load that carried on in the
    // background would have switched by now.
    Seconds(3.0f);
    EXPECT_EQ(engine.Scenes().Active().Name(), "MainMenu") << "no level starts behind the menu";
    ASSERT_TRUE(Press("Canvas/MainScreen/PlayButton"));
    // The abandoned attempt must not block the next one; four seconds leave ample time for a full
    // load.
    EXPECT_TRUE(FramesUntilScene("GamePlay", 4.0f));
}

TEST_F(MainMenuTest, ExitPromptYesQuitsTheGameAndNoStays) {
    PressBack();
    ASSERT_TRUE(Shown(kExit));
    ASSERT_TRUE(Press("Canvas/ExitPrompt/NoButton"));
    EXPECT_EQ(ShownScreens(), std::vector<ScreenType>{ScreenType::Main});
    // Checked before the prompt is opened again, so the request seen at the end can come only from
    // the Yes button.
    EXPECT_FALSE(engine.IsQuitRequested());
    PressBack();
    ASSERT_TRUE(Press("Canvas/ExitPrompt/YesButton"));
    // The quit is a request that can be read from the engine, so the test process itself keeps
    // running.
    EXPECT_TRUE(engine.IsQuitRequested());
}

TEST_F(MainMenuTest, ShortagePopUpsOverlayAndLeadToTheStore) {
    struct Case {
        const char* root;
        bool gold;
    };
    for (const Case c : {Case{kGoldPopup, true}, Case{kCashPopup, false}}) {
        SCOPED_TRACE(c.root);
        ReloadMenu();
        // Taken after the reload, because the comparison below is with the full list of names: an
        // event from the menu opening would make it fail, and so would a second one from the
        // pop-up.
        const std::int64_t mark = LastEventId();
        if (c.gold) {
            QX::MainMenuHost::Instance->OnGoldPopup();
        } else {
            Menu().OnCashPopup();
        }
        EXPECT_TRUE(Shown(c.root));
        EXPECT_TRUE(Shown(kMain)) << "it overlays the main screen";
        EXPECT_EQ(SentNames("gameanalytics", mark),
                  std::vector<std::string>{c.gold ? "QX_BTN_GoldPopup" : "QX_BTN_CashPopup"});
        ASSERT_TRUE(Press(std::string(c.root) + "/CloseButton"));
        EXPECT_EQ(ShownScreens(), std::vector<ScreenType>{ScreenType::Main});
        // The close button has just shut the pop-up, so it is opened again to try its other way
        // out.
        c.gold ? QX::MainMenuHost::Instance->OnGoldPopup() : Menu().OnCashPopup();
        ASSERT_TRUE(Press(std::string(c.root) + "/StoreButton"));
        // The store replaces both layers; neither the pop-up nor the main screen may stay shown.
        EXPECT_EQ(ShownScreens(), std::vector<ScreenType>{ScreenType::Store});
    }
}

// A profile's gold and two upgrade levels, and what the panels have to show for them. Prices are
// texts because the thousands separator is part of what is checked.
struct PanelCase {
    int gold, damage, zoom;
    const char *damageLevel, *damagePrice, *zoomLevel, *zoomPrice;
    bool damageVideo, zoomVideo;
    float damageFill;
};

TEST_F(MainMenuTest, UpgradePanelsShowLevelPriceAndTheVideoWhileGoldIsShort) {
    // Damage costs 200 times its level and zoom 150 times its level, so damage 3 and zoom 4 both
    // come to 600. 650 gold covers that and 599 is one short, which brings up both videos.
    const PanelCase cases[] = {
        // A fresh profile: 5 gold covers neither.
        {5, 1, 1, "LVL.1", "200", "LVL.1", "150", true, true, 1.0f / 30.0f},
        {650, 3, 4, "LVL.3", "600", "LVL.4", "600", false, false, 0.1f},
        {599, 3, 4, "LVL.3", "600", "LVL.4", "600", true, true, 0.1f},
        {7000, 35, 2, "LVL.35", "7,000", "LVL.2", "300", false, false, 1.0f},
    };
    for (const PanelCase& c : cases) {
        SCOPED_TRACE(c.damageLevel);
        // A gold of 5 marks the untouched profile, which SetUp has already opened. That row has to
        // be first, since the later ones overwrite the levels.
        if (c.gold != 5) {
            Profile().SetGold(c.gold);
            Profile().SetDamagelvl(c.damage);
            Profile().SetZoomlvl(c.zoom);
            ReloadMenu();
        }
        EXPECT_EQ(TextAt("Canvas/MainScreen/Damage/Level"), c.damageLevel);
        EXPECT_EQ(TextAt("Canvas/MainScreen/Damage/Price/Amount"), c.damagePrice);
        EXPECT_EQ(TextAt("Canvas/MainScreen/Zoom/Level"), c.zoomLevel);
        EXPECT_EQ(TextAt("Canvas/MainScreen/Zoom/Price/Amount"), c.zoomPrice);
        EXPECT_EQ(Shown("Canvas/MainScreen/Damage/WatchAd"), c.damageVideo);
        EXPECT_EQ(Shown("Canvas/MainScreen/Zoom/WatchAd"), c.zoomVideo);
        // The bar is the level divided by 30: level 3 gives 0.1, and level 35 would give more than
        // 1 and is held at a full bar.
        EXPECT_NEAR(At("Canvas/MainScreen/Damage/Bar/Fill")->GetComponent<Image>()->FillAmount(),
                    c.damageFill, 1e-6f);
    }
}

TEST_F(MainMenuTest, BuyingDamageAtLevelThreeCosts600AndTheNextCosts800) {
    Profile().SetGold(1000);
    Profile().SetDamagelvl(3);
    ReloadMenu();
    const int xp = Profile().Xps();
    ASSERT_TRUE(Press("Canvas/MainScreen/Damage/Buy"));
    // 1000 - 600 = 400. The price is that of the level held before the purchase, 3 * 200, and the
    // new level 4 then asks for 4 * 200 = 800.
    EXPECT_EQ(Profile().Gold(), 400);
    EXPECT_EQ(Profile().Damagelvl(), 4);
    EXPECT_EQ(TextAt("Canvas/MainScreen/Damage/Level"), "LVL.4");
    EXPECT_EQ(TextAt("Canvas/MainScreen/Damage/Price/Amount"), "800");
    EXPECT_EQ(TextAt("Canvas/TopBar/Gold/GoldText"), "400");
    EXPECT_TRUE(Shown("Canvas/MainScreen/Damage/WatchAd")) << "400 no longer covers 800";
    // Spending through AddGold with a negative amount earns XP, so the upgrade has to take its
    // gold in a way that does not.
    EXPECT_EQ(Profile().Xps(), xp) << "the upgrade gives no XP";
    EXPECT_TRUE(Shown("Canvas/PowerUpEffect"));
    Seconds(1.0f);
    EXPECT_FALSE(Shown("Canvas/PowerUpEffect"));
}

TEST_F(MainMenuTest, AWatchedVideoUpgradesForFreeAndAnUnfinishedOneDoesNothing) {
    struct Case {
        const char* button;
        bool watched;  // to its end, else closed before the reward
        const char* placement;
        int damage, zoom;
    };
    // The rows share one profile with no reload between them: damage stays at 2 after the first,
    // zoom reaches 2 in the second, and the closed video in the third changes neither.
    const Case cases[] = {
        {"Canvas/MainScreen/Damage/WatchAd", true, "OnDamageUpgrade", 2, 1},
        {"Canvas/MainScreen/Zoom/WatchAd", true, "OnZoomUpgrade", 2, 2},
        {"Canvas/MainScreen/Zoom/WatchAd", false, "OnZoomUpgrade", 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placement);
        ASSERT_TRUE(Press(c.button));
        EXPECT_EQ(SavedData::GetString("RewardedAdPlacement"), c.placement);
        if (c.watched) {
            AfterVideo();
        } else {
            ASSERT_TRUE(CloseAdvertEarly());
        }
        EXPECT_EQ(Profile().Damagelvl(), c.damage);
        EXPECT_EQ(Profile().Zoomlvl(), c.zoom);
        // The fresh profile's 5 gold is below either price, which is why the video buttons are
        // there to press without any setup; the free upgrade must not touch it.
        EXPECT_EQ(Profile().Gold(), 5);
        EXPECT_EQ(TextAt("Canvas/MainScreen/Zoom/Level"), "LVL." + std::to_string(c.zoom));
        // The next video loads once this one has closed.
        Frames(2);
    }
}

TEST_F(MainMenuTest, EveryThirdGoldVideoPaysTheAmountOfItsButton) {
    const std::string gold50 = "Canvas/MainScreen/GoldVideos/Gold50";
    const std::string gold150 = "Canvas/MainScreen/GoldVideos/Gold150";
    struct Step {
        // A reference to one of the two strings above, which have to outlive the steps.
        const std::string& button;
        bool watched;  // to its end, else closed before the reward: no answer, no dialog
        const char* message;
        int gold, counter;
    };
    // The counter goes 1, stays at 1 for the closed video, goes to 2, and returns to 0 with the
    // payment: 5 + 150 = 155. The last step shows that the count then starts over.
    const Step steps[] = {
        {gold50, true, "You just need to watch 2 Ads to get <color=\"red\">50</color> Coins", 5, 1},
        {gold50, false, "(closed)", 5, 1},
        {gold50, true, "You just need to watch 1 Ads to get <color=\"red\">50</color> Coins", 5, 2},
        // One counter for every amount: the third video pays the amount of its own button.
        {gold150, true, "You just get <color=\"red\">150</color> Coins", 155, 0},
        {gold150, true, "You just need to watch 2 Ads to get <color=\"red\">150</color> Coins", 155,
         1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.message);
        ASSERT_TRUE(Press(step.button));
        if (step.watched) {
            AfterVideo();
        } else {
            ASSERT_TRUE(CloseAdvertEarly());
        }
        EXPECT_EQ(SavedData::GetString("RewardedAdPlacement"),
                  step.button == gold50 ? "Gold50" : "Gold150");
        if (step.watched) {
            // Title and label are read before DialogMessage, which closes the dialog.
            EXPECT_EQ(TextAt("Canvas/Dialog/Title"), "Congratulation !");
            EXPECT_EQ(TextAt("Canvas/Dialog/Button/Label"), "CLAIM");
        }
        EXPECT_EQ(DialogMessage(), step.message);
        EXPECT_EQ(Profile().Gold(), step.gold);
        EXPECT_EQ(Profile().GoldAdCounter(), step.counter);
        // Plain digits are enough because the gold stays below 1000, where the counter shows no
        // separator.
        EXPECT_EQ(TextAt("Canvas/TopBar/Gold/GoldText"), std::to_string(step.gold));
        Frames(2);
    }
}

TEST_F(MainMenuTest, ASpendEarnsFiveToNineXpAndEarningEarnsNone) {
    struct Case {
        bool cash;
        int value;
        bool earnsXp;
    };
    const Case cases[] = {
        {true, -250, true}, {true, 250, false}, {false, -30, true}, {false, 30, false}};
    std::vector<int> seen;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        for (int repeat = 0; repeat < 20; ++repeat) {
            // Set to zero before each call, so the value read afterwards is what that one call
            // earned.
            Profile().SetXps(0);
            const int cash = Profile().Cash();
            const int gold = Profile().Gold();
            c.cash ? QX::MainMenuHost::Instance->AddCash(c.value)
                   : QX::MainMenuHost::Instance->AddGold(c.value);
            // The balance may go below zero: twenty times -250 from a starting cash of 100 passes
            // through -4900. The amount is applied in full, with no check that the profile can
            // afford it.
            EXPECT_EQ(Profile().Cash(), cash + (c.cash ? c.value : 0));
            EXPECT_EQ(Profile().Gold(), gold + (c.cash ? 0 : c.value));
            const int earned = Profile().Xps();
            if (c.earnsXp) {
                EXPECT_GE(earned, 5);
                EXPECT_LE(earned, 9);
                seen.push_back(earned);
            } else {
                EXPECT_EQ(earned, 0);
            }
        }
        // The counters have to follow the balance by themselves, as the menu is not reloaded in
        // this test.
        EXPECT_EQ(TextAt(c.cash ? "Canvas/TopBar/Cash/CashText" : "Canvas/TopBar/Gold/GoldText"),
                  c.cash ? Profile().GetCash() : Profile().GetGold());
    }
    ASSERT_FALSE(seen.empty());
    // The two spending rows give 40 values from 5 to 9. If they are drawn evenly, getting the same
    // one each time is practically impossible.
    EXPECT_NE(*std::min_element(seen.begin(), seen.end()),
              *std::max_element(seen.begin(), seen.end()))
        << "a random whole number, not always the same";
}

TEST_F(MainMenuTest, UpdateEeconomyRefreshesOnlyTheCounterItNames) {
    Profile().SetGold(70);
    Profile().SetCash(9000);
    // 3 refreshes neither counter, so both keep the fresh profile's 5 and 100 although the profile
    // now holds 70 and 9000. After that, 2 refreshes cash alone and 1 refreshes gold.
    QX::MainMenuHost::Instance->UpdateEeconomy(3);
    EXPECT_EQ(TextAt("Canvas/TopBar/Gold/GoldText"), "5");
    EXPECT_EQ(TextAt("Canvas/TopBar/Cash/CashText"), "100");
    QX::MainMenuHost::Instance->UpdateEeconomy(2);
    EXPECT_EQ(TextAt("Canvas/TopBar/Gold/GoldText"), "5");
    EXPECT_EQ(TextAt("Canvas/TopBar/Cash/CashText"), "9,000");
    QX::MainMenuHost::Instance->UpdateEeconomy(1);
    EXPECT_EQ(TextAt("Canvas/TopBar/Gold/GoldText"), "70");
}

TEST_F(MainMenuTest, TheLevelListMarksThePassOfTenAndScrollsToTheCurrentLevel) {
    Profile().SetCurrentLevel(3);
    // The multiplier shifts the labels and not the marks: entry 0 reads LEVEL 11 and entry 19
    // LEVEL 30, while the current level is still counted from the start of the pass.
    Profile().SetLevelMultiplier(10);
    ReloadMenu();
    // This pass of ten and the next, still locked.
    for (int id = 0; id < 20; ++id) {
        const std::string entry =
            "Canvas/MainScreen/Levels/Viewport/Content/Level" + std::to_string(id + 1);
        SCOPED_TRACE(entry);
        // Three states that exclude each other: entries 0 to 2 are done, 3 is current, and 4 to 19
        // are locked. Exactly one of the three badges is expected on each.
        const bool completed = id < 3;
        const bool current = id == 3;
        EXPECT_EQ(Shown(entry + "/Done"), completed);
        EXPECT_EQ(Shown(entry + "/Current"), current);
        EXPECT_EQ(Shown(entry + "/Lock"), !completed && !current);
        const Color background = At(entry)->GetComponent<Image>()->color;
        EXPECT_EQ(background, current     ? *ColorCode::Parse("#2E7DD7")
                              : completed ? *ColorCode::Parse("#3FAE4F")
                                          : *ColorCode::Parse("#4A3F38"));
        EXPECT_EQ(TextAt(entry + "/Label"), "LEVEL " + std::to_string(id + 11));
    }
    const auto* list = At("Canvas/MainScreen/Levels")->GetComponent<ScrollRect>();
    EXPECT_FLOAT_EQ(list->NormalizedPosition().y, 0.15f);
}

TEST_F(MainMenuTest, TheCurrentLevelsEntryIsInViewWhateverTheLevel) {
    // The first level, one in between and the last of the pass, so both ends of the scrolling
    // range are covered.
    for (const int level : {0, 3, 9}) {
        SCOPED_TRACE(level);
        Profile().SetCurrentLevel(level);
        ReloadMenu();
        const Rect view =
            At("Canvas/MainScreen/Levels/Viewport")->GetComponent<RectTransform>()->GetRect();
        const Rect entry =
            At("Canvas/MainScreen/Levels/Viewport/Content/Level" + std::to_string(level + 1))
                ->GetComponent<RectTransform>()
                ->GetRect();
        // The overlap equals the entry only when the entry lies completely inside the viewport;
        // one cut off at an edge would give a smaller rectangle.
        EXPECT_EQ(view.Intersection(entry), entry);
    }
}

TEST_F(MainMenuTest, SettingsControlsSaveAndApplyAtOnce) {
    ASSERT_TRUE(Press(kSettingsButton));
    ASSERT_TRUE(Shown(kSettings));
    EXPECT_FLOAT_EQ(At("Canvas/SettingsScreen/MusicSlider")->GetComponent<Slider>()->Value(), 0.3f)
        << "the saved default";

    // A tap a quarter of the way along a slider moves it there.
    struct Case {
        const char* slider;
        const char* key;
        const char* source;
    };
    for (const Case& c : {Case{"Canvas/SettingsScreen/MusicSlider", "Music", "MenuMusic"},
                          Case{"Canvas/SettingsScreen/SoundSlider", "SoundEffect", "Effects"}}) {
        SCOPED_TRACE(c.key);
        const Rect rect = At(c.slider)->GetComponent<RectTransform>()->ScreenRect();
        // Vertically the tap is in the middle of the slider. For one that starts at x = 100 and is
        // 400 wide, it lands at x = 200.
        TapAt({rect.x + rect.width * 0.25f, rect.y + rect.height * 0.5f});
        // The fallback of -1 fails the check if nothing was saved, and the tolerance allows for a
        // tap that is not exactly on the quarter.
        EXPECT_NEAR(SavedData::GetFloat(c.key, -1.0f), 0.25f, 0.01f);
        const GameObject* source = Named(c.source);
        ASSERT_NE(source, nullptr);
        // The running source has to follow the slider at once, in addition to the saved value.
        EXPECT_NEAR(source->GetComponent<AudioSource>()->volume, 0.25f, 0.01f);
    }

    // The toggle has to start on, because the presses below expect it to go off first and then on
    // again. The second press also leaves the static flag as it was found.
    ASSERT_TRUE(Shown("Canvas/SettingsScreen/Vibration/On"));
    ASSERT_TRUE(Press("Canvas/SettingsScreen/Vibration"));
    EXPECT_FALSE(QX::HapticsController::isVibration);
    EXPECT_EQ(SavedData::GetInt("Haptics", -1), 0);
    EXPECT_FALSE(Shown("Canvas/SettingsScreen/Vibration/On"));
    EXPECT_TRUE(Shown("Canvas/SettingsScreen/Vibration/Off"));
    ASSERT_TRUE(Press("Canvas/SettingsScreen/Vibration"));
    EXPECT_TRUE(QX::HapticsController::isVibration);
    EXPECT_EQ(SavedData::GetInt("Haptics", -1), 1);

    ASSERT_TRUE(Press("Canvas/SettingsScreen/CloseButton"));
    EXPECT_EQ(ShownScreens(), std::vector<ScreenType>{ScreenType::Main});
}

TEST_F(MainMenuTest, TheRateAndPrivacyButtonsOfTheSettingsOpenTheirPagesInTheBrowser) {
    // Declared ahead of the presses and kept to the end of the test, so both pages are built from
    // these values and not from the real settings.
    const ScopedSettings settings{
        nlohmann::json{{"store", {{"url", "https://store.example.test/"}}},
                       {"app", {{"id", "com.dustvale.game"}}},
                       {"privacy", {{"url", "https://privacy.test/"}}}}};
    struct Case {
        const char* button;
        const char* page;
    };
    const Case cases[] = {
        {"Canvas/SettingsScreen/RateButton",
         "https://store.example.test/store/apps/details?id=com.dustvale.game"},
        {"Canvas/SettingsScreen/PrivacyButton", "https://privacy.test/"},
    };
    ASSERT_TRUE(Press(kSettingsButton));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // A new recorder for each button, so its list has to hold that button's page alone.
        RecordedBrowser browser;
        ASSERT_TRUE(Press(c.button));
        EXPECT_EQ(browser.opened, std::vector<std::string>{c.page});
        // Opening a page must not close or cover the settings, which also lets the next row press
        // its button without opening them again.
        EXPECT_EQ(ShownScreens(), std::vector<ScreenType>{ScreenType::Settings});
    }
}

}  // namespace
}  // namespace dv::test
