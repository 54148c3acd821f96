/*
 * Runs the advert facades against the local ad networks in engine time and checks what appears on
 * screen, in the log, in analytics and in the requester's callback. A test sets the network
 * settings with UseNetworks, sets the isAppOpen switch where it matters, then calls SpawnFacades
 * and usually RunStartUp, because the facades take their settings as they start. Requests then go
 * in through AdsManager, AdMob or the Controller, and short runs of engine time let the networks
 * answer. The isAppOpen switch is global, so turning it off before the spawn keeps app-open
 * adverts out of tests about other formats. Tests that loop over cases destroy the AdsManager
 * object and tick once between rounds.
 */
#include "game/services/AdsManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/profile/Controller.h"
#include "game/profile/GlobalConstant.h"
#include "game/services/AdMob.h"
#include "platform/ads/LocalAdScreen.h"
#include "tests/support/AdsFacadeFixture.h"
#include "tests/support/LogCapture.h"

namespace dv::test {
namespace {

using nlohmann::json;
using platform::AdFormat;
using Names = std::vector<std::string>;

using AdsManagerTest = AdsFacadeFixture;

// FORMAT ("interstitial") of NETWORK ("mediation") with FIELDS: an "ads" settings patch.
json Format(const char* network, const char* format, const json& fields) {
    // The nested braces matter: nlohmann reads a list of pairs that each begin with a string as an
    // object. Format("mediation", "rewarded", {{"fill", 0.0}}) therefore gives {"mediation":
    // {"rewarded": {"fill": 0.0}}}.
    return {{network, {{format, fields}}}};
}

// The first patch is taken by value, so the caller's object stays as it was. Objects merge key by
// key: {"mediation": {...}} with {"seed": 7} keeps both, while a null in the second patch would
// remove that key.
json WithPatch(json first, const json& second) {
    first.merge_patch(second);
    return first;
}

// Format of the full-screen advert showing on the mediation network, if any.
std::optional<AdFormat> MediationShowing(const platform::LocalMediationSdk& sdk) {
    // A null screen becomes nullopt, so comparing the result with a format simply fails when no
    // advert is up, with no null pointer to follow.
    if (const platform::LocalAdScreen* screen = sdk.FullScreen()) return screen->Ad().format;
    return std::nullopt;
}

double Now(Engine& engine) {
    return engine.GetTime().PreciseGameTime();
}

TEST_F(AdsManagerTest, StartUpTakesTheDeploymentStringsFromSettingsAndPassesTheSecondNetworkOn) {
    UseNetworks({{"mediation", {{"sdkKey", "key-from-settings"}}},
                 {"mobile",
                  {{"appId", "app-from-settings"},
                   {"units", {{"interstitial", "m-inter"}, {"rewarded", "m-rewarded"}}}}}});
    // Capturing begins before the spawn so that lines logged during start-up are included.
    LogCapture log;
    SpawnFacades();
    EXPECT_TRUE(QX::AdsManager::Insatance == ads);
    EXPECT_EQ(mediation->SdkKey(), "key-from-settings");
    EXPECT_TRUE(gameAnalytics->IsInitialized());
    // The patch names no mediation unit, so this id has to be the one the fixture uses throughout.
    EXPECT_EQ(ads->InterstitialAdUnitId, kInterstitialUnit);
    // Copied into AdMob when AdsManager started; a unit no setting names keeps its default.
    EXPECT_EQ(admob->appId, "app-from-settings");
    EXPECT_EQ(admob->interstitialID, "m-inter");
    EXPECT_EQ(admob->rewardedID, "m-rewarded");
    EXPECT_EQ(admob->appOpenID, "ENTER_MREC_AD_UNIT_ID_HERE");

    RunStartUp();
    EXPECT_TRUE(log.Contains("MAX SDK Initialized")) << log.All();
    EXPECT_TRUE(mediation->IsInterstitialReady(kInterstitialUnit));
    EXPECT_TRUE(mediation->IsRewardedReady(kRewardedUnit));
    EXPECT_FALSE(mediation->IsBannerVisible(kBannerUnit)) << "created hidden";
}

struct BackOffCase {
    const char* format;
    // The functions take the SDK and facade as arguments because both are looked up anew in each
    // round. The lambdas spell out a reference return: a plain lambda returns by value, and the
    // listener has to go on the SDK's own signal.
    std::function<Signal<const std::string&, const platform::AdError&>&(
        platform::LocalMediationSdk&)>
        failures;
    std::function<std::int32_t(const QX::AdsManager&)> attempts;
};

// With a fill of 0.0 each load fails, so the gaps between answers are the back-off itself. Four
// failures give three gaps, 2, 4 and 8 seconds, 14 in all, well inside the 30 second limit.
TEST_F(AdsManagerTest, LoadFailuresInARowRetryAfterTwoFourAndEightSeconds) {
    const BackOffCase cases[] = {
        {"interstitial",
         [](platform::LocalMediationSdk & sdk) -> auto& {return sdk.InterstitialLoadFailed;
}
, [](const QX::AdsManager& m) { return m.interstitialRetryAttempt; }
}  // namespace
, {"rewarded", [](platform::LocalMediationSdk& sdk) -> auto& {return sdk.RewardedLoadFailed;
}  // namespace dv::test
, [](const QX::AdsManager& m) { return m.rewardedRetryAttempt; }
}
,
}
;
for (const BackOffCase& c : cases) {
    SCOPED_TRACE(c.format);
    QX::GlobalConstant::isAppOpen = false;
    UseNetworks(Format("mediation", c.format, {{"fill", 0.0}}));
    std::vector<double> failedAt;
    // Listening starts before the facades spawn; otherwise the first failure could be missed and
    // the gaps would be matched to the wrong delays.
    c.failures(*mediation).AddListener([&](const std::string&, const platform::AdError&) {
        failedAt.push_back(Now(engine));
    });
    SpawnFacades();
    ASSERT_TRUE(RunUntil([&] { return failedAt.size() == 4; }, 30.0));
    EXPECT_EQ(c.attempts(*ads), 4);
    const double expected[] = {2.0, 4.0, 8.0};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(failedAt[i + 1] - failedAt[i], expected[i], 0.05) << "retry " << i + 1;
    }
    // After the fourth failure the next retry must already be pending, scheduled under the
    // method's name, which differs by format.
    EXPECT_TRUE(ads->IsInvoking(c.format == std::string("interstitial") ? "LoadInterstitial"
                                                                        : "LoadRewardedAd"));
    // The manager still has a retry pending here. It goes before the next round spawns another,
    // with a tick for the destruction to take effect.
    Object::Destroy(&ads->GetGameObject());
    engine.Tick();
}
}

TEST_F(AdsManagerTest, ALoadResetsTheBackOffSoTheNextFailureWaitsTwoSecondsAgain) {
    // Half the interstitial loads fill, by the network's seeded draw: the run meets failures in
    // a row, loads and failures after loads. Each shown advert's close asks for the next one.
    QX::GlobalConstant::isAppOpen = false;
    UseNetworks(WithPatch(Format("mediation", "interstitial", {{"fill", 0.5}}), {{"seed", 7}}));
    // One reply from the network to a load request. attemptsBefore is the facade's counter as it
    // stood when the reply arrived, so the first failure of a series records 0, the second 1 and
    // the third 2.
    struct Answer {
        bool filled;
        double at;
        std::int32_t attemptsBefore;
    };
    std::vector<Answer> answers;
    // Both listeners are added before SpawnFacades so that they run ahead of the facade's own
    // handlers. Added later, they would read the counter after it had changed, and the delays
    // computed from it below would be one power of two off.
    mediation->InterstitialLoaded.AddListener([&](const std::string&, const auto&) {
        answers.push_back({true, Now(engine), ads->interstitialRetryAttempt});
    });
    mediation->InterstitialLoadFailed.AddListener([&](const std::string&, const auto&) {
        answers.push_back({false, Now(engine), ads->interstitialRetryAttempt});
    });
    SpawnFacades();
    // Runs on, showing and closing each interstitial that loads, until the draw has given three
    // failures in a row and a failure right after a load.
    auto seen = [&answers] {
        // Two patterns are looked for. A failure that found the counter at 2 or more is at least
        // the third in a row; a failure directly after a filled answer shows whether the load
        // reset the count.
        bool run = false;
        bool afterLoad = false;
        for (std::size_t i = 0; i < answers.size(); ++i) {
            run = run || (!answers[i].filled && answers[i].attemptsBefore >= 2);
            afterLoad = afterLoad || (i > 0 && answers[i - 1].filled && !answers[i].filled);
        }
        return run && afterLoad;
    };
    std::vector<double> closedAt;  // after each close of a loaded one
    // Stops at 60 answers if the draw never produces both patterns. A loaded advert has to be
    // shown and closed to make the facade ask again; after a failure the facade retries by itself,
    // so the loop only waits.
    while (answers.size() < 60 && !seen()) {
        if (mediation->IsInterstitialReady(kInterstitialUnit)) {
            ads->ShowInterstitial("Test");
            ASSERT_TRUE(CloseFullScreen());
            closedAt.push_back(Now(engine));
            continue;
        }
        const std::size_t count = answers.size();
        // The limit has to outlast a long series of failures: after nine in a row the doubling
        // reaches 2^9 = 512 seconds.
        ASSERT_TRUE(RunUntil([&] { return answers.size() > count; }, 600.0));
    }
    ASSERT_TRUE(seen()) << "this draw never gave the series; try another seed";

    // Steps through closedAt alongside the filled answers, since each loaded advert was closed
    // once, in order.
    std::size_t closes = 0;
    // Each answer is judged by the one after it, so the last has none to compare. Writing i + 1 <
    // size also avoids unsigned underflow on an empty list.
    for (std::size_t i = 0; i + 1 < answers.size(); ++i) {
        SCOPED_TRACE("answer " + std::to_string(i));
        const Answer& answer = answers[i];
        const Answer& next = answers[i + 1];
        if (answer.filled) {
            // The load after the close is asked at once, and its count starts again from 0.
            EXPECT_EQ(next.attemptsBefore, 0);
            ASSERT_LT(closes, closedAt.size());
            EXPECT_NEAR(next.at, closedAt[closes++], 0.15);
        } else {
            EXPECT_EQ(next.attemptsBefore, answer.attemptsBefore + 1);
            // The wait is 2 to the power of the count including this failure: attemptsBefore 0
            // gives 2 seconds, 1 gives 4 and 2 gives 8.
            EXPECT_NEAR(next.at - answer.at, std::pow(2.0, answer.attemptsBefore + 1), 0.05);
        }
    }
}

struct RewardedCase {
    const char* name;
    json patch;
    bool watchToEnd;
    // An empty list means the callback must not run at all; a call with false would fail the
    // comparison too.
    std::vector<bool> calls;  // what the requester's callback got
};

TEST_F(AdsManagerTest, TheRequesterIsCalledOnceWithTrueOnlyWhenTheRewardIsEarned) {
    const RewardedCase cases[] = {
        {"watched to the end", json::object(), true, {true}},
        {"closed before the end", json::object(), false, {}},
        {"failed to show", Format("mediation", "rewarded", {{"showFailure", 1.0}}), true, {}},
    };
    for (const RewardedCase& c : cases) {
        SCOPED_TRACE(c.name);
        QX::GlobalConstant::isAppOpen = false;
        UseNetworks(c.patch);
        SpawnFacades();
        RunStartUp();
        std::vector<bool> calls;
        // The request reaches ShowRewardedAd through the Controller, as the game's does.
        controller->RewardedVideo([&calls](bool value) { calls.push_back(value); }, "Gold50");
        RunSeconds(0.1);
        // Watching to the end takes about 2.1 seconds in total here, while the early close comes
        // after 0.1.
        if (c.watchToEnd) RunSeconds(2.0);
        // The result is ignored on purpose, because in the failed show there is no advert to
        // close.
        CloseFullScreen();
        // Leaves time for a late or repeated callback to turn up and for the next video to load
        // before either is checked.
        RunSeconds(0.5);
        EXPECT_EQ(calls, c.calls);
        EXPECT_TRUE(mediation->IsRewardedReady(kRewardedUnit)) << "the next one loads at once";
        EXPECT_FALSE(mobile->IsFullScreenShowing()) << "no fallback after the mediation's try";
        Object::Destroy(&ads->GetGameObject());
        engine.Tick();
    }
}

TEST_F(AdsManagerTest, AnInterstitialRequestIsReportedEvenWithNothingReadyAnywhere) {
    UseNetworks({{"mediation", {{"interstitial", {{"fill", 0.0}}}}},
                 {"mobile", {{"interstitial", {{"fill", 0.0}}}}}});
    ASSERT_TRUE(StartServices());
    SpawnFacades();
    RunStartUp();
    // Events are counted from this mark, so whatever start-up sent does not mix with the request's
    // own event.
    const std::int64_t mark = LastEventId();
    LogCapture log;
    ads->ShowInterstitial("Pause");
    // No engine time passes between the request and this check, so the event has to be sent within
    // the call and cannot depend on an advert opening.
    EXPECT_EQ(SentNames("analytics", mark), Names{"ADS_INTER_Pause"});
    EXPECT_EQ(SentNames("gameanalytics", mark), Names{"ADS_INTER_Pause"});
    EXPECT_TRUE(log.Contains("Interstitial ad is not ready yet.")) << "handed to AdMob";
    RunSeconds(0.5);
    EXPECT_FALSE(FullScreenShowing());
    EXPECT_FALSE(admob->isInterstialAdPresent);
}

TEST_F(AdsManagerTest, WithNothingReadyOnTheMediationNetworkTheSecondNetworkServes) {
    // Only the mediation formats are emptied; the mobile network keeps its own fill and can step
    // in.
    UseNetworks(
        {{"mediation", {{"interstitial", {{"fill", 0.0}}}, {"rewarded", {{"fill", 0.0}}}}}});
    QX::GlobalConstant::isAppOpen = false;
    SpawnFacades();
    RunStartUp();

    ads->ShowInterstitial("LVLFail");
    RunSeconds(0.1);
    EXPECT_TRUE(mobile->IsFullScreenShowing());
    EXPECT_TRUE(admob->isInterstialAdPresent);
    // The interstitial has to be gone before the video is requested, or the showing check below
    // would pass on the wrong advert.
    ASSERT_TRUE(CloseFullScreen());

    std::vector<bool> calls;
    controller->RewardedVideo([&calls](bool value) { calls.push_back(value); }, "2xRewardBtn");
    RunSeconds(0.1);
    ASSERT_TRUE(mobile->IsFullScreenShowing());
    ASSERT_TRUE(CloseFullScreen());  // before its end: this network rewards the close
    EXPECT_EQ(calls, std::vector<bool>{true});
}

TEST_F(AdsManagerTest, WithNoRewardedVideoOnEitherNetworkTheToastSaysSoAndNobodyIsCalled) {
    UseNetworks({{"mediation", {{"rewarded", {{"fill", 0.0}}}}},
                 {"mobile", {{"rewarded", {{"fill", 0.0}}}}}});
    QX::GlobalConstant::isAppOpen = false;
    SpawnFacades();
    RunStartUp();
    std::vector<bool> calls;
    LogCapture log;
    controller->RewardedVideo([&calls](bool value) { calls.push_back(value); }, "OnZoomUpgrade");
    EXPECT_TRUE(toast->IsShowing());
    EXPECT_EQ(toast->ShownText(), "Reward is not Loaded yet");
    EXPECT_TRUE(log.Contains("Requesting Rewarded ad.")) << log.All();
    // Long enough for a delayed callback or advert to appear, which makes the empty list below
    // meaningful.
    RunSeconds(3.0);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(FullScreenShowing());
}

TEST_F(AdsManagerTest, TheAppOpenAtStartShowsFiveSecondsAfterTheSdkIsReady) {
    UseNetworks();
    SpawnFacades();
    RunStartUp();
    EXPECT_FALSE(FullScreenShowing()) << "nothing was loaded when the SDK came up";
    EXPECT_TRUE(ads->IsInvoking("ShowAdIfReady"));
    // Brackets the five second delay: nothing at 4.5 seconds, the app-open at 5.2. The last check
    // falls within the one second lock because the show is then only about 0.2 seconds old.
    RunSeconds(4.5);
    EXPECT_FALSE(FullScreenShowing());
    RunSeconds(0.7);
    EXPECT_EQ(MediationShowing(*mediation), AdFormat::AppOpen);
    EXPECT_FALSE(admob->toggle) << "locked for a second after the show";
}

TEST_F(AdsManagerTest, WithAppOpenSwitchedOffNoAppOpenShowsAnywhere) {
    UseNetworks();
    QX::GlobalConstant::isAppOpen = false;
    SpawnFacades();
    RunStartUp();
    RunSeconds(6.0);  // start-up, then its retry time
    EXPECT_FALSE(FullScreenShowing());
    EXPECT_FALSE(ads->IsInvoking("ShowAdIfReady"));
    // Pausing and resuming imitates a trip to the background, the other route to an app-open
    // besides start-up.
    engine.SendApplicationPause(true);
    engine.SendApplicationPause(false);
    RunSeconds(0.5);
    EXPECT_FALSE(FullScreenShowing()) << "on resume";
    // Calling both facades directly shows that the switch is honoured inside the show methods and
    // not just by whoever schedules them.
    ads->ShowAdIfReady();
    admob->ShowAppOpenAd();
    RunSeconds(0.5);
    EXPECT_FALSE(FullScreenShowing()) << "through the fallback";
}

TEST_F(AdsManagerTest, TheResumeAfterAFullScreenAdvertShowsNoAppOpenButTheNextDoes) {
    UseNetworks();
    QX::GlobalConstant::isAppOpen = false;  // no app-open at start; resumes decide below
    SpawnFacades();
    RunStartUp();
    QX::GlobalConstant::isAppOpen = true;
    // An app-open is loaded by hand and confirmed ready; without one, the missing advert after the
    // first resume would prove nothing about the flag.
    mediation->LoadAppOpen(kAppOpenUnit);
    RunSeconds(0.2);
    ASSERT_TRUE(mediation->IsAppOpenReady(kAppOpenUnit));

    ads->ShowInterstitial("Pause");
    RunSeconds(0.1);
    ASSERT_EQ(MediationShowing(*mediation), AdFormat::Interstitial);
    EXPECT_TRUE(admob->isInterstialAdPresent);
    ASSERT_TRUE(CloseFullScreen());
    LogCapture log;
    // The interstitial left isInterstialAdPresent set. This resume uses the flag up instead of
    // showing an app-open, so the following one finds it clear and goes through.
    engine.SendApplicationPause(true);
    engine.SendApplicationPause(false);
    RunSeconds(0.2);
    EXPECT_FALSE(FullScreenShowing()) << "the return from the interstitial";
    EXPECT_FALSE(admob->isInterstialAdPresent);
    EXPECT_FALSE(log.Contains("Call Send"));

    engine.SendApplicationPause(true);
    engine.SendApplicationPause(false);
    RunSeconds(0.1);
    EXPECT_TRUE(log.Contains("Call Send"));
    EXPECT_EQ(MediationShowing(*mediation), AdFormat::AppOpen);
}

TEST_F(AdsManagerTest, TwoResumesWithinASecondShowOneAppOpen) {
    UseNetworks();
    QX::GlobalConstant::isAppOpen = false;
    SpawnFacades();
    RunStartUp();
    QX::GlobalConstant::isAppOpen = true;
    // Displays are counted because the first app-open is closed before the second resume, so an
    // empty screen alone could not tell one show from two.
    int displayed = 0;
    mediation->AppOpenDisplayed.AddListener(
        [&displayed](const std::string&, const auto&) { ++displayed; });
    mediation->LoadAppOpen(kAppOpenUnit);
    RunSeconds(0.1);

    engine.SendApplicationPause(false);
    RunSeconds(0.1);
    ASSERT_TRUE(CloseFullScreen());
    // The next app-open has loaded; the lock-out of the first show still holds.
    ASSERT_TRUE(mediation->IsAppOpenReady(kAppOpenUnit));
    EXPECT_FALSE(admob->toggle);
    engine.SendApplicationPause(false);
    RunSeconds(0.1);
    EXPECT_EQ(displayed, 1);
    EXPECT_FALSE(FullScreenShowing());

    // Takes the time since the first show past one second, to roughly 1.2, so the lock has to have
    // ended.
    RunSeconds(1.0);
    EXPECT_TRUE(admob->toggle);
    engine.SendApplicationPause(false);
    RunSeconds(0.1);
    EXPECT_EQ(displayed, 2) << "a second later the lock-out is over";
}

TEST_F(AdsManagerTest, AnAppOpenHidesTheWantedBannerAndBringsItBack) {
    struct Case {
        const char* name;
        bool bannerWanted;
    };
    for (const Case c : {Case{"banner on the menu", true}, Case{"no banner asked for", false}}) {
        SCOPED_TRACE(c.name);
        QX::GlobalConstant::isAppOpen = false;
        UseNetworks();
        SpawnFacades();
        RunStartUp();
        // Switched on only after start-up, so that no automatic app-open competes with the one
        // shown by hand below.
        QX::GlobalConstant::isAppOpen = true;
        if (c.bannerWanted) ads->ShowBanner();
        mediation->LoadAppOpen(kAppOpenUnit);
        RunSeconds(0.2);
        EXPECT_EQ(mediation->IsBannerVisible(kBannerUnit), c.bannerWanted);
        // Two things are tracked apart: IsShownBanner records that a banner is wanted, while the
        // network reports whether it is visible. The app-open changes only the second.
        EXPECT_EQ(admob->IsShownBanner, c.bannerWanted);

        ads->ShowAdIfReady();
        RunSeconds(0.1);
        ASSERT_EQ(MediationShowing(*mediation), AdFormat::AppOpen);
        EXPECT_FALSE(mediation->IsBannerVisible(kBannerUnit));
        EXPECT_EQ(admob->IsShownBanner, c.bannerWanted) << "the wish outlives the advert";
        ASSERT_TRUE(CloseFullScreen());
        // In the case without a banner, closing the advert must not bring up one that nobody asked
        // for.
        EXPECT_EQ(mediation->IsBannerVisible(kBannerUnit), c.bannerWanted);

        ads->HideBanner();
        EXPECT_FALSE(admob->IsShownBanner);
        RunSeconds(0.1);
        EXPECT_FALSE(mediation->IsBannerVisible(kBannerUnit));
        Object::Destroy(&ads->GetGameObject());
        engine.Tick();
    }
}

TEST_F(AdsManagerTest, MediationRevenueReachesAnalyticsWithSixParametersInOrder) {
    UseNetworks({{"mediation", {{"interstitial", {{"revenue", 0.004}}}}}});
    QX::GlobalConstant::isAppOpen = false;
    ASSERT_TRUE(StartServices());
    SpawnFacades();
    RunStartUp();
    const std::int64_t mark = LastEventId();
    ads->ShowInterstitial("Pause");
    RunSeconds(0.2);
    const auto sent = Sent("analytics", mark);
    ASSERT_EQ(sent.size(), 3u);  // the request, then the impression pair
    EXPECT_EQ(sent[1].name, "ad_impression");
    EXPECT_EQ(sent[2].name, "paid_ad_impression");
    // Parsed as ordered_json because it compares members in sequence; plain json sorts its keys
    // and would accept the parameters in any order.
    const auto expected = nlohmann::ordered_json::parse(R"({"ad_platform": "AppLovin",
        "ad_source": "mediation", "ad_unit_name": "inter-unit", "ad_format": "INTER",
        "value": 0.004, "currency": "USD"})");
    EXPECT_EQ(Parameters(sent[1]), expected);
    EXPECT_EQ(Parameters(sent[2]), expected);
    // Analytics gets a pair of impression events, but attribution gets a single event for the same
    // advert.
    EXPECT_EQ(Sent("attribution", mark).size(), 1u);
}

TEST_F(AdsManagerTest, WithoutSdksEveryOperationIsLoggedOnceAndSkipped) {
    QX::GlobalConstant::isAppOpen = true;
    // The SDK pointers are cleared before the spawn, so the facades meet null from their first
    // use, and capturing also begins early enough to catch a message logged at start.
    services.mediation = nullptr;
    services.mobileAds = nullptr;
    LogCapture log;
    SpawnFacades();  // no networks installed
    ads->ShowInterstitial("Pause");
    ads->ShowRewardedAd();
    ads->ShowBanner();
    ads->HideBanner();
    ads->ShowAdIfReady();
    engine.SendApplicationPause(false);
    RunSeconds(1.0);
    int mediationLines = 0;
    int mobileLines = 0;
    for (const std::string& line : log.Lines()) {
        // Each comparison adds 1 for a matching line and 0 otherwise. Many operations run above,
        // yet each total must be 1, so a facade that logged per call would fail.
        mediationLines += line.find("No ad mediation SDK") != std::string::npos;
        mobileLines += line.find("No mobile ads SDK") != std::string::npos;
    }
    EXPECT_EQ(mediationLines, 1);
    EXPECT_EQ(mobileLines, 1);
    EXPECT_TRUE(log.Contains("Interstitial ad is not ready yet.")) << "the fallback still ran";
}

}  // namespace
}  // namespace dv::test
