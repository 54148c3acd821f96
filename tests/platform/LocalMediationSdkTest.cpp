/*
 * Drives the local mediation SDK frame by frame on a test engine and checks which events it
 * raises, in what order and after how long, and how an advert holds the game and its sound. Record
 * turns the events into text lines in `raised`, which a test compares and clears between its
 * steps. Time passes only through Tick, RunFrames and RunSeconds, so latencies and advert lengths
 * are counted in frames. The usual order is load, let the latency pass, show, then close or wait.
 * The final tests cover scene loads, an SDK destroyed under its advert, and a second engine.
 */
#include "platform/ads/LocalMediationSdk.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/ads/LocalAdScreen.h"
#include "tests/platform/AdNetworkFixture.h"
#include "tests/support/CodeSceneSource.h"
#include "tests/support/ScopedSettings.h"

namespace dv::platform {
namespace {

using nlohmann::json;

const std::string kInter = "56365f51a87f2dfa";
const std::string kRewarded = "ba8b2224c4f1589c";
const std::string kAppOpen = "ENTER_AppOpen_AD_UNIT_ID_HERE";
const std::string kBanner = "ENTER_BANNER_AD_UNIT_ID_HERE";

// A behaviour of the game that counts its frames: it holds while the game is paused.
class FrameCounter : public Behaviour {
public:
    int frames = 0;

protected:
    void Update() override { ++frames; }
};

class LocalMediationSdkTest : public test::AdNetworkFixture {
protected:
    // Records every event of SDK into `raised` as "Event unit" lines.
    void Record(LocalMediationSdk& sdk) {
        // Makes a listener for the events that pass a unit and its advert info. EVENT is kept as a
        // pointer, which is fine for the string literals given below.
        auto line = [this](const char* event) {
            return [this, event](const std::string& unit, const MediationAdInfo&) {
                raised.push_back(std::string(event) + " " + unit);
            };
        };
        auto failure = [this](const char* event) {
            // The trailing pack takes whatever else an event passes, so one listener serves both
            // load failures and display failures.
            return [this, event](const std::string& unit, const AdError& error, auto&&...) {
                raised.push_back(std::string(event) + " " + unit + " " +
                                 std::to_string(error.code) + " " + error.message);
            };
        };
        sdk.InterstitialLoaded.AddListener(line("InterstitialLoaded"));
        sdk.InterstitialLoadFailed.AddListener(failure("InterstitialLoadFailed"));
        sdk.InterstitialDisplayFailed.AddListener(failure("InterstitialDisplayFailed"));
        sdk.InterstitialHidden.AddListener(line("InterstitialHidden"));
        sdk.InterstitialRevenuePaid.AddListener(line("InterstitialRevenuePaid"));
        sdk.RewardedLoaded.AddListener(line("RewardedLoaded"));
        sdk.RewardedLoadFailed.AddListener(failure("RewardedLoadFailed"));
        sdk.RewardedDisplayFailed.AddListener(failure("RewardedDisplayFailed"));
        sdk.RewardedDisplayed.AddListener(line("RewardedDisplayed"));
        sdk.RewardedHidden.AddListener(line("RewardedHidden"));
        sdk.RewardedRevenuePaid.AddListener(line("RewardedRevenuePaid"));
        // This event carries a reward between the unit and the info, so it needs a listener of its
        // own. The label is recorded to show which reward was granted.
        sdk.RewardedReceivedReward.AddListener(
            [this](const std::string& unit, const AdReward& reward, const MediationAdInfo&) {
                raised.push_back("RewardedReceivedReward " + unit + " " + reward.label);
            });
        sdk.AppOpenDisplayed.AddListener(line("AppOpenDisplayed"));
        sdk.AppOpenHidden.AddListener(line("AppOpenHidden"));
        sdk.AppOpenRevenuePaid.AddListener(line("AppOpenRevenuePaid"));
        sdk.BannerLoaded.AddListener(line("BannerLoaded"));
        sdk.BannerLoadFailed.AddListener(failure("BannerLoadFailed"));
        sdk.BannerClicked.AddListener(line("BannerClicked"));
        sdk.BannerExpanded.AddListener(line("BannerExpanded"));
        sdk.BannerCollapsed.AddListener(line("BannerCollapsed"));
        sdk.BannerRevenuePaid.AddListener(line("BannerRevenuePaid"));
    }
    // Loads a rewarded advert and shows it; the advert is on the screen after this.
    void ShowLoadedRewarded(LocalMediationSdk& sdk) {
        sdk.LoadRewarded(kRewarded);
        RunSeconds(1.0);
        ASSERT_TRUE(sdk.IsRewardedReady(kRewarded));
        // Drops the load's events, so that `raised` starts with those of the show.
        raised.clear();
        sdk.ShowRewarded(kRewarded);
        engine.Tick();
        ASSERT_TRUE(sdk.IsFullScreenShowing());
    }
};

struct LoadCase {
    const char* name;
    json settings;  // under ads.mediation.interstitial
    // At 60 frames a second: 0.5 s is 30 frames and 2 s is 120. An instant answer still takes 1.
    int framesToAnswer;
    std::string answer;
};

TEST_F(LocalMediationSdkTest, LoadsAnswerAfterTheirSetLatencyFilledOrNotAsSettingsSay) {
    const LoadCase cases[] = {
        {"filled after 1 s", json::object(), 60, "InterstitialLoaded " + kInter},
        {"filled after 0.5 s", {{"loadSeconds", 0.5}}, 30, "InterstitialLoaded " + kInter},
        {"no fill with its code",
         {{"fill", 0.0}, {"loadSeconds", 2.0}, {"noFill", {{"code", 204}, {"message", "Nothing"}}}},
         120,
         "InterstitialLoadFailed " + kInter + " 204 Nothing"},
        // Even an instant answer waits for the next frame.
        {"instant", {{"loadSeconds", 0.0}}, 1, "InterstitialLoaded " + kInter},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const test::ScopedSettings settings{
            json{{"ads", {{"mediation", {{"interstitial", c.settings}}}}}}};
        // Built without options, so it takes them from the settings put in place just above. They
        // have to be set before it.
        LocalMediationSdk sdk;
        Record(sdk);
        sdk.LoadInterstitial(kInter);
        EXPECT_TRUE(raised.empty()) << "never inside the call";
        // Stops one frame short of the answer. For the 1 s case 59 frames stay silent and the
        // 60th, ticked below, raises the event; for the instant case this runs no frame at all.
        engine.RunFrames(c.framesToAnswer - 1);
        EXPECT_TRUE(raised.empty());
        EXPECT_FALSE(sdk.IsInterstitialReady(kInter));
        engine.Tick();
        EXPECT_EQ(raised, std::vector<std::string>{c.answer});
        // The whole word is needed to tell the two apart, since "InterstitialLoadFailed" shares
        // the start "InterstitialLoad".
        EXPECT_EQ(sdk.IsInterstitialReady(kInter), c.answer.starts_with("InterstitialLoaded"));
        raised.clear();
    }
}

TEST_F(LocalMediationSdkTest, FillsFollowTheSeedAndRepeatWithIt) {
    // Gives the answers of 24 loads as a string, 1 for a fill and 0 for none. Each call builds a
    // new SDK, so nothing but the seed carries over into it.
    auto fills = [this](std::uint32_t seed) {
        AdNetworkOptions options = Options("mediation");
        options.seed = seed;
        options.Format(AdFormat::Rewarded).fill = 0.5;
        // With no latency each load answers in the very next frame, so one Tick per load keeps the
        // answers in order.
        options.Format(AdFormat::Rewarded).loadSeconds = 0.0;
        LocalMediationSdk sdk(options);
        std::string answers;
        sdk.RewardedLoaded.AddListener([&](auto&&...) { answers += '1'; });
        sdk.RewardedLoadFailed.AddListener([&](auto&&...) { answers += '0'; });
        for (int i = 0; i < 24; ++i) {
            // A new unit each time, so that no load meets an advert that an earlier one left
            // ready.
            sdk.LoadRewarded("unit" + std::to_string(i));
            engine.Tick();
        }
        return answers;
    };
    const std::string first = fills(7);
    EXPECT_EQ(first.size(), 24u);
    // A fill rate of 0.5 should give both answers among 24 loads. A string of one kind would make
    // the comparisons below say little.
    EXPECT_NE(first.find('0'), std::string::npos);
    EXPECT_NE(first.find('1'), std::string::npos);
    EXPECT_EQ(fills(7), first);
    EXPECT_NE(fills(8), first);
}

TEST_F(LocalMediationSdkTest, ARewardedAdvertPlayedToItsEndRewardsBeforeItHides) {
    LocalMediationSdk sdk(Options("mediation"));
    Record(sdk);
    ShowLoadedRewarded(sdk);
    // Showing an advert pays at once, while the reward waits for its end.
    EXPECT_EQ(raised, (std::vector<std::string>{"RewardedDisplayed " + kRewarded,
                                                "RewardedRevenuePaid " + kRewarded}));
    raised.clear();
    // The advert plays for 15 s. This stops just before its end, and the next second passes it.
    RunSeconds(14.5);
    EXPECT_TRUE(raised.empty()) << "no reward before the end";
    EXPECT_TRUE(sdk.FullScreen()->CloseButtonShown()) << "closable after 5 s";
    RunSeconds(1.0);
    EXPECT_EQ(raised, std::vector<std::string>{"RewardedReceivedReward " + kRewarded + " coins"});
    EXPECT_TRUE(sdk.IsFullScreenShowing()) << "the player closes it";
    EXPECT_TRUE(sdk.PressFullScreenClose());
    engine.Tick();
    EXPECT_FALSE(sdk.IsFullScreenShowing());
    EXPECT_EQ(raised.back(), "RewardedHidden " + kRewarded);
    // One reward and one hidden event: closing does not grant the reward again.
    EXPECT_EQ(raised.size(), 2u);
    EXPECT_FALSE(sdk.IsRewardedReady(kRewarded)) << "a shown advert is spent";
}

TEST_F(LocalMediationSdkTest, ClosingARewardedAdvertEarlyGrantsNothing) {
    LocalMediationSdk sdk(Options("mediation"));
    Record(sdk);
    ShowLoadedRewarded(sdk);
    // The button appears at 5 s: 4.5 s is too early, and the half second below reaches it.
    RunSeconds(4.5);
    EXPECT_FALSE(sdk.FullScreen()->CloseButtonShown());
    EXPECT_FALSE(sdk.PressFullScreenClose()) << "no close button before 5 s";
    RunSeconds(0.5);
    ASSERT_TRUE(sdk.FullScreen()->CloseButtonShown());
    raised.clear();
    EXPECT_TRUE(sdk.PressFullScreenClose());
    // Longer than the 15 s the advert would have played, so a reward still pending after the close
    // would show up here.
    RunSeconds(20.0);
    EXPECT_EQ(raised, std::vector<std::string>{"RewardedHidden " + kRewarded});
}

TEST_F(LocalMediationSdkTest, TheCloseButtonClosesOnATapOfThePlayer) {
    LocalMediationSdk sdk(Options("mediation"));
    Record(sdk);
    sdk.LoadInterstitial(kInter);
    RunSeconds(1.0);
    sdk.ShowInterstitial(kInter);
    RunSeconds(5.0);
    const LocalAdScreen* screen = sdk.FullScreen();
    ASSERT_NE(screen, nullptr);
    const GameObject* close = nullptr;
    for (GameObject* object : screen->GetGameObject().SelfAndDescendants(false)) {
        if (object->Name() == "Close") close = object;
    }
    ASSERT_NE(close, nullptr) << "the close button shows once it has played";
    // The tap goes through the input system at the place where the button is drawn, so this also
    // covers its layout and hit test, which PressFullScreenClose passes by.
    const Vector2 centre = close->GetComponent<RectTransform>()->ScreenRect().Center();
    TapAt(centre.x, centre.y);
    engine.Tick();
    EXPECT_FALSE(sdk.IsFullScreenShowing());
    EXPECT_EQ(raised.back(), "InterstitialHidden " + kInter);
}

TEST_F(LocalMediationSdkTest, WithAutoCloseAnAdvertClosesItselfOnceItHasPlayed) {
    AdNetworkOptions options = Options("mediation");
    options.autoClose = true;
    LocalMediationSdk sdk(options);
    Record(sdk);
    ShowLoadedRewarded(sdk);
    raised.clear();
    // Together with the 0.2 s below this brackets the end at 15 s: still open just before it,
    // closed just after.
    RunSeconds(14.9);
    EXPECT_TRUE(sdk.IsFullScreenShowing());
    RunSeconds(0.2);
    EXPECT_FALSE(sdk.IsFullScreenShowing());
    // Same order as with a player's close: the reward first, then hidden.
    EXPECT_EQ(raised, (std::vector<std::string>{"RewardedReceivedReward " + kRewarded + " coins",
                                                "RewardedHidden " + kRewarded}));
}

TEST_F(LocalMediationSdkTest, AFullScreenAdvertHoldsTheGameAndDucksItsSoundUntilItCloses) {
    LocalMediationSdk sdk(Options("mediation"));
    auto* game = GameObject::Create("Level")->AddComponent<FrameCounter>();
    // Starts from a running game, so the pause seen below can only come from the advert.
    engine.SetPaused(false);
    sdk.LoadInterstitial(kInter);
    RunSeconds(1.0);
    sdk.ShowInterstitial(kInter);
    // Checked without a tick in between: the hold and the lower volume must take effect inside the
    // show call, before the game gets another frame.
    EXPECT_TRUE(engine.IsPaused());
    EXPECT_FLOAT_EQ(audio.DuckVolume(), LocalAdScreen::kDuckedVolume);
    const int before = game->frames;
    input.PressBack();
    RunSeconds(3.0);
    EXPECT_EQ(game->frames, before) << "the level holds under the advert";
    EXPECT_TRUE(sdk.IsFullScreenShowing()) << "the back button does not close it";
    // A point away from the advert's button. The advert must still catch it as a tap on the UI.
    TapAt(300.0f, 700.0f);
    EXPECT_TRUE(EventSystem::PointerOverUI()) << "a tap under the advert never reaches the world";

    // The game's own pause, taken under the advert, outlasts it.
    engine.SetPaused(true);
    RunSeconds(2.0);
    // The advert has run for 5 s in all, 3 s and 2 s, so its button is there.
    ASSERT_TRUE(sdk.PressFullScreenClose());
    EXPECT_FALSE(sdk.PressFullScreenClose()) << "closed once";
    EXPECT_FLOAT_EQ(audio.DuckVolume(), 1.0f);
    // The advert's hold and the game's own pause are kept apart. Ending the first must leave the
    // second in place.
    EXPECT_TRUE(engine.IsPaused());
    engine.SetPaused(false);
    EXPECT_FALSE(engine.IsPaused()) << "the advert's hold was released exactly once";
    engine.Tick();
    // One tick, one frame: the level runs again and has not made up for the frames it was held.
    EXPECT_EQ(game->frames, before + 1);
}

TEST_F(LocalMediationSdkTest, LoadsAnswerWhileTheGameIsPaused) {
    LocalMediationSdk sdk(Options("mediation"));
    Record(sdk);
    // Load latency must not follow the game's pause, or an advert asked for in a pause menu would
    // never arrive.
    engine.SetPaused(true);
    sdk.LoadInterstitial(kInter);
    RunSeconds(1.0);
    EXPECT_EQ(raised, std::vector<std::string>{"InterstitialLoaded " + kInter});
}

struct ShowFailureCase {
    const char* name;
    bool load;
    double showFailure;
    std::string answer;
};

TEST_F(LocalMediationSdkTest, AShowThatCannotPlayFailsInALaterFrameAndHoldsNothing) {
    const ShowFailureCase cases[] = {
        {"nothing loaded", false, 0.0,
         "InterstitialDisplayFailed " + kInter + " -1 No advert is ready for this ad unit"},
        {"the network fails it", true, 1.0,
         "InterstitialDisplayFailed " + kInter + " 9 Broken creative"},
    };
    for (const ShowFailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        AdNetworkOptions options = Options("mediation");
        // A chance, like fill: 0.0 never fails the show and 1.0 always does.
        options.Format(AdFormat::Interstitial).showFailure = c.showFailure;
        options.Format(AdFormat::Interstitial).showError = {9, "Broken creative"};
        LocalMediationSdk sdk(options);
        Record(sdk);
        if (c.load) sdk.LoadInterstitial(kInter);
        // Both cases wait the same second. In the first there is no load to answer, so the show
        // finds nothing ready.
        RunSeconds(1.0);
        raised.clear();
        sdk.ShowInterstitial(kInter);
        EXPECT_TRUE(raised.empty());
        engine.Tick();
        EXPECT_EQ(raised, std::vector<std::string>{c.answer});
        // A failed show must not leave the screen open, the game paused or the sound lowered, for
        // no close would follow to undo it.
        EXPECT_FALSE(sdk.IsFullScreenShowing());
        EXPECT_FALSE(engine.IsPaused());
        EXPECT_FLOAT_EQ(audio.DuckVolume(), 1.0f);
        raised.clear();
    }
}

struct PaidCase {
    AdFormat format;
    std::string unit;
    const char* infoFormat;
    double revenue;
};

TEST_F(LocalMediationSdkTest, PaidEventsCarryTheUnitFormatNetworkAndConfiguredRevenue) {
    const PaidCase cases[] = {
        {AdFormat::Interstitial, kInter, "INTER", 0.004},
        {AdFormat::Rewarded, kRewarded, "REWARDED", 0.012},
        {AdFormat::AppOpen, kAppOpen, "APPOPEN", 0.003},
    };
    for (const PaidCase& c : cases) {
        SCOPED_TRACE(c.infoFormat);
        AdNetworkOptions options = Options("mediation");
        // Only the format under test gets this revenue, so a value taken from another format would
        // not match.
        options.Format(c.format).revenue = c.revenue;
        // Lets the advert end without a press, so the next case does not start under an open one.
        options.autoClose = true;
        LocalMediationSdk sdk(options);
        std::vector<MediationAdInfo> paid;
        auto keep = [&](const std::string&, const MediationAdInfo& info) { paid.push_back(info); };
        // The same listener sits on all three events, so finding exactly one entry also shows that
        // no other format paid.
        sdk.InterstitialRevenuePaid.AddListener(keep);
        sdk.RewardedRevenuePaid.AddListener(keep);
        sdk.AppOpenRevenuePaid.AddListener(keep);
        if (c.format == AdFormat::Interstitial) sdk.LoadInterstitial(c.unit);
        if (c.format == AdFormat::Rewarded) sdk.LoadRewarded(c.unit);
        if (c.format == AdFormat::AppOpen) sdk.LoadAppOpen(c.unit);
        RunSeconds(1.0);
        if (c.format == AdFormat::Interstitial) sdk.ShowInterstitial(c.unit);
        if (c.format == AdFormat::Rewarded) sdk.ShowRewarded(c.unit);
        if (c.format == AdFormat::AppOpen) sdk.ShowAppOpen(c.unit);
        // Long enough for the longest of these adverts, the rewarded one with 15 s, to play and
        // close.
        RunSeconds(20.0);
        ASSERT_EQ(paid.size(), 1u);
        EXPECT_EQ(paid[0].adUnitIdentifier, c.unit);
        EXPECT_EQ(paid[0].adFormat, c.infoFormat);
        EXPECT_EQ(paid[0].networkName, "mediation");
        EXPECT_DOUBLE_EQ(paid[0].revenue, c.revenue);
    }
}

TEST_F(LocalMediationSdkTest, TheBannerIsCreatedHiddenShownAndHiddenOnRequest) {
    LocalMediationSdk sdk(Options("mediation"));
    Record(sdk);
    sdk.CreateBanner(kBanner, BannerPosition::Bottom);
    sdk.SetBannerBackgroundColor(kBanner, Color::Clear());
    RunSeconds(1.0);
    // Only the load is reported. A banner that nobody sees pays nothing until it is shown below.
    EXPECT_EQ(raised, std::vector<std::string>{"BannerLoaded " + kBanner});
    EXPECT_FALSE(sdk.IsBannerVisible(kBanner)) << "created hidden";
    EXPECT_FALSE(sdk.TapBanner(kBanner));

    sdk.ShowBanner(kBanner);
    engine.Tick();
    EXPECT_TRUE(sdk.IsBannerVisible(kBanner));
    EXPECT_EQ(raised.back(), "BannerRevenuePaid " + kBanner);
    // 320 x 50 points at the bottom centre: a third of the canvas wide.
    const Rect rect = sdk.BannerRect(kBanner).value_or(Rect{});
    // A point is 1.125 canvas units here: 320 x 50 points become 360 x 56.25 on a canvas 1080
    // wide, centred at x 540.
    EXPECT_FLOAT_EQ(rect.width, 360.0f);
    EXPECT_FLOAT_EQ(rect.height, 56.25f);
    EXPECT_FLOAT_EQ(rect.Center().x, 540.0f);
    EXPECT_FLOAT_EQ(rect.y, 0.0f);

    raised.clear();
    TapAt(rect.Center().x, rect.Center().y);
    RunSeconds(0.1);
    EXPECT_EQ(raised,
              (std::vector<std::string>{"BannerClicked " + kBanner, "BannerExpanded " + kBanner,
                                        "BannerCollapsed " + kBanner}));

    sdk.HideBanner(kBanner);
    EXPECT_FALSE(sdk.IsBannerVisible(kBanner));
    raised.clear();
    // The rectangle was read while the banner showed, so this taps the very place that took the
    // tap before.
    TapAt(rect.Center().x, rect.Center().y);
    RunSeconds(0.1);
    EXPECT_TRUE(raised.empty()) << "a hidden banner takes no tap";

    sdk.DestroyBanner(kBanner);
    // An empty result, unlike the hidden banner, which still exists.
    EXPECT_FALSE(sdk.BannerRect(kBanner));
}

TEST_F(LocalMediationSdkTest, TheBannerReloadsOnItsOwnAndPaysForEachAdvertShown) {
    LocalMediationSdk sdk(Options("mediation"));
    Record(sdk);
    sdk.CreateBanner(kBanner, BannerPosition::Top);
    sdk.ShowBanner(kBanner);
    // First load 1 s, refresh interval 30 s, second load 1 s, and half a second to spare: time for
    // exactly two adverts.
    RunSeconds(1.0 + 30.0 + 1.0 + 0.5);
    EXPECT_EQ(raised, (std::vector<std::string>{
                          "BannerLoaded " + kBanner, "BannerRevenuePaid " + kBanner,
                          "BannerLoaded " + kBanner, "BannerRevenuePaid " + kBanner}));
    const Rect rect = sdk.BannerRect(kBanner).value_or(Rect{});
    // The canvas is 1920 high, so the banner's upper edge touches its top.
    EXPECT_FLOAT_EQ(rect.Max().y, 1920.0f) << "at the top";
}

TEST_F(LocalMediationSdkTest, StartsInALaterFrameWithItsKey) {
    LocalMediationSdk sdk(Options("mediation"));
    int started = 0;
    sdk.OnInitialized.AddListener([&] { ++started; });
    sdk.SetSdkKey("key");
    sdk.Initialize();
    // As with loads, the event waits for a later frame, which leaves the caller time to finish its
    // own setup after Initialize().
    EXPECT_EQ(started, 0);
    engine.Tick();
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(sdk.IsInitialized());
    EXPECT_EQ(sdk.SdkKey(), "key");
}

TEST_F(LocalMediationSdkTest, TheMediumRectangleShowsAndHidesAtItsSize) {
    LocalMediationSdk sdk(Options("mediation"));
    sdk.CreateMRec("ENTER_MREC_AD_UNIT_ID_HERE", BannerPosition::TopLeft);
    sdk.ShowMRec("ENTER_MREC_AD_UNIT_ID_HERE");
    // The show was asked for before the load had answered. It has to be remembered and take effect
    // once the advert arrives after 1 s.
    RunSeconds(1.1);
    EXPECT_TRUE(sdk.IsBannerVisible("ENTER_MREC_AD_UNIT_ID_HERE"));
    const Rect rect = sdk.BannerRect("ENTER_MREC_AD_UNIT_ID_HERE").value_or(Rect{});
    // The same 1.125 units per point as for the banner: 300 x 250 points are 337.5 x 281.25 units.
    EXPECT_FLOAT_EQ(rect.width, 300.0f * 1.125f);
    EXPECT_FLOAT_EQ(rect.height, 250.0f * 1.125f);
    EXPECT_FLOAT_EQ(rect.x, 0.0f);
    sdk.HideMRec("ENTER_MREC_AD_UNIT_ID_HERE");
    EXPECT_FALSE(sdk.IsBannerVisible("ENTER_MREC_AD_UNIT_ID_HERE"));
}

TEST_F(LocalMediationSdkTest, AdvertsAndTheirTimersOutliveASceneLoad) {
    for (const char* name : {"MainMenu", "GamePlay"}) {
        // The scenes stay empty. Their source only reports success, as the test needs the switch
        // and not the content.
        engine.Scenes().AddToBuild(name, std::make_unique<test::CodeSceneSource>(
                                             [](Scene&, std::string&) { return true; }));
    }
    ASSERT_TRUE(engine.Scenes().Load(0));
    LocalMediationSdk sdk(Options("mediation"));
    Record(sdk);
    sdk.LoadInterstitial(kInter);
    engine.Tick();
    // Asked for one frame into the load's latency, so the timer has to run on across the change of
    // scene.
    ASSERT_TRUE(SceneManager::LoadScene("GamePlay"));
    RunSeconds(1.0);
    EXPECT_EQ(raised, std::vector<std::string>{"InterstitialLoaded " + kInter});
    sdk.ShowInterstitial(kInter);
    engine.Tick();
    ASSERT_TRUE(SceneManager::LoadScene("MainMenu"));
    // Lets the scene change take place while the advert is open.
    engine.Tick();
    EXPECT_TRUE(sdk.IsFullScreenShowing()) << "the advert stays over the new scene";
    RunSeconds(5.0);
    EXPECT_TRUE(sdk.PressFullScreenClose());
    // The close still reaches the SDK's listeners although the scene in which the advert opened is
    // gone.
    engine.Tick();
    EXPECT_EQ(raised.back(), "InterstitialHidden " + kInter);
}

TEST_F(LocalMediationSdkTest, AnSdkThatGoesWhileItsAdvertShowsGivesTheGameBack) {
    auto sdk = std::make_unique<LocalMediationSdk>(Options("mediation"));
    sdk->LoadRewarded(kRewarded);
    RunSeconds(1.0);
    sdk->ShowRewarded(kRewarded);
    engine.Tick();
    ASSERT_TRUE(engine.IsPaused());
    EXPECT_TRUE(LocalAdNetwork::AnyFullScreenOpen());
    sdk.reset();
    // No tick after the reset: the destructor itself must release the pause and the volume, as
    // nothing else would do it later.
    EXPECT_FALSE(engine.IsPaused());
    EXPECT_FLOAT_EQ(audio.DuckVolume(), 1.0f);
    // Runs past the advert's 15 s, so a timer that outlived the SDK would be noticed.
    RunSeconds(20.0);
    EXPECT_FALSE(LocalAdNetwork::AnyFullScreenOpen());
}

// The count of open screens outlives engines: one closed under an advert must not leave the
// next engine believing an advert still shows (it would refuse every advert after).
TEST(LocalAdScreenCount, AnAdvertShowingWhenItsEngineClosesIsNotOpenInTheNextEngine) {
    // Gives back the result and leaves the check to the caller, since an ASSERT macro can only be
    // used in a function that returns nothing.
    const auto showRewarded = [](Engine& engine, LocalMediationSdk& sdk) {
        sdk.LoadRewarded(kRewarded);
        engine.RunFrames(test::AdNetworkFixture::kFramesPerSecond);
        sdk.ShowRewarded(kRewarded);
        engine.Tick();
        return sdk.IsFullScreenShowing();
    };
    {
        // Both live in this block, so the advert is still showing when they go: the SDK first,
        // then the engine.
        Engine first;
        LocalMediationSdk sdk(test::AdNetworkFixture::Options("mediation"));
        ASSERT_TRUE(showRewarded(first, sdk));
        ASSERT_TRUE(LocalAdNetwork::AnyFullScreenOpen());
    }
    // Created only after the first engine is gone, so the two never exist side by side.
    Engine second;
    EXPECT_FALSE(LocalAdNetwork::AnyFullScreenOpen());
    LocalMediationSdk sdk(test::AdNetworkFixture::Options("mediation"));
    // The stronger check: a stale count would make the SDK refuse this show.
    EXPECT_TRUE(showRewarded(second, sdk)) << "the first engine's advert still counted as open";
}

TEST_F(LocalMediationSdkTest, OnlyOneFullScreenAdvertShowsAtATime) {
    LocalMediationSdk sdk(Options("mediation"));
    Record(sdk);
    sdk.LoadInterstitial(kInter);
    sdk.LoadAppOpen(kAppOpen);
    RunSeconds(1.0);
    sdk.ShowInterstitial(kInter);
    // Both adverts are ready, so the only reason to refuse this one is the interstitial opened the
    // line before.
    sdk.ShowAppOpen(kAppOpen);
    RunSeconds(0.1);
    EXPECT_TRUE(sdk.IsAppOpenReady(kAppOpen)) << "the refused show spends nothing";
    // The interstitial keeps the screen; the later request neither replaces it nor covers it.
    EXPECT_EQ(sdk.FullScreen()->Ad().format, AdFormat::Interstitial);
}

}  // namespace
}  // namespace dv::platform
