/*
 * Exercises the profile's Controller through its public calls: rewarded-video requests with their
 * callbacks and reports, advert counters, statistics, sound settings and the dialog. EconomyTest
 * spawns a controller on the shared services fixture, and DialogTest adds a panel, its DialogBox
 * and a small menu. A request enters at RewardedVideo, and its result comes back through
 * ActionVideo to the callback stored last, which Recorder notes in calls. Services and adverts run
 * only where a test starts them, so leaving out a start call is how a missing part is set up.
 */
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

#include <fstream>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerLibrary.h"
#include "engine/storage/SavedData.h"
#include "engine/ui/PointerEventData.h"
#include "game/profile/Controller.h"
#include "game/profile/DialogBox.h"
#include "game/profile/MainMenuHost.h"
#include "game/services/AnalyticsManager.h"
#include "platform/analytics/AnalyticsService.h"
#include "tests/support/GameServicesFixture.h"
#include "tests/support/LogCapture.h"

namespace dv::test {
namespace {

using QX::Controller;
using QX::PackType;
using QX::StatsName;

class EconomyTest : public GameServicesFixture {
protected:
    // What each callback was given, in order: "A:true".
    std::function<void(bool)> Recorder(const std::string& name) {
        // The name is copied into the callback, but calls is reached through this, so a recorder
        // may run only while the fixture lives.
        return [this, name](bool value) { calls.push_back(name + (value ? ":true" : ":false")); };
    }

    // Spawned while the fixture is being constructed, after its GameServicesFixture base, so a
    // controller exists before any test body or the DialogTest constructor runs.
    Controller& controller = *Spawn<Controller>("Controller");
    std::vector<std::string> calls;
};

// The rewarded-video events of the two analytics services after MARK, in order.
std::vector<std::string> VideoEvents(const std::vector<std::string>& names) {
    std::vector<std::string> videos;
    for (const std::string& name : names) {
        // The filter leaves out screen, button and level events, so the expected lists hold just
        // the request and result events of videos.
        if (name.starts_with("ADS_REWARDED_")) videos.push_back(name);
    }
    return videos;
}

TEST_F(EconomyTest, OnlyTheLatestRequestsCallbackRunsAndItStaysPending) {
    ASSERT_TRUE(StartServices());
    ASSERT_TRUE(StartAdverts());
    // The mark is taken after both start calls, so events sent during start-up are not counted.
    const std::int64_t mark = LastEventId();
    controller.RewardedVideo(Recorder("A"), "OnZoomUpgrade");
    // The second request replaces A's callback and the saved placement while one video is already
    // on its way. Both requests are reported, yet a single video is shown, and its reward goes to
    // B.
    controller.RewardedVideo(Recorder("B"), "OnDamageUpgrade");
    EXPECT_TRUE(calls.empty()) << "the result comes later, from the advert layer";
    ASSERT_TRUE(WatchAdvertToTheEnd());

    EXPECT_EQ(calls, (std::vector<std::string>{"B:true"}));
    EXPECT_EQ(RewardedShown(), 1);
    EXPECT_EQ(SavedData::GetString("RewardedAdPlacement"), "OnDamageUpgrade");
    const std::vector<std::string> reported = {
        "ADS_REWARDED_OnZoomUpgrade", "ADS_REWARDED_OnDamageUpgrade", "ADS_REWARDED_Completed"};
    EXPECT_EQ(VideoEvents(SentNames("analytics", mark)), reported);
    EXPECT_EQ(VideoEvents(SentNames("gameanalytics", mark)), reported);

    // A result delivered by hand, with no video behind it. B runs again because a result leaves
    // the stored callback in place, and the false value is reported as Failed.
    controller.ActionVideo(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"B:true", "B:false"})) << "not cleared by a result";
    EXPECT_EQ(SentNames("gameanalytics", mark).back(), "ADS_REWARDED_Failed");
}

TEST_F(EconomyTest, NoVideoMeansNoCallbackAndNoCompletion) {
    // A fill of 0 gives the advert networks nothing to show. It is set before StartAdverts so that
    // no video is ready when the request comes.
    UseAdverts(0.0);
    ASSERT_TRUE(StartServices());
    ASSERT_TRUE(StartAdverts());
    const std::int64_t mark = LastEventId();
    controller.RewardedVideo(Recorder("A"), "Gold50");
    engine.RunFrames(30);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(AdvertShowing());
    EXPECT_EQ(toast.ShownText(), "Reward is not Loaded yet");
    // The request is reported before it is known whether a video can be shown, so its event stands
    // alone here, with neither Completed nor Failed after it.
    EXPECT_EQ(VideoEvents(SentNames("analytics", mark)),
              (std::vector<std::string>{"ADS_REWARDED_Gold50"}));
}

TEST_F(EconomyTest, AVideoClosedBeforeItsRewardCallsNothing) {
    ASSERT_TRUE(StartServices());
    ASSERT_TRUE(StartAdverts());
    const std::int64_t mark = LastEventId();
    controller.RewardedVideo(Recorder("A"), "OnZoomUpgrade");
    ASSERT_TRUE(CloseAdvertEarly());
    engine.RunFrames(30);
    EXPECT_TRUE(calls.empty()) << "no path of the advert layer answers false";
    // The video counts as shown from its opening, whether or not it earned the reward. A caller
    // that waits for an answer gets none after an early close and must cope with the silence.
    EXPECT_EQ(RewardedShown(), 1);
    EXPECT_EQ(VideoEvents(SentNames("gameanalytics", mark)),
              (std::vector<std::string>{"ADS_REWARDED_OnZoomUpgrade"}));
}

TEST_F(EconomyTest, WithoutAnAnalyticsManagerTheVideoStillPlaysAndPays) {
    // StartServices is left out on purpose: the adverts run with no analytics manager to report
    // to.
    ASSERT_TRUE(StartAdverts());
    LogCapture log;
    controller.RewardedVideo(Recorder("A"), "FreeCash500");
    ASSERT_TRUE(WatchAdvertToTheEnd());
    EXPECT_EQ(RewardedShown(), 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"A:true"}));
    // Both reports, the one at the request and the one at the result, fail separately and are
    // logged separately. Neither may stop the video or the callback.
    EXPECT_TRUE(log.Contains("Rewarded video FreeCash500 not reported")) << log.All();
    EXPECT_TRUE(log.Contains("Rewarded video Completed not reported")) << log.All();
}

TEST_F(EconomyTest, WithoutTheAdvertFacadeARequestIsLoggedAndAnswersNothing) {
    LogCapture log;
    controller.RewardedVideo(Recorder("A"), "Gold50");
    engine.RunFrames(5);
    EXPECT_TRUE(calls.empty());
    // The placement is saved even though no facade is there to show the video, so saving it must
    // not depend on finding one.
    EXPECT_EQ(SavedData::GetString("RewardedAdPlacement"), "Gold50");
    EXPECT_TRUE(log.Contains("No AdsManager: the rewarded video is not shown")) << log.All();
}

// A service that fails every event, as an SDK that throws would.
class FailingAnalyticsService : public platform::AnalyticsService {
public:
    void SetAnalyticsCollectionEnabled(bool) override {}
    void SetUserProperty(std::string_view, std::string_view) override {}
    // The short form forwards to the form with parameters, so both throw the same error and it
    // does not matter which one the manager calls.
    void LogEvent(std::string_view name) override { LogEvent(name, {}); }
    void LogEvent(std::string_view, const platform::EventParameters&) override {
        throw std::runtime_error("the analytics service is down");
    }
};

TEST_F(EconomyTest, AFailingReportIsLoggedAndTheHandOffGoesOn) {
    ASSERT_TRUE(StartServices());
    ASSERT_TRUE(StartAdverts());
    FailingAnalyticsService failing;
    // Swapped in after StartServices, so start-up runs on the fixture's own service and the events
    // sent from here on throw.
    services.analytics = &failing;
    LogCapture log;
    controller.RewardedVideo(Recorder("A"), "2xRewardBtn");
    ASSERT_TRUE(WatchAdvertToTheEnd());
    EXPECT_EQ(RewardedShown(), 1) << "the request went on after its report failed";
    EXPECT_EQ(calls, (std::vector<std::string>{"A:true"}));
    // The logged line ends with the exception's own text, which shows that the error was caught
    // and passed on to the log rather than swallowed.
    EXPECT_TRUE(
        log.Contains("Rewarded video Completed not reported: the analytics service is down"))
        << log.All();
}

TEST_F(EconomyTest, ACallbackMayAskForTheNextVideo) {
    // The label lives in the callback itself, read after the callback was replaced.
    const std::string label = "the first callback, after asking for the next video";
    ASSERT_TRUE(StartAdverts());
    controller.RewardedVideo(
        [this, label](bool) {
            // This replaces the stored callback while that same callback is still running. The
            // controller has to run it from a copy or a moved-out value, or label would be gone by
            // the next line.
            controller.RewardedVideo(Recorder("second"), "GunProgressionRewardClaim");
            calls.push_back(label);
        },
        "2xRewardBtn");
    ASSERT_TRUE(WatchAdvertToTheEnd());
    // Just the label so far: the inner request stored its callback, but its video has not yet
    // played.
    EXPECT_EQ(calls, (std::vector<std::string>{label}));
    // The second video, asked for while the first was still on the screen, plays after it.
    ASSERT_TRUE(WatchAdvertToTheEnd());
    EXPECT_EQ(calls, (std::vector<std::string>{label, "second:true"}));
}

// The key is the pack's name followed by _AdCounter, and a counter that was never saved reads as
// 0.
TEST_F(EconomyTest, AdCountersAreKeyedByPackNameAndIgnoreOtherValues) {
    const std::pair<PackType, const char*> packs[] = {{PackType::Gold_1, "Gold_1_AdCounter"},
                                                      {PackType::Gold_6, "Gold_6_AdCounter"},
                                                      {PackType::Cash_1, "Cash_1_AdCounter"},
                                                      {PackType::Cash_6, "Cash_6_AdCounter"}};
    for (const auto& [type, key] : packs) {
        EXPECT_EQ(controller.GetAdCounter(type), 0) << key;
        controller.SetAdCounter(type, 2);
        EXPECT_EQ(SavedData::GetInt(key, 0), 2) << key;
        // Written straight to storage, past the controller, to show that GetAdCounter reads the
        // saved value each time and not a copy kept from SetAdCounter.
        SavedData::SetInt(key, 5);
        EXPECT_EQ(controller.GetAdCounter(type), 5) << key;
    }
    // Values that match no pack must be dropped: the 9 is not stored, the counter reads 0, and no
    // key appears under an empty name or under the number, such as 12_AdCounter.
    for (const int outside : {-1, 12, 40}) {
        const auto type = static_cast<PackType>(outside);
        controller.SetAdCounter(type, 9);
        EXPECT_EQ(controller.GetAdCounter(type), 0) << outside;
        EXPECT_FALSE(SavedData::HasKey("_AdCounter")) << outside;
        EXPECT_FALSE(SavedData::HasKey(std::to_string(outside) + "_AdCounter")) << outside;
    }
}

TEST_F(EconomyTest, StatisticsAddUpUnderTheirOwnNames) {
    controller.Stats(StatsName::Kills, 3);
    // The form with an amount adds to the saved total, so 3 and 3 give 6, and the form without one
    // reads it.
    controller.Stats(StatsName::Kills, 3);
    EXPECT_EQ(SavedData::GetInt("Kills", 0), 6);
    EXPECT_EQ(controller.Stats(StatsName::Kills), 6);

    const std::pair<StatsName, const char*> names[] = {
        {StatsName::Battles, "Battles"}, {StatsName::Victories, "Victories"},
        {StatsName::Losses, "Losses"},   {StatsName::Scores, "Scores"},
        {StatsName::Time, "Time"},       {StatsName::Hit, "Hit"},
        {StatsName::Assist, "Assist"},   {StatsName::Headshot, "Headshot"},
        {StatsName::Death, "Death"},     {StatsName::MaxKills, "MaxKills"},
        {StatsName::Shots, "Shots"},     {StatsName::DoubleKills, "DoubleKills"}};
    for (const auto& [stats, key] : names) {
        // Each name must still read 0 when its turn comes. If two names shared a key, the later
        // one would find the 4 of the earlier, or the 6 already saved under Kills.
        EXPECT_EQ(controller.Stats(stats), 0) << key;
        controller.Stats(stats, 4);
        EXPECT_EQ(SavedData::GetInt(key, 0), 4) << key;
    }

    // One below the top, so adding 5 would overflow an int, which is undefined in C++. The sum has
    // to be limited before or instead of the plain addition.
    SavedData::SetInt("Shots", INT_MAX - 1);
    controller.Stats(StatsName::Shots, 5);
    EXPECT_EQ(controller.Stats(StatsName::Shots), INT_MAX) << "stops at the top, never wraps";
    // A value outside the named statistics is ignored on writing and reads as 0, and it must not
    // create a key from its number.
    controller.Stats(static_cast<StatsName>(13), 1);
    EXPECT_EQ(controller.Stats(static_cast<StatsName>(13)), 0);
    EXPECT_FALSE(SavedData::HasKey("13"));
}

TEST_F(EconomyTest, SetSettingsAppliesTheSavedSoundAndHaptics) {
    struct Case {
        float music;
        float effects;
        int haptics;
        bool vibration;
    };
    // Haptics is a choice and not a flag: 1 turns vibration on, while 0 and 2 both leave it off.
    // Both volumes change from case to case, so a SetSettings that skipped one would leave the
    // previous value and fail.
    const Case cases[] = {{0.7f, 0.4f, 1, true}, {0.0f, 1.0f, 2, false}, {1.0f, 0.0f, 0, false}};
    for (const Case& c : cases) {
        controller.SetMusic(c.music);
        controller.SetClickSound(c.effects);
        controller.SetHaptics(c.haptics);
        controller.SetSettings();
        EXPECT_FLOAT_EQ(sound.MusicVolume(), c.music);
        EXPECT_FLOAT_EQ(sound.EffectsVolume(), c.effects);
        EXPECT_EQ(sound.Vibration(), c.vibration) << "haptics saved as " << c.haptics;
    }
}

// The main menu as far as the dialog needs it.
class TestMenu : public QX::MainMenuHost {
public:
    QX::DialogBox* GetDialogBox() override { return dialog.Get(); }
    void AddGold(int value) override {
        added.push_back(value);
        QX::Controller::Instance->SetGold(QX::Controller::Instance->Gold() + value);
    }
    void AddCash(int value) override {
        addedCash.push_back(value);
        QX::Controller::Instance->SetCash(QX::Controller::Instance->Cash() + value);
    }
    void UpdateEeconomy(int index) override { refreshed.push_back(index); }
    void OnGoldPopup() override { ++goldPopups; }

    Ref<QX::DialogBox> dialog;
    std::vector<int> added;
    std::vector<int> addedCash;
    std::vector<int> refreshed;
    int goldPopups = 0;

protected:
    void Awake() override {
        // The first live menu takes the shared Instance, through which the controller finds the
        // dialog. Once that menu is destroyed, Instance tests false.
        if (!Instance) Instance = this;
    }
};

class DialogTest : public EconomyTest {
protected:
    DialogTest() {
        GameObject* panel = GameObject::Create("Dialog");
        // The panel starts closed, so a test that finds it open knows ShowDialog opened it.
        panel->SetActive(false);
        title = Label(*panel, "Title");
        msg = Label(*panel, "Msg");
        caption = Label(*panel, "ButtonTitle");
        GameObject* ok = GameObject::Create("Ok");
        ok->GetTransform().SetParent(&panel->GetTransform());
        okButton = ok->AddComponent<Button>();
        dialog = panel->AddComponent<QX::DialogBox>();
        dialog->Title = title;
        dialog->Msg = msg;
        dialog->ButtonTitle = caption;
        dialog->button = okButton;
        // The gold that a watched video grants. With the 5 a new profile holds, a paid reward
        // leaves 45.
        dialog->amountTemp = 40;
        menu = Spawn<TestMenu>("MainMenu");
        menu->dialog = dialog;
    }

    static Text* Label(GameObject& panel, const char* name) {
        GameObject* object = GameObject::Create(name);
        object->GetTransform().SetParent(&panel.GetTransform());
        Text* text = object->AddComponent<Text>();
        // Off at the start, so a message with richText on shows that opening the dialog switched
        // it on.
        text->richText = false;
        return text;
    }

    bool IsOpen() const { return dialog->GetGameObject().ActiveSelf(); }
    // Goes through the button's click handler instead of calling the dialog, so the link between
    // the button and the dialog is tested too.
    void Press() { okButton->OnPointerClick(PointerEventData{}); }

    Ref<Text> title, msg, caption;
    Ref<Button> okButton;
    Ref<QX::DialogBox> dialog;
    // A plain pointer, unlike the Ref members, so it does not turn null when the menu is destroyed
    // and must not be read after that.
    TestMenu* menu = nullptr;
};

TEST_F(DialogTest, ShowDialogOpensTheMenusDialogWithItsTexts) {
    controller.ShowDialog("Congratulation !", "You just get <color=\"red\">150</color> Coins",
                          "CLAIM", Recorder("claim"), true);
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(title->text, "Congratulation !");
    EXPECT_EQ(caption->text, "CLAIM");
    EXPECT_TRUE(msg->richText);
    // PlainText drops the color tags and keeps the 150 between them.
    EXPECT_EQ(msg->PlainText(), "You just get 150 Coins");

    Press();
    EXPECT_EQ(calls, (std::vector<std::string>{"claim:true"}));
    EXPECT_FALSE(IsOpen());
    dialog->OnButtonCall(false);
    EXPECT_EQ(calls.back(), "claim:false") << "the callback stays set";
}

TEST_F(DialogTest, ADialogWithoutACallbackJustCloses) {
    // The callback is empty here, so the press has to close the dialog without trying to call it.
    controller.ShowDialog("Video Not Available", "Check your internet connection and try again .",
                          "OK", {}, false);
    ASSERT_TRUE(IsOpen());
    Press();
    EXPECT_FALSE(IsOpen());
}

TEST_F(DialogTest, WithAnAnimatorTheClosingAnimationHidesIt) {
    std::filesystem::create_directories(folder / "animators");
    // The Quit trigger leads from Open to Closing, which lasts 0.25 s and calls Hide at time 1.0,
    // its end as a fraction of its length. The file's base name is what SetControllerName looks
    // up.
    std::ofstream(folder / "animators" / "Dialog.json") << R"json({
        "parameters": [{"name": "Quit", "type": "trigger"}],
        "layers": [{"default": "Open",
            "states": [{"name": "Open", "length": 1.0, "loop": true},
                       {"name": "Closing", "length": 0.25,
                        "events": [{"time": 1.0, "method": "Hide"}]}],
            "transitions": [{"from": "Open", "to": "Closing",
                             "conditions": [{"param": "Quit"}]}]}]})json";
    AnimatorControllerLibrary controllers(folder / "animators");
    engine.AddSystem<AnimationSystem>(&controllers);
    dialog->GetGameObject().AddComponent<Animator>()->SetControllerName("Dialog");

    controller.ShowDialog("Alert", "You just need to watch 1 more Ads to get Cash Pack", "CLAIM",
                          Recorder("alert"), false);
    engine.RunFrames(2);
    Press();
    EXPECT_EQ(calls, (std::vector<std::string>{"alert:true"}));
    EXPECT_TRUE(IsOpen()) << "the closing animation plays first";
    // Half a second at 60 frames a second, twice the length of the closing state, so Hide has been
    // called by then.
    engine.RunFrames(30);
    EXPECT_FALSE(IsOpen());

    // The animator points into the library, which goes before the fixture's engine.
    Object::Destroy(&dialog->GetGameObject());
    engine.Tick();
}

TEST_F(DialogTest, ShowDialogWithoutALiveMenuShowsNothing) {
    Object::Destroy(menu);
    // The tick completes the destruction. Without it the menu could still be found through
    // Instance.
    engine.Tick();
    ASSERT_FALSE(QX::MainMenuHost::Instance);
    controller.ShowDialog("Alert", "You just need to watch 2 more Ads to get Gold Pack", "CLAIM",
                          Recorder("alert"), false);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(title->text, "");
}

TEST_F(DialogTest, WatchingTheVideoGrantsTheGoldAndCloses) {
    ASSERT_TRUE(StartAdverts());
    controller.ShowDialog("Daily reward", "Watch a video for double", "CLAIM", {}, true);
    dialog->OnWatchVideo();
    EXPECT_EQ(SavedData::GetString("RewardedAdPlacement"), "DailyRewardX2Claimed");
    ASSERT_TRUE(WatchAdvertToTheEnd());
    // The amount arrives through the menu's AddGold, and the gold then stands at 5 + 40.
    EXPECT_EQ(menu->added, (std::vector<int>{40}));
    EXPECT_EQ(controller.Gold(), 45);
    EXPECT_FALSE(IsOpen());
}

TEST_F(DialogTest, AVideoWithoutItsRewardLeavesTheDialogOpen) {
    ASSERT_TRUE(StartAdverts());
    controller.ShowDialog("Daily reward", "Watch a video for double", "CLAIM", {}, true);
    dialog->OnWatchVideo();
    ASSERT_TRUE(CloseAdvertEarly());
    EXPECT_TRUE(menu->added.empty());
    EXPECT_EQ(controller.Gold(), 5);
    EXPECT_TRUE(IsOpen());
}

TEST_F(DialogTest, GoldEarnedAfterTheMenuClosedIsStillGranted) {
    // No facade to show the video: the result is delivered by hand.
    controller.ShowDialog("Daily reward", "Watch a video for double", "CLAIM", {}, true);
    dialog->OnWatchVideo();
    // Dialog and menu both go while the callback is still stored in the controller. When it runs,
    // it must not reach into either of them and has to get the 40 some other way.
    Object::Destroy(&dialog->GetGameObject());
    Object::Destroy(menu);
    engine.Tick();
    ASSERT_FALSE(dialog);
    controller.ActionVideo(true);
    EXPECT_EQ(controller.Gold(), 45) << "paid into the profile directly";
}

}  // namespace
}  // namespace dv::test
