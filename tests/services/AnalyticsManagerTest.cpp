/*
 * Drives the AnalyticsManager singleton and checks what it hands to three recorded channels,
 * "analytics", "gameanalytics" and "attribution", along with the lines it logs. The event tests
 * first bring the services up, because the analytics side stays silent until its start-up check is
 * answered; the revenue tests spawn the manager alone. Recorded events carry ids that grow as they
 * are sent, so a test can take LastEventId as a mark and read what came later, or compare ids to
 * prove an order across channels.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/firebasecall.h"
#include "platform/analytics/AdRevenueSource.h"
#include "tests/support/GameServicesFixture.h"
#include "tests/support/LogCapture.h"

namespace dv::test {
namespace {

using QX::AnalyticsManager;
using Names = std::vector<std::string>;

using AnalyticsManagerTest = GameServicesFixture;

// ordered_json keeps insertion order, so this returns the names in the order the parameters were
// written; plain json would sort them and hide a change of order.
std::vector<std::string> Keys(const nlohmann::ordered_json& parameters) {
    std::vector<std::string> keys;
    for (const auto& item : parameters.items()) keys.push_back(item.key());
    return keys;
}

// One call and all it should leave behind. The text in call only labels a failure; send is what
// runs.
struct FamilyCase {
    const char* call;
    std::function<void(AnalyticsManager&)> send;
    Names service;  // what the analytics service records
    Names sdk;      // what the game analytics SDK records
    Names logged;   // log lines, in order
};

// For progression events the first argument picks the stem and the second is appended as text: (3,
// 12) gives "QX_LVL_Fail12", while kind 9 has no stem, so (9, 7) leaves just "7". The SDK gets two
// events for these, "progression" and then the name; the other families send it one.
TEST_F(AnalyticsManagerTest, EveryFamilyReachesBothServicesUnderItsName) {
    const FamilyCase cases[] = {
        {"ProgressionEvent(3, 12)",
         [](AnalyticsManager& m) { m.ProgressionEvent(3, 12); },
         {"QX_LVL_Fail12"},
         {"progression", "QX_LVL_Fail12"},
         {"[info] FB_ProgressionEvent :QX_LVL_Fail12",
          "[info] GA_ProgressionEvent :QX_LVL_Fail12"}},
        {"ProgressionEvent(1, 1)",
         [](AnalyticsManager& m) { m.ProgressionEvent(1, 1); },
         {"QX_LVL_Start1"},
         {"progression", "QX_LVL_Start1"},
         {"[info] FB_ProgressionEvent :QX_LVL_Start1",
          "[info] GA_ProgressionEvent :QX_LVL_Start1"}},
        {"ProgressionEvent(5, 3)",
         [](AnalyticsManager& m) { m.ProgressionEvent(5, 3); },
         {"QX_LVL_Retry3"},
         {"progression", "QX_LVL_Retry3"},
         {"[info] FB_ProgressionEvent :QX_LVL_Retry3",
          "[info] GA_ProgressionEvent :QX_LVL_Retry3"}},
        {"ProgressionEvent(9, 7): no stem of its own",
         [](AnalyticsManager& m) { m.ProgressionEvent(9, 7); },
         {"7"},
         {"progression", "7"},
         {"[info] FB_ProgressionEvent :7", "[info] GA_ProgressionEvent :7"}},
        {"VideoEvent",
         [](AnalyticsManager& m) { m.VideoEvent("ShopItem3Unlock"); },
         {"ADS_REWARDED_ShopItem3Unlock"},
         {"ADS_REWARDED_ShopItem3Unlock"},
         {"[info] FB_ADS_REWARDED_ShopItem3Unlock", "[info] GA_ADS_REWARDED_ShopItem3Unlock"}},
        {"InterstitialEvent",
         [](AnalyticsManager& m) { m.InterstitialEvent("LVLFail"); },
         {"ADS_INTER_LVLFail"},
         {"ADS_INTER_LVLFail"},
         {"[info] FB_ADS_INTER_LVLFail", "[info] GA_ADS_INTER_LVLFail"}},
        {"CustomScreenEvent",
         [](AnalyticsManager& m) { m.CustomScreenEvent("Loading_GamePlay"); },
         {"QX_SCREEN_Loading_GamePlay"},
         {"QX_SCREEN_Loading_GamePlay"},
         {"[info] FB_QX_SCREEN_Loading_GamePlay", "[info] GA_QX_SCREEN_Loading_GamePlay"}},
        {"CustomBtnEvent",
         [](AnalyticsManager& m) { m.CustomBtnEvent("PauseBtn"); },
         {"QX_BTN_PauseBtn"},
         {"QX_BTN_PauseBtn"},
         {"[info] FB_QX_BTN_PauseBtn", "[info] GA_QX_BTN_PauseBtn"}},
        {"CustomOtherEvent",
         [](AnalyticsManager& m) { m.CustomOtherEvent("Lvl_4_Fail_Death"); },
         {"QX_Other_Lvl_4_Fail_Death"},
         {"QX_Other_Lvl_4_Fail_Death"},
         {"[info] FB_QX_Other_Lvl_4_Fail_Death", "[info] GA_QX_Other_Lvl_4_Fail_Death"}},
    };
    // Without this the service column would stay empty, as the test on events before start-up
    // shows.
    ASSERT_TRUE(StartServices());
    for (const FamilyCase& c : cases) {
        // Events pile up over the whole test, so each case needs its own mark to see just what its
        // call sent.
        const std::int64_t mark = LastEventId();
        LogCapture log;
        c.send(*AnalyticsManager::instance);
        EXPECT_EQ(SentNames("analytics", mark), c.service) << c.call;
        EXPECT_EQ(SentNames("gameanalytics", mark), c.sdk) << c.call;
        // The whole list is compared, so an extra line or a swapped FB_ and GA_ pair fails too.
        EXPECT_EQ(Messages(log), c.logged) << c.call;
    }
}

// Three calls make six SDK events: even positions hold the "progression" event with its
// parameters, odd ones the event under the composed name.
TEST_F(AnalyticsManagerTest, AProgressionEventCarriesItsStatusAndLevelText) {
    ASSERT_TRUE(StartServices());
    const std::int64_t mark = LastEventId();
    AnalyticsManager::instance->ProgressionEvent(3, 12);
    AnalyticsManager::instance->ProgressionEvent(4, 2);  // no status of its own in the SDK
    AnalyticsManager::instance->ProgressionEvent(0, 5);  // no stem either: the raw kind
    const auto sdk = Sent("gameanalytics", mark);
    // An assertion that stops the test, because the indexes below would run past a shorter list.
    ASSERT_EQ(sdk.size(), 6u);
    EXPECT_EQ(Parameters(sdk[0]),
              nlohmann::ordered_json::parse(R"({"status": 3, "progression01": "12"})"));
    // The kind goes through as its plain number, and the level as a string, "2" and not 2.
    EXPECT_EQ(Parameters(sdk[2]),
              nlohmann::ordered_json::parse(R"({"status": 4, "progression01": "2"})"));
    EXPECT_EQ(sdk[3].name, "QX_LVL_Tie2");
    EXPECT_EQ(Parameters(sdk[4]),
              nlohmann::ordered_json::parse(R"({"status": 0, "progression01": "5"})"));
    EXPECT_EQ(sdk[5].name, "5");
}

// Spawns the manager by hand instead of calling StartServices, so that the two early states, no
// component and a component still waiting, can be checked one after the other.
TEST_F(AnalyticsManagerTest, BeforeTheServiceIsUpOnlyTheSdkHearsOfEvents) {
    Spawn<AnalyticsManager>("AnalyticsManager");
    LogCapture log;
    AnalyticsManager::instance->CustomBtnEvent("PauseBtn");
    EXPECT_TRUE(SentNames("analytics").empty()) << "no firebasecall at all";

    Spawn<QX::firebasecall>("firebasecall");  // woken, its dependency check not answered yet
    AnalyticsManager::instance->CustomBtnEvent("ShopBtn");
    EXPECT_TRUE(SentNames("analytics").empty());

    // Read without a mark: both clicks reached the SDK in order, and neither was held back or
    // lost.
    EXPECT_EQ(SentNames("gameanalytics"), (Names{"QX_BTN_PauseBtn", "QX_BTN_ShopBtn"}));
    // The FB_ line is missing along with the event, so the log does not claim a delivery that
    // never took place.
    EXPECT_FALSE(log.Contains("FB_QX_BTN_")) << log.All();
    EXPECT_TRUE(log.Contains("GA_QX_BTN_PauseBtn"));
}

// The amount comes in millionths: 250000 becomes 0.25, which a float holds exactly, so the first
// report can be compared with plain equality. The second amount, 2500, is there because 0.0025 has
// no exact binary form and makes the rounding visible.
TEST_F(AnalyticsManagerTest, SecondNetworkRevenueIsSinglePrecisionInItsOwnCurrency) {
    Spawn<AnalyticsManager>("AnalyticsManager");  // revenue is not held back until start-up
    LogCapture log;
    AnalyticsManager::instance->Revenue_ReportAdmob({250000, "EUR"}, "Banner");

    const auto service = Sent("analytics");
    ASSERT_EQ(service.size(), 2u);
    EXPECT_EQ(service[0].name, "ad_impression");
    EXPECT_EQ(service[1].name, "paid_ad_impression");
    const auto parameters = Parameters(service[0]);
    // The order of the names is checked here as a whole; the values follow one by one.
    EXPECT_EQ(Keys(parameters),
              (Names{"ad_platform", "ad_source", "ad_format", "value", "currency"}));
    EXPECT_EQ(parameters["ad_platform"], "Admob");
    EXPECT_EQ(parameters["ad_source"], "Simple Admob");
    EXPECT_EQ(parameters["ad_format"], "Admob_Banner");
    EXPECT_EQ(parameters["value"].get<double>(), 0.25);
    EXPECT_EQ(parameters["currency"], "EUR");
    EXPECT_EQ(Parameters(service[1]), parameters);

    const auto tracked = Sent("attribution");
    ASSERT_EQ(tracked.size(), 1u);
    EXPECT_GT(tracked[0].id, service[1].id) << "tracked after the impression events";
    EXPECT_EQ(Parameters(tracked[0]),
              nlohmann::ordered_json::parse(
                  R"({"source": "mobile_ads_sdk", "revenue": 0.25, "currency": "EUR"})"));
    EXPECT_TRUE(log.Contains("EnterAdmob0.25")) << log.All();

    AnalyticsManager::instance->Revenue_ReportAdmob({2500, "USD"}, "Rewarded");
    const double value = Parameters(Sent("analytics").back())["value"].get<double>();
    EXPECT_EQ(value, static_cast<double>(0.0025f)) << "the float nearest 0.0025, widened";
    // Fails if the sum is ever worked out in double, which would give 0.0025 itself.
    EXPECT_NE(value, 0.0025);
    // Attribution must report the same widened float as the analytics events, or the two totals
    // would drift apart.
    EXPECT_EQ(Parameters(Sent("attribution").back())["revenue"].get<double>(), value);
}

// The order is the reverse of the other network's: attribution first, then the two impression
// events. The revenue stays a double, so 0.0123 must arrive unchanged.
TEST_F(AnalyticsManagerTest, MediationRevenueIsTrackedThenLoggedWithSixParameters) {
    Spawn<AnalyticsManager>("AnalyticsManager");
    LogCapture log;
    const dv::platform::MediationAdInfo info{"unit-inter-1", "INTER", "NetworkA", 0.0123};
    // The first argument shows up in none of the expected parameters; everything is taken from
    // info.
    AnalyticsManager::instance->Revenue_ReportMax("ignored", info);

    const auto tracked = Sent("attribution");
    ASSERT_EQ(tracked.size(), 1u);
    EXPECT_EQ(Parameters(tracked[0]),
              nlohmann::ordered_json::parse(R"({"source": "ad_mediation_sdk", "revenue": 0.0123,
                  "currency": "USD", "network": "NetworkA", "ad_unit": "unit-inter-1"})"));
    const auto service = Sent("analytics");
    ASSERT_EQ(service.size(), 2u);
    EXPECT_LT(tracked[0].id, service[0].id) << "tracked before the impression events";
    EXPECT_EQ(service[0].name, "ad_impression");
    EXPECT_EQ(service[1].name, "paid_ad_impression");
    const auto expected = nlohmann::ordered_json::parse(R"({"ad_platform": "AppLovin",
        "ad_source": "NetworkA", "ad_unit_name": "unit-inter-1", "ad_format": "INTER",
        "value": 0.0123, "currency": "USD"})");
    // Comparing ordered_json values also compares the order of the keys, so this fixes both the
    // contents and the sequence.
    EXPECT_EQ(Parameters(service[0]), expected);
    EXPECT_EQ(Keys(Parameters(service[1])), Keys(expected));
    EXPECT_TRUE(log.Contains("EnterMax" + info.ToString())) << log.All();
}

// The newest manager wins here, unlike Data_KV and AdManager, where the first one stays.
TEST_F(AnalyticsManagerTest, TheLastManagerToWakeTakesOverAndRemovesTheOlder) {
    const Ref<AnalyticsManager> first = Spawn<AnalyticsManager>("First");
    const Ref<AnalyticsManager> second = Spawn<AnalyticsManager>("Second");
    // The handover is done as soon as the second one is spawned, whereas the removal of the first
    // is looked for after a tick.
    EXPECT_TRUE(AnalyticsManager::instance == second);
    engine.Tick();
    EXPECT_FALSE(first);
    EXPECT_TRUE(GameObject::Find("First")) << "only the component goes";
    EXPECT_TRUE(AnalyticsManager::instance == second);
}

}  // namespace
}  // namespace dv::test
