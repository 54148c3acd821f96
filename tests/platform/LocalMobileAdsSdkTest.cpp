/*
 * Drives LocalMobileAdsSdk, its adverts and its banner views frame by frame and checks which
 * events they raise, in what order and when. A typical test loads through a callback, runs the
 * engine until the answer is in, attaches listeners that append text to the shared list `raised`,
 * and compares that list after further frames. Load answers and show events come in a later frame
 * than the call, so tests check both sides of a tick. Later tests cover lifetimes: a view that
 * outlives its SDK, two networks competing for the screen, and an engine that ends while an advert
 * is up.
 */
#include "platform/ads/LocalMobileAdsSdk.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/LocalAdScreen.h"
#include "platform/ads/LocalMediationSdk.h"
#include "platform/ads/LocalMobileAd.h"
#include "platform/ads/LocalMobileBannerView.h"
#include "platform/toast/LocalToast.h"
#include "tests/platform/AdNetworkFixture.h"
#include "tests/support/ScopedSettings.h"

namespace dv::platform {
namespace {

using nlohmann::json;

const std::string kUnit = "ENTER_MREC_AD_UNIT_ID_HERE";

// What one load answered.
struct Answer {
    // A filled load sets `ad` and leaves `error` empty; a load without fill does the opposite. The
    // table test below checks both directions.
    std::shared_ptr<MobileAd> ad;
    std::optional<AdError> error;
};

class LocalMobileAdsSdkTest : public test::AdNetworkFixture {
protected:
    // The callback holds a reference to `answer`, so that variable must stay alive until the load
    // has answered. An empty optional means no answer yet, which differs from an answer carrying
    // an error.
    MobileAdsSdk::LoadCallback Keep(std::optional<Answer>& answer) {
        return [&answer](std::shared_ptr<MobileAd> ad, std::optional<AdError> error) {
            answer = Answer{std::move(ad), std::move(error)};
        };
    }
    // A rewarded advert, loaded.
    std::shared_ptr<MobileAd> LoadRewarded(LocalMobileAdsSdk& sdk) {
        // The callback writes into this local, so the second run below has to cover the load's
        // latency before the method returns.
        std::optional<Answer> answer;
        sdk.LoadRewarded(kUnit, "game", Keep(answer));
        RunSeconds(1.0);
        // EXPECT is used because ASSERT needs a function returning void. A failed load therefore
        // returns null, and callers assert on the pointer before they use it.
        EXPECT_TRUE(answer && answer->ad);
        return answer ? answer->ad : nullptr;
    }
    // Records the events of AD into `raised`.
    void Record(MobileAd& ad) {
        // Listeners write to the fixture's list, so a test that cares about one phase clears
        // `raised` first. Each event becomes one string, which lets a single vector comparison
        // check content, order and absence of extras.
        ad.Opened.AddListener([this] { raised.push_back("Opened"); });
        ad.Impression.AddListener([this] { raised.push_back("Impression"); });
        ad.Paid.AddListener([this](const AdPaidValue& paid) {
            raised.push_back("Paid " + std::to_string(paid.value) + " " + paid.currencyCode + " " +
                             std::to_string(paid.precision));
        });
        ad.Closed.AddListener([this] { raised.push_back("Closed"); });
        ad.ShowFailed.AddListener(
            [this](const AdError& error) { raised.push_back("ShowFailed " + error.message); });
    }
    std::function<void(const AdReward&)> RewardInto() {
        return [this](const AdReward& reward) { raised.push_back("Reward " + reward.label); };
    }
};

struct MobileLoadCase {
    const char* name;
    json settings;  // under ads.mobile.interstitial
    // Counted at 60 frames a second: a loadSeconds of 0.25 gives 0.25 * 60 = 15 frames, and the
    // filled row, which sets nothing, expects 60 frames, or one second.
    int framesToAnswer;
    bool filled;
    // Compared only when the load answers with an error, so the filled row leaves it empty.
    AdError error;
};

TEST_F(LocalMobileAdsSdkTest, LoadsAnswerTheirCallbackAfterTheSetLatencyWithAnAdvertOrAnError) {
    // A braced list of pairs that each start with a string becomes a JSON object, so the second
    // row's settings form an object with a nested noFill object.
    const MobileLoadCase cases[] = {
        {"filled", json::object(), 60, true, {}},
        {"no fill",
         {{"fill", 0}, {"loadSeconds", 0.25}, {"noFill", {{"code", 3}, {"message", "No ad"}}}},
         15,
         false,
         {3, "No ad"}},
    };
    for (const MobileLoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The SDK below is built without options and follows these settings, so they are put in
        // place before it and, being declared first, are removed after it is gone.
        const test::ScopedSettings settings{
            json{{"ads", {{"mobile", {{"interstitial", c.settings}}}}}}};
        LocalMobileAdsSdk sdk;
        std::optional<Answer> answer;
        sdk.LoadInterstitial(kUnit, "shooter", Keep(answer));
        EXPECT_EQ(sdk.LastKeyword(), "shooter");
        // Stopping one frame short and then ticking once pins the answer to an exact frame: for 15
        // frames, nothing after 14 and an answer on the 15th.
        engine.RunFrames(c.framesToAnswer - 1);
        EXPECT_FALSE(answer) << "never inside the call, nor early";
        engine.Tick();
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->ad != nullptr, c.filled);
        EXPECT_EQ(answer->error.has_value(), !c.filled);
        if (answer->error) {
            EXPECT_EQ(answer->error->code, c.error.code);
            EXPECT_EQ(answer->error->message, c.error.message);
        }
        if (answer->ad) {
            EXPECT_TRUE(answer->ad->CanShow());
        }
    }
}

TEST_F(LocalMobileAdsSdkTest, ARewardedAdvertRewardsOnlyWhenPlayedToItsEndAndPaysInMillionths) {
    AdNetworkOptions options = Options("mobile");
    // Revenue is set in whole currency units but reported in millionths: 0.0125 * 1,000,000 =
    // 12500, the number expected in the Paid text below.
    options.Format(AdFormat::Rewarded).revenue = 0.0125;
    options.Format(AdFormat::Rewarded).currency = "EUR";
    options.Format(AdFormat::Rewarded).precision = 3;
    LocalMobileAdsSdk sdk(options);
    const std::shared_ptr<MobileAd> ad = LoadRewarded(sdk);
    ASSERT_TRUE(ad);
    Record(*ad);
    ad->Show(RewardInto());
    // The advert is spent as soon as Show is called, before a frame has run, while its events wait
    // for the next tick.
    EXPECT_FALSE(ad->CanShow()) << "shown once";
    EXPECT_TRUE(raised.empty());
    engine.Tick();
    EXPECT_EQ(raised, (std::vector<std::string>{"Opened", "Impression", "Paid 12500 EUR 3"}));
    raised.clear();
    // The two runs bracket the end of the advert: no reward after 14.5 seconds, one by 15.5. The
    // reward comes while the advert is still up, before it is closed.
    RunSeconds(14.5);
    EXPECT_TRUE(raised.empty());
    RunSeconds(1.0);
    EXPECT_EQ(raised, std::vector<std::string>{"Reward coins"});
    ASSERT_TRUE(sdk.PressFullScreenClose());
    engine.Tick();
    EXPECT_EQ(raised, (std::vector<std::string>{"Reward coins", "Closed"}));

    raised.clear();
    // A second Show reports its failure through ShowFailed in the next frame and puts nothing on
    // the screen.
    ad->Show(RewardInto());
    engine.Tick();
    EXPECT_EQ(raised,
              std::vector<std::string>{"ShowFailed The advert was already shown or released"});
    EXPECT_FALSE(sdk.IsFullScreenShowing());
}

TEST_F(LocalMobileAdsSdkTest, ClosingARewardedAdvertEarlyClosesItWithoutAReward) {
    LocalMobileAdsSdk sdk(Options("mobile"));
    const std::shared_ptr<MobileAd> ad = LoadRewarded(sdk);
    ASSERT_TRUE(ad);
    Record(*ad);
    ad->Show(RewardInto());
    // Six seconds is long enough for the close press to be accepted but well short of the reward.
    // The 15 seconds run after closing pass the moment the reward would have come, so a late one
    // would show up in the list.
    RunSeconds(6.0);
    raised.clear();
    ASSERT_TRUE(sdk.PressFullScreenClose());
    RunSeconds(15.0);
    EXPECT_EQ(raised, std::vector<std::string>{"Closed"});
    EXPECT_FALSE(engine.IsPaused());
}

TEST_F(LocalMobileAdsSdkTest, ADestroyedAdvertRaisesNothingMore) {
    AdNetworkOptions options = Options("mobile");
    options.autoClose = true;
    LocalMobileAdsSdk sdk(options);
    std::optional<Answer> answer;
    sdk.LoadInterstitial(kUnit, "game", Keep(answer));
    RunSeconds(1.0);
    ASSERT_TRUE(answer && answer->ad);
    std::shared_ptr<MobileAd> ad = answer->ad;
    Record(*ad);
    ad->Show();
    // Destroy comes before any tick, so even the Opened event of the Show just made must not
    // arrive.
    ad->Destroy();
    // Drops the test's other reference, leaving `ad` as the one it uses to query the destroyed
    // advert at the end.
    answer.reset();
    RunSeconds(6.0);
    EXPECT_TRUE(raised.empty());
    EXPECT_FALSE(sdk.IsFullScreenShowing()) << "it still played and closed";
    EXPECT_FALSE(ad->CanShow());
}

TEST_F(LocalMobileAdsSdkTest, ABannerViewShowsOnceLoadedHidesAndGoes) {
    AdNetworkOptions options = Options("mobile");
    options.Format(AdFormat::Banner).revenue = 0.0004;
    LocalMobileAdsSdk sdk(options);
    std::unique_ptr<MobileBannerView> view =
        sdk.CreateBanner(kUnit, MobileAdSize::Banner(), MobileAdPosition::TopRight);
    // Borrowed from `view` to reach the local type's own queries; it must not be used once `view`
    // is reset.
    auto* local = dynamic_cast<LocalMobileBannerView*>(view.get());
    ASSERT_NE(local, nullptr);
    view->Loaded.AddListener([this] { raised.push_back("Loaded"); });
    view->Impression.AddListener([this] { raised.push_back("Impression"); });
    view->Paid.AddListener([this](const AdPaidValue& paid) {
        raised.push_back("Paid " + std::to_string(paid.value));
    });
    view->Clicked.AddListener([this] { raised.push_back("Clicked"); });
    view->Opened.AddListener([this] { raised.push_back("Opened"); });
    view->Closed.AddListener([this] { raised.push_back("Closed"); });
    RunSeconds(2.0);
    EXPECT_FALSE(local->IsVisible()) << "nothing before a load";
    view->Load();
    // Covers the one-second load with a little to spare. The revenue of 0.0004 arrives as 0.0004 *
    // 1,000,000 = 400.
    RunSeconds(1.1);
    EXPECT_TRUE(local->IsVisible());
    EXPECT_EQ(raised, (std::vector<std::string>{"Loaded", "Impression", "Paid 400"}));
    const Rect rect = local->CanvasRect();
    // The canvas is 1080 by 1920 with y growing upwards, so a top right banner has its maximum
    // corner at (1080, 1920). At 360 wide, its left edge is at 720.
    EXPECT_FLOAT_EQ(rect.Max().x, 1080.0f) << "top right";
    EXPECT_FLOAT_EQ(rect.Max().y, 1920.0f);
    EXPECT_FLOAT_EQ(rect.width, 360.0f);

    raised.clear();
    TapAt(rect.Center().x, rect.Center().y);
    RunSeconds(0.1);
    EXPECT_EQ(raised, (std::vector<std::string>{"Clicked", "Opened", "Closed"}));

    // Hiding keeps the loaded advert: the SDK stops finding the banner by unit and refuses taps on
    // it, and Show brings it back at the same rectangle without another load.
    view->Hide();
    EXPECT_FALSE(local->IsVisible());
    EXPECT_FALSE(sdk.IsBannerVisible(kUnit));
    EXPECT_FALSE(sdk.TapBanner(kUnit));
    view->Show();
    EXPECT_TRUE(local->IsVisible());
    EXPECT_TRUE(sdk.IsBannerVisible(kUnit)) << "the SDK finds the view the game holds";
    EXPECT_EQ(sdk.BannerRect(kUnit), rect);
    view->Destroy();
    EXPECT_FALSE(local->IsVisible());
    EXPECT_FALSE(sdk.IsBannerVisible(kUnit));
    view.reset();
    // Keeps the engine running well after the view is gone, so that leftover work referring to it
    // would have time to run.
    RunSeconds(40.0);
}

TEST_F(LocalMobileAdsSdkTest, StartingAndMainLoopCallsAnswerInALaterFrame) {
    LocalMobileAdsSdk sdk(Options("mobile"));
    sdk.SetRequestConfiguration(-1, {"SIMULATOR", "5C1E8B3A9D7F40E2B6A4C8D0E2F41A97"});
    sdk.Initialize([this] { raised.push_back("Initialized"); });
    sdk.RunOnMainLoop([this] { raised.push_back("Ran"); });
    std::optional<AdError> inspector;
    sdk.OpenAdInspector([&](std::optional<AdError> error) { inspector = error; });
    // None of the three calls above may answer from inside itself. One tick then delivers them,
    // with Initialized before Ran, the order in which they were requested.
    EXPECT_TRUE(raised.empty());
    engine.Tick();
    EXPECT_EQ(raised, (std::vector<std::string>{"Initialized", "Ran"}));
    EXPECT_TRUE(sdk.IsInitialized());
    EXPECT_TRUE(inspector) << "the local network has no inspector to open";
    EXPECT_EQ(sdk.ChildDirectedTreatment(), -1);
    EXPECT_EQ(sdk.TestDeviceIds().size(), 2u);
    EXPECT_EQ(sdk.AnchoredAdaptiveSize().width, -1);
}

TEST_F(LocalMobileAdsSdkTest, ABannerViewKeptAfterItsSdkWentStillWorks) {
    auto sdk = std::make_unique<LocalMobileAdsSdk>(Options("mobile"));
    sdk->Initialize([this] { raised.push_back("Initialized"); });
    std::unique_ptr<MobileBannerView> view =
        sdk->CreateBanner(kUnit, MobileAdSize::SmartBanner(), MobileAdPosition::Top);
    view->Loaded.AddListener([this] { raised.push_back("Loaded"); });
    view->Load();
    // The SDK goes before any frame has run, with both its Initialize answer and the view's load
    // pending. The first is dropped and the second still arrives.
    sdk.reset();
    RunSeconds(1.1);
    EXPECT_EQ(raised, std::vector<std::string>{"Loaded"}) << "the SDK's own answer went with it";
    auto* local = dynamic_cast<LocalMobileBannerView*>(view.get());
    ASSERT_NE(local, nullptr);
    EXPECT_TRUE(local->IsVisible());
    EXPECT_FLOAT_EQ(local->CanvasRect().width, 1080.0f) << "a smart banner spans the screen";
}

TEST_F(LocalMobileAdsSdkTest, AnAdvertRefusedWhileAnotherNetworkShowsOneCanShowLater) {
    LocalMediationSdk mediation(Options("mediation"));
    LocalMobileAdsSdk sdk(Options("mobile"));
    mediation.LoadInterstitial("inter");
    std::optional<Answer> answer;
    sdk.LoadInterstitial(kUnit, "game", Keep(answer));
    // One second loads both networks' interstitials, so the refusal below is about the occupied
    // screen and not a missing advert.
    RunSeconds(1.0);
    ASSERT_TRUE(answer && answer->ad);
    Record(*answer->ad);
    mediation.ShowInterstitial("inter");
    answer->ad->Show();
    engine.Tick();
    EXPECT_EQ(raised,
              std::vector<std::string>{"ShowFailed Another advert is already on the screen"});
    EXPECT_FALSE(sdk.IsFullScreenShowing());
    // Unlike an advert that was already shown, one refused because the screen is taken is not used
    // up and may be shown again.
    EXPECT_TRUE(answer->ad->CanShow());
    RunSeconds(5.0);
    ASSERT_TRUE(mediation.PressFullScreenClose());
    raised.clear();
    answer->ad->Show();
    engine.Tick();
    EXPECT_TRUE(sdk.IsFullScreenShowing());
    EXPECT_EQ(raised.front(), "Opened");
}

// Without the fixture: this engine goes before the SDKs whose adverts it shows.
TEST(LocalAdsTeardown, AnEngineThatEndsUnderAnAdvertLeavesTheSdksSafeToEnd) {
    // Declared outside the inner block, so the SDK, toast, advert and view all outlive the engine
    // created there.
    LocalMobileAdsSdk mobile(test::AdNetworkFixture::Options("mobile"));
    LocalToast toast;
    std::shared_ptr<MobileAd> ad;
    std::unique_ptr<MobileBannerView> view;
    {
        Engine engine;
        mobile.LoadInterstitial(kUnit, "game",
                                [&](std::shared_ptr<MobileAd> loaded, std::optional<AdError>) {
                                    ad = std::move(loaded);
                                });
        view = mobile.CreateBanner(kUnit, MobileAdSize::Banner(), MobileAdPosition::Bottom);
        view->Load();
        // Sixty frames are the one second that the load needs; the advert and toast are then put
        // up so that the engine ends with both on the screen.
        engine.RunFrames(60);
        ASSERT_TRUE(ad);
        ad->Show();
        toast.Show("Bye");
        engine.RunFrames(2);
        ASSERT_TRUE(mobile.IsFullScreenShowing());
    }
    // With the engine gone, the SDK and toast must report nothing showing, and the view must still
    // accept Hide and destruction.
    EXPECT_FALSE(mobile.IsFullScreenShowing());
    EXPECT_FALSE(toast.IsShowing());
    view->Hide();
    view.reset();
}

}  // namespace
}  // namespace dv::platform
