/*
 * Feeds the local analytics, game analytics and attribution services and checks what they leave in
 * the event log. All three write to one EventLog in a temporary directory, and the tests read the
 * records back from it as rows of service, name and parameter JSON. Because the log is shared, the
 * rows come back in the order of the calls across services, which the expected lists rely on.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/analytics/AdRevenueSource.h"
#include "platform/analytics/EventLog.h"
#include "platform/analytics/LocalAnalyticsService.h"
#include "platform/analytics/LocalAttributionSdk.h"
#include "platform/analytics/LocalGameAnalyticsSdk.h"
#include "tests/support/TempDir.h"

namespace dv::platform {
namespace {

// Leaves out a record's id, time and sent state, so expected rows can be written down without
// knowing the clock.
struct Row {
    std::string service;
    std::string name;
    std::string parameters;
    bool operator==(const Row&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print rows when a comparison
// fails; it would otherwise show raw bytes.
std::ostream& operator<<(std::ostream& out, const Row& row) {
    return out << row.service << " " << row.name << " " << row.parameters;
}

class AnalyticsStandInsTest : public ::testing::Test {
protected:
    std::vector<Row> Rows() {
        std::vector<Row> rows;
        for (const auto& record : log->Read({}))
            rows.push_back({record.service, record.name, record.parameters});
        return rows;
    }

    // Must stay declared before the log: members are built in this order, so the directory exists
    // when Open runs and goes away after the log is closed.
    test::TempDir dir{"standins"};
    std::unique_ptr<EventLog> log = EventLog::Open(dir.Path());
};

TEST_F(AnalyticsStandInsTest, EventParametersKeepTheirOrderAndTheirTypes) {
    LocalAnalyticsService analytics(*log);
    // Single-precision rounding as the game does it for 2500 millionths.
    const double admobValue = static_cast<double>(2500.0f / 1e6f);
    // The value is a float widened to double, about 0.00249999994 instead of 0.0025, so a log that
    // rounded its numbers would be caught by the exact comparison below.
    analytics.LogEvent("paid_ad_impression", {{"ad_platform", "Admob"},
                                              {"ad_source", "Simple Admob"},
                                              {"ad_format", "Admob_Banner"},
                                              {"value", admobValue},
                                              {"currency", "EUR"},
                                              {"level", 12}});
    const auto records = log->Read({});
    ASSERT_EQ(records.size(), 1u);
    // ordered_json keeps the keys as they stand in the text; plain json would sort them by name
    // and hide a change of order.
    const auto parsed = nlohmann::ordered_json::parse(records[0].parameters);
    std::vector<std::string> order;
    for (const auto& item : parsed.items()) order.push_back(item.key());
    EXPECT_EQ(order, (std::vector<std::string>{"ad_platform", "ad_source", "ad_format", "value",
                                               "currency", "level"}));
    EXPECT_EQ(parsed["value"].get<double>(), admobValue) << "the double comes back bit for bit";
    EXPECT_TRUE(parsed["level"].is_number_integer());
    EXPECT_EQ(parsed["currency"], "EUR");
}

TEST_F(AnalyticsStandInsTest, CollectionSwitchedOffDropsEvents) {
    LocalAnalyticsService analytics(*log);
    // An event logged while collection is off is lost, not held back: after switching on again,
    // just the second one is in the log.
    analytics.SetAnalyticsCollectionEnabled(false);
    analytics.LogEvent("QX_BTN_PauseBtn");
    analytics.SetAnalyticsCollectionEnabled(true);
    analytics.LogEvent("QX_BTN_ShopBtn");
    EXPECT_EQ(Rows(), (std::vector<Row>{{"analytics", "QX_BTN_ShopBtn", "{}"}}));
}

TEST_F(AnalyticsStandInsTest, EachStandInRecordsWhatItWasGivenUnderItsOwnService) {
    LocalAnalyticsService analytics(*log);
    LocalGameAnalyticsSdk gameAnalytics(*log);
    LocalAttributionSdk attribution(*log);

    analytics.SetUserProperty(AnalyticsService::kUserPropertySignUpMethod, "Google");
    analytics.LogEvent(AnalyticsService::kEventLevelStart);
    gameAnalytics.AddProgressionEvent(ProgressionStatus::Fail, "12");
    // The status is written as its number, so Fail comes out as 3 and this cast value as 4.
    gameAnalytics.AddProgressionEvent(static_cast<ProgressionStatus>(4), "3");
    gameAnalytics.AddDesignEvent("QX_LVL_Fail12");
    // The optional value ends up as 50.0, still a floating-point number; the design event without
    // one gets empty parameters.
    gameAnalytics.AddDesignEvent("QX_Other_FreeCash_50", 50.0);
    gameAnalytics.AddAdEvent(AdAction::Show, AdType::Interstitial, "mediation", "Pause");
    AdRevenue mediation(AdRevenueSource::kMediation);
    mediation.SetRevenue(0.004, "USD");
    mediation.SetAdRevenueNetwork("NetworkA");
    mediation.SetAdRevenueUnit("unit-1");
    attribution.TrackAdRevenue(mediation);
    // Network and unit are not set here, and the expected row has no keys for them instead of
    // empty strings.
    AdRevenue mobileAds(AdRevenueSource::kMobileAds);
    mobileAds.SetRevenue(0.25, "USD");
    attribution.TrackAdRevenue(mobileAds);
    attribution.TrackEvent("install", {{"campaign", "spring"}});

    // Design and attribution events use their own name as the record name, while progression, ad,
    // revenue and user property records have a fixed name and carry the details in the JSON.
    const std::vector<Row> expected = {
        {"analytics", "user_property", R"({"name":"sign_up_method","value":"Google"})"},
        {"analytics", "level_start", "{}"},
        {"gameanalytics", "progression", R"({"status":3,"progression01":"12"})"},
        {"gameanalytics", "progression", R"({"status":4,"progression01":"3"})"},
        {"gameanalytics", "QX_LVL_Fail12", "{}"},
        {"gameanalytics", "QX_Other_FreeCash_50", R"({"value":50.0})"},
        {"gameanalytics", "ad", R"({"action":2,"type":4,"sdk":"mediation","placement":"Pause"})"},
        {"attribution", "ad_revenue",
         R"({"source":"ad_mediation_sdk","revenue":0.004,"currency":"USD","network":"NetworkA","ad_unit":"unit-1"})"},
        {"attribution", "ad_revenue",
         R"({"source":"mobile_ads_sdk","revenue":0.25,"currency":"USD"})"},
        {"attribution", "install", R"({"campaign":"spring"})"},
    };
    EXPECT_EQ(Rows(), expected);
    // The property is also kept in the service, where it can be read back without the log.
    EXPECT_EQ(analytics.UserProperty("sign_up_method"), "Google");
}

}  // namespace
}  // namespace dv::platform
