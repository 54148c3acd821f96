/*
 * Checks how FromSettings turns the "ads" part of the settings tree into the options of one named
 * network. A ScopedSettings puts a JSON document in place, FromSettings reads it by network name,
 * and the result is compared with the JSON or with a default-built options object. The scoped
 * object has to be alive when FromSettings runs, because the settings are not passed as an
 * argument. The last test does the same with the settings file of the source tree, so editing that
 * file can fail it.
 */
#include "platform/ads/AdNetworkOptions.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

#include "engine/core/Settings.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedSettings.h"

namespace dv::platform {
namespace {

using nlohmann::json;

TEST(AdNetworkOptions, ReadsEveryFieldOfItsOwnNetworkOverTheDefaults) {
    // The two networks give different rewarded fills, 0.25 and 0.0, so a value read from the wrong
    // block would show. autoClose and seed sit directly under "ads", outside the network blocks.
    const test::ScopedSettings settings{json::parse(R"({"ads": {
        "autoClose": true, "seed": 42,
        "mobile": {"rewarded": {
            "fill": 0.25, "loadSeconds": 3, "noFill": {"code": 204, "message": "Empty"},
            "showFailure": 0.5, "showError": {"code": 7, "message": "Broken"},
            "lengthSeconds": 12, "closableAfterSeconds": 4, "revenue": 0.03,
            "currency": "EUR", "precision": 3, "reward": {"label": "gems", "amount": 2.5}}},
        "mediation": {"rewarded": {"fill": 0.0}}}})")};
    const AdNetworkOptions options = AdNetworkOptions::FromSettings("mobile");
    EXPECT_EQ(options.name, "mobile");
    EXPECT_TRUE(options.autoClose);
    EXPECT_EQ(options.seed, 42u);
    const AdFormatOptions& rewarded = options.Format(AdFormat::Rewarded);
    EXPECT_DOUBLE_EQ(rewarded.fill, 0.25);
    EXPECT_DOUBLE_EQ(rewarded.loadSeconds, 3.0);
    EXPECT_EQ(rewarded.noFill.code, 204);
    EXPECT_EQ(rewarded.noFill.message, "Empty");
    EXPECT_DOUBLE_EQ(rewarded.showFailure, 0.5);
    EXPECT_EQ(rewarded.showError.code, 7);
    EXPECT_EQ(rewarded.showError.message, "Broken");
    EXPECT_DOUBLE_EQ(rewarded.lengthSeconds, 12.0);
    EXPECT_DOUBLE_EQ(rewarded.closableAfterSeconds, 4.0);
    EXPECT_DOUBLE_EQ(rewarded.revenue, 0.03);
    EXPECT_EQ(rewarded.currency, "EUR");
    EXPECT_EQ(rewarded.precision, 3);
    EXPECT_EQ(rewarded.reward.label, "gems");
    EXPECT_DOUBLE_EQ(rewarded.reward.amount, 2.5);
    // Another format of the network, and the other network, keep their defaults.
    EXPECT_DOUBLE_EQ(options.Format(AdFormat::Interstitial).fill, AdFormatOptions{}.fill);
    // The 0.0 is written in the mediation block above; a reader that mixed up the networks would
    // return mobile's 0.25 here.
    EXPECT_DOUBLE_EQ(AdNetworkOptions::FromSettings("mediation").Format(AdFormat::Rewarded).fill,
                     0.0);
}

TEST(AdNetworkOptions, AValueOfTheWrongTypeIsLoggedAndTheDefaultKept) {
    // Each value is wrong in its own way: a string for a bool, a negative seed where an unsigned
    // number is expected, a word for a fraction, 1.5 for an integer and a number for a message.
    // One bad field must not stop the others from being read.
    const test::ScopedSettings settings{json::parse(R"({"ads": {
        "autoClose": "yes", "seed": -3,
        "mediation": {"interstitial": {"fill": "all", "precision": 1.5,
                                       "noFill": {"message": 3}}}}})")};
    // The capture has to exist before FromSettings runs, since the messages are logged during that
    // call.
    test::LogCapture log;
    const AdNetworkOptions options = AdNetworkOptions::FromSettings("mediation");
    const AdFormatOptions defaults;
    EXPECT_FALSE(options.autoClose);
    EXPECT_EQ(options.seed, AdNetworkOptions{}.seed);
    const AdFormatOptions& inter = options.Format(AdFormat::Interstitial);
    EXPECT_DOUBLE_EQ(inter.fill, defaults.fill);
    EXPECT_EQ(inter.precision, defaults.precision);
    EXPECT_EQ(inter.noFill.message, defaults.noFill.message);
    // The log must name the full dotted path from the root, down to the nested noFill.message, so
    // that whoever edits the settings can find the entry.
    for (const char* name :
         {"ads.autoClose", "ads.seed", "ads.mediation.interstitial.fill",
          "ads.mediation.interstitial.precision", "ads.mediation.interstitial.noFill.message"}) {
        EXPECT_TRUE(log.Contains(name)) << name;
    }
}

TEST(AdNetworkOptions, TheShippedSettingsGiveBothNetworksTheirAdvertLengthsAndRevenue) {
    Settings shipped;
    std::string error;
    // ASSERT stops the test here if the file can't be read or parsed; the checks below would
    // otherwise fail one by one without the cause.
    ASSERT_TRUE(
        shipped.MergeFile(std::filesystem::path(DV_SOURCE_DIR) / "content/settings.json", error))
        << error;
    const test::ScopedSettings settings{shipped.Json()};
    for (const char* network : {"mediation", "mobile"}) {
        SCOPED_TRACE(network);
        const AdNetworkOptions options = AdNetworkOptions::FromSettings(network);
        EXPECT_FALSE(options.autoClose) << "a player closes adverts";
        EXPECT_DOUBLE_EQ(options.Format(AdFormat::Interstitial).lengthSeconds, 5.0);
        EXPECT_DOUBLE_EQ(options.Format(AdFormat::Rewarded).lengthSeconds, 15.0);
        EXPECT_DOUBLE_EQ(options.Format(AdFormat::Rewarded).closableAfterSeconds, 5.0);
        EXPECT_DOUBLE_EQ(options.Format(AdFormat::AppOpen).lengthSeconds, 5.0);
        EXPECT_EQ(options.Format(AdFormat::Rewarded).currency, "USD");
        EXPECT_GT(options.Format(AdFormat::Banner).revenue, 0.0);
    }
    // Just the shape is checked, 86 characters out of letters, digits, '-' and '_', so the key can
    // be exchanged without touching the test. find_first_not_of gives npos when no other character
    // occurs.
    const std::string key = shipped.GetString("ads.mediation.sdkKey");
    EXPECT_EQ(key.size(), 86u);
    EXPECT_EQ(
        key.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
        std::string::npos);
    // Unit ids are 16 hexadecimal digits, in upper or lower case.
    for (const char* unit : {"ads.mediation.units.interstitial", "ads.mediation.units.rewarded"}) {
        const std::string id = shipped.GetString(unit);
        EXPECT_EQ(id.size(), 16u) << unit;
        EXPECT_EQ(id.find_first_not_of("0123456789abcdefABCDEF"), std::string::npos) << unit;
    }
    EXPECT_EQ(shipped.GetString("ads.mediation.units.banner"), "ENTER_BANNER_AD_UNIT_ID_HERE");
    EXPECT_EQ(shipped.GetString("ads.mediation.units.appOpen"), "ENTER_AppOpen_AD_UNIT_ID_HERE");
    EXPECT_EQ(shipped.GetString("ads.mobile.units.interstitial"), "ENTER_BANNER_AD_UNIT_ID_HERE");
    EXPECT_EQ(shipped.GetString("ads.mobile.testDeviceId").size(), 32u);
    EXPECT_FALSE(shipped.GetString("ads.mobile.keyword").empty());
}

}  // namespace
}  // namespace dv::platform
