/*
 * Drives the game's advert facade against simulated advert networks and checks what it requests,
 * shows, logs and reports. A test sets up the networks first, then spawns the facades, and in most
 * cases runs the start-up before it shows anything; the advert then plays out as RunSeconds moves
 * time on. Two static settings shape the runs: a flag that keeps app-open adverts away at start,
 * and the clock that their expiry is measured by. Many checks compare exact lists of log lines, so
 * both the order and the number of requests count.
 */
#include "game/services/AdMob.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/sceneio/ComponentRegistry.h"
#include "engine/sceneio/PrefabLibrary.h"
#include "engine/sceneio/SceneBuildList.h"
#include "engine/setup/EngineComponents.h"
#include "game/GameComponents.h"
#include "game/profile/Controller.h"
#include "game/profile/GlobalConstant.h"
#include "game/services/AdsManager.h"
#include "platform/ads/LocalAdScreen.h"
#include "platform/ads/LocalMobileBannerView.h"
#include "tests/support/AdsFacadeFixture.h"
#include "tests/support/LogCapture.h"

namespace dv::test {
namespace {

using nlohmann::json;
using platform::AdFormat;
using platform::BannerPosition;
using platform::BannerSize;
using platform::MobileAdPosition;
using platform::MobileAdSize;
using QX::AdMob;
using Names = std::vector<std::string>;

// The mediation network has nothing, so every request reaches the second network.
json MediationEmpty() {
    json mediation = json::object();
    for (const char* format : {"interstitial", "rewarded", "appOpen"}) {
        mediation[format] = {{"fill", 0.0}};
    }
    return {{"mediation", mediation}};
}

// merge_patch joins objects key by key, so a "mobile" block added to MediationEmpty leaves its
// "mediation" block alone. A null in second would delete that key. The first object is taken by
// value, so the caller's own stays as it was.
json Merged(json first, const json& second) {
    first.merge_patch(second);
    return first;
}

// Puts the app-open expiry on a clock the test moves; the system clock again afterwards.
class ClockFixture : public AdsFacadeFixture {
protected:
    ClockFixture() {
        // The clock is a static hook holding a lambda that reads this fixture, so the destructor
        // has to replace it before the fixture goes.
        AdMob::LocalNow = [this] { return now; };
    }
    ~ClockFixture() override {
        AdMob::LocalNow = [] { return std::chrono::system_clock::now(); };
    }
    // Starts at the real time and then stands still until a test assigns it; running frames does
    // not move it.
    AdMob::LocalTime now = std::chrono::system_clock::now();
};

using AdMobTest = ClockFixture;

// Lines of LOG that are among TEXTS, in their order.
Names Among(const LogCapture& log, const Names& texts) {
    Names found;
    for (const std::string& line : log.Lines()) {
        for (const std::string& text : texts) {
            // The text must come right after the "] " that ends a line's prefix, but more may
            // follow it. Repeats are kept, so comparing the result with a list also checks how
            // often each line came.
            if (line.find("] " + text) != std::string::npos) found.push_back(text);
        }
    }
    return found;
}

platform::LocalMobileBannerView* Banner(const AdMob& admob) {
    // The cast gives nullptr both when there is no view and when the view is of another type.
    return dynamic_cast<platform::LocalMobileBannerView*>(admob.bannerView.get());
}

TEST_F(AdMobTest, StartConfiguresTheSdkThenRequestsTheThreeFullScreenKinds) {
    UseNetworks(
        {{"mobile", {{"testDeviceId", "0123456789ABCDEF0123456789ABCDEF"}, {"keyword", "rails"}}}});
    LogCapture log;
    SpawnFacades();
    EXPECT_TRUE(AdMob::Instance == admob);
    EXPECT_TRUE(mobile->PausesAppOnBackground());
    EXPECT_EQ(mobile->ChildDirectedTreatment(), -1);
    EXPECT_EQ(mobile->TestDeviceIds(), (Names{"SIMULATOR", "0123456789ABCDEF0123456789ABCDEF"}));
    RunStartUp();
    // The banner and the rewarded interstitial are searched for too, though not expected: a
    // request for either would lengthen the list and fail the comparison.
    EXPECT_EQ(Among(log, {"Initialization complete.", "Requesting App Open ad.",
                          "Requesting Interstitial ad.", "Requesting Rewarded ad.",
                          "Requesting Banner ad.", "Requesting Rewarded Interstitial ad."}),
              (Names{"Initialization complete.", "Requesting App Open ad.",
                     "Requesting Interstitial ad.", "Requesting Rewarded ad."}));
    EXPECT_EQ(mobile->LastKeyword(), "rails");
    EXPECT_TRUE(admob->appOpenAd && admob->interstitialAd && admob->rewardedAd);
    EXPECT_FALSE(admob->bannerView);
}

TEST_F(AdMobTest, BannerSpecsMapsTheGamesPositionsAndSizesToTheSdks) {
    UseNetworks();
    SpawnFacades();
    // Order matters in this table. Values 7 and -1 match no position and leave the field alone, so
    // they expect the Center that 6 set just before.
    const struct {
        int position;
        MobileAdPosition expected;
    } positions[] = {{0, MobileAdPosition::Bottom},     {1, MobileAdPosition::Top},
                     {2, MobileAdPosition::TopLeft},    {3, MobileAdPosition::TopRight},
                     {4, MobileAdPosition::BottomLeft}, {5, MobileAdPosition::BottomRight},
                     {6, MobileAdPosition::Center},     {7, MobileAdPosition::Center},
                     {-1, MobileAdPosition::Center}};  // out of range: left as it was
    for (const auto& c : positions) {
        admob->bannerPosition = static_cast<BannerPosition>(c.position);
        admob->rectbannerPosition = static_cast<BannerPosition>(c.position);
        admob->BannerSpecs();
        EXPECT_EQ(admob->adPosition, c.expected) << c.position;
        EXPECT_EQ(admob->adPositionRect, c.expected) << c.position;
    }
    // Works like the table above: 9 is no known size, so the adaptive size set by 5 stays.
    const struct {
        int size;
        MobileAdSize expected;
    } sizes[] = {{0, MobileAdSize::Banner()},          {1, MobileAdSize::SmartBanner()},
                 {2, MobileAdSize::MediumRectangle()}, {3, MobileAdSize::IABBanner()},
                 {4, MobileAdSize::Leaderboard()},     {5, mobile->AnchoredAdaptiveSize()},
                 {9, mobile->AnchoredAdaptiveSize()}};  // unknown: left as it was
    for (const auto& c : sizes) {
        admob->bannerSize = static_cast<BannerSize>(c.size);
        admob->RectbannerSize = static_cast<BannerSize>(c.size);
        admob->BannerSpecs();
        EXPECT_EQ(admob->adSize, c.expected) << c.size;
        EXPECT_EQ(admob->adSizeRect, c.expected) << c.size;
    }
}

TEST_F(AdMobTest, AnAppOpenAdvertExpiresFourHoursAfterItLoadedByTheLocalClock) {
    UseNetworks();
    QX::GlobalConstant::isAppOpen = false;  // nothing shows at start
    SpawnFacades();
    RunStartUp();
    ASSERT_TRUE(admob->appOpenAd);
    QX::GlobalConstant::isAppOpen = true;
    // The clock has stood still since the fixture was built, so this is also the moment the advert
    // loaded.
    const AdMob::LocalTime loaded = now;
    using std::chrono::hours;
    using std::chrono::minutes;
    // The limit itself counts as expired: at 3 h 59 min the advert is available, at 4 h it is not.
    const struct {
        const char* name;
        AdMob::LocalTime::duration later;
        bool available;
    } cases[] = {{"at once", minutes(0), true},
                 {"a minute short of four hours", hours(4) - minutes(1), true},
                 {"four hours", hours(4), false},
                 {"a day", hours(24), false}};
    for (const auto& c : cases) {
        now = loaded + c.later;
        EXPECT_EQ(admob->IsAppOpenAdAvailable(), c.available) << c.name;
    }
    now = loaded + hours(5);
    admob->ShowAppOpenAd();
    RunSeconds(0.2);
    EXPECT_FALSE(FullScreenShowing()) << "expired";
    // Setting the clock back to three hours makes the same advert valid again, since its age is
    // worked out at each question and the refused show did not throw it away.
    now = loaded + hours(3);
    admob->ShowAppOpenAd();
    RunSeconds(0.1);
    EXPECT_TRUE(mobile->IsFullScreenShowing());
}

TEST_F(AdMobTest, AnAppOpenLocksOutTheNextForASecondAndHidesTheWantedBannerMeanwhile) {
    UseNetworks();
    QX::GlobalConstant::isAppOpen = false;
    SpawnFacades();
    RunStartUp();
    QX::GlobalConstant::isAppOpen = true;
    ads->ShowBanner();
    RunSeconds(0.1);
    ASSERT_TRUE(mediation->IsBannerVisible(kBannerUnit));

    admob->ShowAppOpenAd();
    RunSeconds(0.1);
    ASSERT_TRUE(mobile->IsFullScreenShowing());
    // The show lowers toggle, and the pending AppOpenToggle call raises it again later; until then
    // another show is refused.
    EXPECT_FALSE(admob->toggle);
    EXPECT_TRUE(admob->IsInvoking("AppOpenToggle"));
    EXPECT_FALSE(mediation->IsBannerVisible(kBannerUnit));
    ASSERT_TRUE(CloseFullScreen());
    EXPECT_TRUE(mediation->IsBannerVisible(kBannerUnit)) << "back once the advert closed";
    EXPECT_TRUE(admob->IsShownBanner);

    // The second network asks for app-open adverts only at start; a test asks again here.
    admob->RequestAndLoadAppOpenAd();
    RunSeconds(0.1);
    // An advert is ready, so the refusal that follows comes from the lock-out and not from a
    // missing advert.
    ASSERT_TRUE(admob->IsAppOpenAdAvailable());
    admob->ShowAppOpenAd();
    RunSeconds(0.1);
    EXPECT_FALSE(FullScreenShowing()) << "within the second after the last show";
    RunSeconds(0.5);
    EXPECT_TRUE(admob->toggle);
    admob->ShowAppOpenAd();
    RunSeconds(0.1);
    EXPECT_TRUE(mobile->IsFullScreenShowing());
}

TEST_F(AdMobTest, TheRewardOfThisNetworkIsTheCloseWhetherOrNotTheVideoEnded) {
    const struct {
        const char* name;
        bool watchToEnd;
        bool fullScreenFlag;  // raised by the SDK's reward callback only
    } cases[] = {{"watched to the end", true, true}, {"closed early", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QX::GlobalConstant::isAppOpen = false;
        UseNetworks(MediationEmpty());
        SpawnFacades();
        RunStartUp();
        std::vector<bool> calls;
        // The callback is handed to the controller, while the show goes straight to this network;
        // the close must still reach the callback.
        controller->RewardedVideo([&calls](bool value) { calls.push_back(value); }, "FreeCash50");
        LogCapture log;
        admob->ShowRewardedAdmob();
        RunSeconds(0.1);
        ASSERT_TRUE(mobile->IsFullScreenShowing());
        EXPECT_TRUE(calls.empty()) << "nothing before the close";
        if (c.watchToEnd) RunSeconds(2.0);
        ASSERT_TRUE(CloseFullScreen());
        // One call with true in both cases: leaving early still pays out, and nothing pays twice.
        EXPECT_EQ(calls, std::vector<bool>{true});
        // Unlike the callback, this flag does depend on the video having been watched.
        EXPECT_EQ(admob->isInterstialAdPresent, c.fullScreenFlag);
        EXPECT_EQ(log.Contains("Rewarded ad granted a reward: 1"), c.watchToEnd) << log.All();
        // The next advert is requested before the close is logged, the reverse of the
        // interstitial's order.
        EXPECT_EQ(Among(log, {"Rewarded ad closed.", "Requesting Rewarded ad."}),
                  (Names{"Requesting Rewarded ad.", "Rewarded ad closed."}));
        Object::Destroy(&ads->GetGameObject());
        // Destruction is carried out by the tick, so the next round spawns its facades without
        // these.
        engine.Tick();
    }
}

TEST_F(AdMobTest, AnInterstitialShowsWhenLoadedAndIsAskedForAgainWhenNot) {
    // Both networks are left without an interstitial, so the show finds nothing to fall back on.
    UseNetworks(Merged(MediationEmpty(), {{"mobile", {{"interstitial", {{"fill", 0.0}}}}}}));
    QX::GlobalConstant::isAppOpen = false;
    SpawnFacades();
    RunStartUp();
    LogCapture log;
    admob->ShowInterstitial();
    RunSeconds(0.2);
    EXPECT_FALSE(FullScreenShowing());
    EXPECT_FALSE(admob->isInterstialAdPresent);
    // The request is sent first, then the show gives up; the failure comes last because the answer
    // arrives while time runs.
    EXPECT_EQ(Among(log, {"Requesting Interstitial ad.", "Interstitial ad is not ready yet.",
                          "Interstitial ad failed to load with error: No fill"}),
              (Names{"Requesting Interstitial ad.", "Interstitial ad is not ready yet.",
                     "Interstitial ad failed to load with error: No fill"}));
}

TEST_F(AdMobTest, ALoadedInterstitialRaisesTheFullScreenFlagAndItsCloseAsksForTheNext) {
    UseNetworks(MediationEmpty());
    QX::GlobalConstant::isAppOpen = false;
    SpawnFacades();
    RunStartUp();
    // Capturing starts after the start-up, so the request and load lines checked below belong to
    // the next advert.
    LogCapture log;
    admob->ShowInterstitial();
    RunSeconds(0.1);
    ASSERT_TRUE(mobile->IsFullScreenShowing());
    EXPECT_TRUE(admob->isInterstialAdPresent);
    ASSERT_TRUE(CloseFullScreen());
    EXPECT_EQ(Among(log, {"Interstitial ad opening.", "Interstitial ad closed.",
                          "Requesting Interstitial ad.", "Interstitial ad loaded."}),
              (Names{"Interstitial ad opening.", "Interstitial ad closed.",
                     "Requesting Interstitial ad.", "Interstitial ad loaded."}));
    EXPECT_TRUE(admob->interstitialAd && admob->interstitialAd->CanShow());
}

TEST_F(AdMobTest, TheBannerIsRequestedAtTheTopRightAndAFreshOneAfterAHideOrAClose) {
    UseNetworks();
    QX::GlobalConstant::isAppOpen = false;
    SpawnFacades();
    RunStartUp();
    LogCapture log;
    admob->HideBanner();  // no view: nothing to do
    EXPECT_FALSE(log.Contains("Banner")) << log.All();

    admob->ShowBanner();
    // ShowBanner creates the view at once, while its visibility is checked only after time for the
    // load has passed.
    ASSERT_NE(Banner(*admob), nullptr);
    EXPECT_EQ(Banner(*admob)->Position(), MobileAdPosition::TopRight);
    EXPECT_EQ(Banner(*admob)->Size(), MobileAdSize::Banner());
    EXPECT_EQ(Banner(*admob)->Unit(), admob->bannerID);
    RunSeconds(0.2);
    EXPECT_TRUE(Banner(*admob)->IsVisible());

    // Kept for comparing addresses; the tap leads to this view being replaced.
    const auto* tapped = Banner(*admob);
    ASSERT_TRUE(Banner(*admob)->Tap());
    RunSeconds(0.2);
    ASSERT_NE(Banner(*admob), nullptr);
    EXPECT_NE(Banner(*admob), tapped) << "its content closing asks for a new banner";
    EXPECT_TRUE(log.Contains("Banner ad closed."));

    admob->HideBanner();
    EXPECT_EQ(admob->bannerView, nullptr);
    admob->ShowBanner();
    EXPECT_NE(Banner(*admob), nullptr) << "requested afresh";
}

TEST_F(AdMobTest, EachFormatsRevenueIsReportedUnderItsOwnName) {
    // The interstitial alone gets a set revenue, because its event is the one compared in full
    // below.
    UseNetworks(Merged(MediationEmpty(), {{"mobile", {{"interstitial", {{"revenue", 0.25}}}}}}));
    QX::GlobalConstant::isAppOpen = false;
    ASSERT_TRUE(StartServices());
    SpawnFacades();
    RunStartUp();
    QX::GlobalConstant::isAppOpen = true;
    const struct {
        const char* format;
        std::function<void()> show;
    } cases[] = {
        {"Admob_Interstitial", [this] { admob->ShowInterstitial(); }},
        {"Admob_Rewarded", [this] { admob->ShowRewardedAdmob(); }},
        {"Admob_AppOpen", [this] { admob->ShowAppOpenAd(); }},
        {"Admob_Banner", [this] { admob->ShowBanner(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        const std::int64_t mark = LastEventId();
        c.show();
        RunSeconds(0.2);
        // The result is not checked because a banner has no full-screen advert to close.
        CloseFullScreen();
        const auto sent = Sent("analytics", mark);
        // Other events may follow these two, but the pair must come first and in this order.
        ASSERT_GE(sent.size(), 2u);
        EXPECT_EQ(sent[0].name, "ad_impression");
        EXPECT_EQ(sent[1].name, "paid_ad_impression");
        const auto parameters = Parameters(sent[0]);
        EXPECT_EQ(parameters["ad_format"], c.format);
        EXPECT_EQ(Parameters(sent[1]), parameters);
        // Wrapped in a std::string to compare the characters; two const char pointers would be
        // compared by address.
        if (c.format == std::string("Admob_Interstitial")) {
            EXPECT_EQ(parameters.dump(),
                      R"({"ad_platform":"Admob","ad_source":"Simple Admob",)"
                      R"("ad_format":"Admob_Interstitial","value":0.25,"currency":"USD"})");
        }
        RunSeconds(1.0);  // past the app-open lock-out
    }
}

TEST_F(AdMobTest, TheConsentSceneLoadsByNameAndTheFacadesSurviveIt) {
    // Uses the real content folder of the source tree, not a temporary one, so the scene name in
    // the facade must match the game's build list.
    const std::filesystem::path content = std::filesystem::path(DV_SOURCE_DIR) / "content";
    ComponentRegistry registry;
    RegisterEngineComponents(registry);
    QX::RegisterGameComponents(registry);
    PrefabLibrary prefabs(content / "prefabs", registry);
    std::string error;
    ASSERT_TRUE(SceneBuildList::AddTo(engine.Scenes(), content / "scenes" / "build.json", registry,
                                      prefabs, error))
        << error;
    UseNetworks();
    QX::GlobalConstant::isAppOpen = false;
    SpawnFacades();
    admob->LoadUmpScene();
    engine.Tick();
    EXPECT_EQ(engine.Scenes().Active().Name(), "GoogleUmpScene");
    EXPECT_TRUE(AdMob::Instance == admob) << "the facade's object is kept across loads";
    EXPECT_TRUE(QX::AdsManager::Insatance == ads);
}

}  // namespace
}  // namespace dv::test
