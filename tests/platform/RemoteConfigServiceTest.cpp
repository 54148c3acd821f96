/*
 * Exercises LocalRemoteConfigService against a loopback HTTP server whose routes answer with good,
 * broken, slow and throttling replies. The values pass through three stages: defaults set by the
 * game, a fetch whose answer is held back, and an activation that puts it in force and leaves it
 * for the next run. Continuations reach the test through the engine's main loop, so the helpers
 * tick the engine until an answer is in. Services built in one test share its temporary folder,
 * which is how a later one finds what an earlier one saved.
 */
#include "platform/remoteconfig/LocalRemoteConfigService.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Settings.h"
#include "platform/analytics/UtcClock.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/ReservedPort.h"
#include "tests/support/TempDir.h"
#include "tests/support/TickUntil.h"
#include "tests/support/WaitUntil.h"

namespace dv::platform {
namespace {

using namespace std::chrono_literals;

// The remote answer of /config changes reviewAfterLevel from 4 to 7 and isAppOpen from true to
// false but leaves out startingWeapon, so the tests can tell a replaced default from one that
// stays.
const ConfigDefaults kGameDefaults = {{"reviewAfterLevel", 4LL},
                                      {"startingWeapon", 0LL},
                                      {"interAdAfterLevel", 0LL},
                                      {"isAppOpen", true},
                                      {"isMuzzlePartticleOn", true}};

class RemoteConfigServiceTest : public ::testing::Test {
protected:
    // The routes are in place before Start. Handlers count the request before they do anything
    // else, so a test can see that it was made even while the answer is held up.
    void SetUp() override {
        auto& routes = server.Routes();
        // Keeps just the pointer to the body, so the text must outlive the server: the literals
        // do, and so do the fixture's own strings, which are declared before it.
        auto reply = [this](const char* body) {
            return [this, body](const httplib::Request&, httplib::Response& res) {
                ++requests;
                res.set_content(body, "application/json");
            };
        };
        routes.Get("/config", reply(R"({"reviewAfterLevel": 7, "isAppOpen": false,
                                         "greeting": "hi", "ratio": 0.25, "nested": {"a": 1}})"));
        routes.Get("/malformed", reply(R"({"reviewAfterLevel": 7,)"));
        routes.Get("/array", reply("[1, 2]"));
        routes.Get("/deep", reply(deepArrays.c_str()));
        routes.Get("/deepvalue", reply(deepValue.c_str()));
        routes.Get("/error", [this](const httplib::Request&, httplib::Response& res) {
            ++requests;
            res.status = 500;
        });
        routes.Get("/throttle", [this](const httplib::Request&, httplib::Response& res) {
            ++requests;
            res.status = 429;
            res.set_header("Retry-After", "120");
        });
        routes.Get("/throttle-asked", [this](const httplib::Request&, httplib::Response& res) {
            ++requests;
            res.status = 429;
            res.set_header("Retry-After", retryAfter);
        });
        routes.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            ++requests;
            server.Hold();
            res.set_content("{}", "application/json");
        });
        server.Start();
    }

    // The short time-out keeps the /slow cases quick. The folder is the fixture's, so a service
    // made later in a test sees the file left by one before it.
    std::unique_ptr<LocalRemoteConfigService> Service(const std::string& url) {
        RemoteConfigOptions options;
        options.url = url;
        options.timeout = 300ms;
        return std::make_unique<LocalRemoteConfigService>(dir.Path(), options);
    }

    void SetDefaults(RemoteConfigService& service) {
        bool done = false;
        service.SetDefaultsAsync(kGameDefaults, [&] { done = true; });
        ASSERT_TRUE(test::TickUntil(engine, [&] { return done; }));
    }

    // The default expiration of 0 rules out the reuse of an earlier answer. If nothing comes
    // before TickUntil gives up, the result is empty and equal to no status, so the caller's
    // comparison fails.
    std::optional<TaskStatus> Fetch(RemoteConfigService& service, double cacheExpiration = 0) {
        std::optional<TaskStatus> status;
        service.FetchAsync(cacheExpiration, [&](TaskStatus s) { status = s; });
        EXPECT_FALSE(status) << "the continuation runs in a later frame";
        test::TickUntil(engine, [&] { return status.has_value(); });
        return status;
    }

    std::optional<bool> Activate(RemoteConfigService& service) {
        std::optional<bool> changed;
        service.ActivateAsync([&](bool c) { changed = c; });
        test::TickUntil(engine, [&] { return changed.has_value(); });
        return changed;
    }

    // The outer brace and the 50,000 inner ones are closed by 50,001 braces, so the text is
    // well-formed JSON and its depth alone is the reason to refuse it.
    static std::string DeepValue() {
        std::string text = R"({"reviewAfterLevel": )";
        for (int i = 0; i < 50000; ++i) text += R"({"a": )";
        return text + "1" + std::string(50001, '}');
    }

    const std::string deepArrays = std::string(50000, '[') + std::string(50000, ']');
    const std::string deepValue = DeepValue();
    Engine engine;
    test::TempDir dir{"remoteconfig"};
    std::atomic<int> requests{0};
    std::string retryAfter;  // what /throttle-asked answers
    // Declared last and so destroyed first, while the strings and the counter that its handlers
    // use still exist.
    test::LoopbackHttpServer server;
};

TEST_F(RemoteConfigServiceTest, FetchedValuesApplyAfterActivateAndStayForTheNextRun) {
    auto service = Service(server.Url("/config"));
    SetDefaults(*service);
    const double before = UtcClock::Now();
    EXPECT_EQ(Fetch(*service), TaskStatus::Completed);

    const auto info = service->Info();
    EXPECT_EQ(info.lastFetchStatus, LastFetchStatus::Success);
    EXPECT_TRUE(info.failureDetail.empty());
    EXPECT_GE(info.fetchTime, before - 0.001);
    EXPECT_EQ(service->GetValue("reviewAfterLevel").AsLong(), 4) << "not active before Activate";
    EXPECT_EQ(service->GetValue("reviewAfterLevel").Source(), ValueSource::Default);

    EXPECT_EQ(Activate(*service), true);
    EXPECT_EQ(Activate(*service), false) << "nothing new to activate";
    const auto check = [](const RemoteConfigService& config) {
        EXPECT_EQ(config.GetValue("reviewAfterLevel").AsLong(), 7);
        EXPECT_EQ(config.GetValue("reviewAfterLevel").Source(), ValueSource::Remote);
        EXPECT_FALSE(config.GetValue("isAppOpen").AsBool());
        EXPECT_EQ(config.GetValue("greeting").AsString(), "hi");
        EXPECT_DOUBLE_EQ(config.GetValue("ratio").AsDouble(), 0.25);
        // A nested object is read as its JSON text in compact form, without the space that the
        // server sent after the colon.
        EXPECT_EQ(config.GetValue("nested").AsString(), R"({"a":1})");
        EXPECT_EQ(config.GetValue("missing").Source(), ValueSource::Static);
    };
    check(*service);
    EXPECT_EQ(service->GetValue("startingWeapon").Source(), ValueSource::Default);

    // The next run, whose fetch fails: what the last run activated is still in force.
    service.reset();
    // This service is given no defaults, so the values that check finds can come from the saved
    // file alone; that is also why startingWeapon is checked on the first service, outside the
    // lambda.
    auto nextRun = Service(server.Url("/error"));
    EXPECT_EQ(nextRun->Info().lastFetchStatus, LastFetchStatus::NoFetchYet);
    check(*nextRun);
    EXPECT_EQ(Fetch(*nextRun), TaskStatus::Faulted);
    check(*nextRun);
}

TEST_F(RemoteConfigServiceTest, FailedFetchGivesAReasonAndTheDefaultsStay) {
    struct Case {
        const char* what;
        std::string url;
        const char* reason;
    };
    const test::ReservedPort closed;
    const std::string down = "http://127.0.0.1:" + std::to_string(closed.Port()) + "/config";
    const Case cases[] = {
        {"server down", down, "connect"},
        {"slower than the time-out", server.Url("/slow"), "timed out"},
        {"error status", server.Url("/error"), "HTTP 500"},
        {"malformed JSON", server.Url("/malformed"), "not valid JSON"},
        {"JSON that is not an object", server.Url("/array"),
         "JSON object of key to value, not array"},
        {"50,000 nested arrays", server.Url("/deep"), "nests deeper than 64 levels"},
        {"a value of 50,000 nested objects", server.Url("/deepvalue"),
         "nests deeper than 64 levels"},
        {"no address set", "", "no remoteconfig.url"},
    };
    // The cases share one folder, so a file saved by a failed fetch would leak into the cases
    // after it; the check after the loop shows that none was written.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::LogCapture logs;
        auto service = Service(c.url);
        SetDefaults(*service);
        EXPECT_EQ(Fetch(*service), TaskStatus::Faulted);

        const auto info = service->Info();
        EXPECT_EQ(info.lastFetchStatus, LastFetchStatus::Failure);
        EXPECT_EQ(info.lastFetchFailureReason, FetchFailureReason::Error);
        EXPECT_NE(info.failureDetail.find(c.reason), std::string::npos) << info.failureDetail;
        EXPECT_TRUE(logs.Contains(info.failureDetail)) << logs.All();
        EXPECT_EQ(info.fetchTime, 0.0);
        EXPECT_EQ(Activate(*service), false);
        EXPECT_EQ(service->GetValue("reviewAfterLevel").AsLong(), 4);
        EXPECT_TRUE(service->GetValue("isAppOpen").AsBool());
        EXPECT_EQ(service->GetValue("isAppOpen").Source(), ValueSource::Default);
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "remoteconfig.json"));
}

TEST_F(RemoteConfigServiceTest, FetchIsPendingUntilItsAnswerArrives) {
    auto service = Service(server.Url("/slow"));
    std::optional<TaskStatus> first, second;
    service->FetchAsync(0, [&](TaskStatus s) { first = s; });
    service->FetchAsync(0, [&](TaskStatus s) { second = s; });
    // Read before the first tick, so neither continuation can have run yet.
    EXPECT_EQ(service->Info().lastFetchStatus, LastFetchStatus::Pending);
    ASSERT_TRUE(test::TickUntil(engine, [&] { return first && second; }));
    EXPECT_EQ(requests.load(), 1) << "a fetch under way is shared, not repeated";
    EXPECT_EQ(first, TaskStatus::Faulted);
    EXPECT_EQ(second, TaskStatus::Faulted);
}

TEST_F(RemoteConfigServiceTest, ThrottledServiceIsNotAskedAgainUntilItsTimeIsOver) {
    auto service = Service(server.Url("/throttle"));
    const double now = UtcClock::Now();
    EXPECT_EQ(Fetch(*service), TaskStatus::Faulted);
    EXPECT_EQ(service->Info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(service->Info().lastFetchFailureReason, FetchFailureReason::Throttled);
    EXPECT_NEAR(service->Info().throttledEndTime, now + 120.0, 5.0);

    // Even with an expiration of 0 the throttle wins: this fetch is refused locally, with a detail
    // of its own, and the request count stays at 1.
    EXPECT_EQ(Fetch(*service), TaskStatus::Faulted);
    EXPECT_EQ(service->Info().lastFetchFailureReason, FetchFailureReason::Throttled);
    EXPECT_NE(service->Info().failureDetail.find("throttled until"), std::string::npos);
    EXPECT_EQ(requests.load(), 1);
}

TEST_F(RemoteConfigServiceTest, ThrottleTheServiceAsksForIsClampedAndGarbageGetsTheDefault) {
    struct Case {
        std::string retryAfter;
        double waitSeconds;
    };
    // Numbers are held to the range 1 to 3600 seconds: 0 becomes 1, and the largest 64-bit value
    // becomes 3600. Text that is neither a number nor a date gets 60, and so does -1, which is not
    // clamped up to 1. A date is taken as the end of the wait, so one in the year 9999 is cut to
    // 3600 too.
    const Case cases[] = {
        {"9223372036854775807", 3600.0},
        {"0", 1.0},
        {"600", 600.0},
        {"soon", 60.0},
        {"-1", 60.0},
        {"Fri, 31 Dec 9999 23:59:59 GMT", 3600.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.retryAfter);
        retryAfter = c.retryAfter;
        test::LogCapture log;
        // A new service for each case, since one still throttled by the case before would refuse
        // without sending a request.
        auto service = Service(server.Url("/throttle-asked"));
        const double now = UtcClock::Now();
        EXPECT_EQ(Fetch(*service), TaskStatus::Faulted);
        EXPECT_EQ(service->Info().lastFetchFailureReason, FetchFailureReason::Throttled);
        EXPECT_NEAR(service->Info().throttledEndTime, now + c.waitSeconds, 5.0);
        // The logged end of the wait is this year or the next, not one the clock cannot hold.
        const std::string thisYear = UtcClock::Format(now).substr(0, 4);
        const std::string nextYear = UtcClock::Format(now + 3600.0).substr(0, 4);
        EXPECT_TRUE(log.Contains("wait until " + thisYear) ||
                    log.Contains("wait until " + nextYear))
            << log.All();
    }
}

TEST_F(RemoteConfigServiceTest, FreshFetchWithinTheCacheExpirationIsNotRepeated) {
    auto service = Service(server.Url("/config"));
    EXPECT_EQ(Fetch(*service, 0), TaskStatus::Completed);
    EXPECT_EQ(Fetch(*service, 3600), TaskStatus::Completed);
    EXPECT_EQ(requests.load(), 1);
    EXPECT_EQ(Fetch(*service, 0), TaskStatus::Completed);
    EXPECT_EQ(requests.load(), 2);
}

TEST_F(RemoteConfigServiceTest, AddressAndTimeoutComeFromTheSettings) {
    // The settings are shared by the whole process. They are put back by Clear and then Merge,
    // because a Merge alone would leave this test's url and timeoutSeconds in place where saved
    // has none.
    const nlohmann::json saved = Settings::Global().Json();
    Settings::Global().Merge(
        {{"remoteconfig", {{"url", server.Url("/config")}, {"timeoutSeconds", 2.5}}}});
    const auto options = RemoteConfigOptions::FromSettings();
    EXPECT_EQ(options.url, server.Url("/config"));
    EXPECT_EQ(options.timeout, 2500ms);
    // Built while the test's settings are in force. They are gone again before the fetch, so the
    // fetch succeeds only if the service took its options at construction.
    LocalRemoteConfigService service(dir.Path());
    Settings::Global().Clear();
    Settings::Global().Merge(saved);

    EXPECT_EQ(Fetch(service), TaskStatus::Completed);
    EXPECT_EQ(requests.load(), 1);
}

TEST_F(RemoteConfigServiceTest, DestroyedServiceDropsItsContinuations) {
    int continuations = 0;
    auto service = Service(server.Url("/config"));
    service->SetDefaultsAsync(kGameDefaults, [&] { ++continuations; });
    service->FetchAsync(0, [&](TaskStatus) { ++continuations; });
    // Waits without ticking, so that the queued work is still there when the service is destroyed;
    // ticking here could run the continuations.
    ASSERT_TRUE(test::WaitUntil([&] { return requests.load() == 1; }));
    service.reset();
    // Its workers are joined: what it had under way is queued for the main loop by now, and
    // runs there without reaching a continuation.
    EXPECT_EQ(MainThreadQueue::RunPending(), 2u) << "the defaults and the fetch's answer";
    EXPECT_EQ(continuations, 0);
}

TEST_F(RemoteConfigServiceTest, ASavedFileThatCannotBeReadStartsFromTheDefaults) {
    // Where a text gives reviewAfterLevel a value it is 9, so reading 4 below shows that nothing
    // was taken from the file. In turn the texts nest too deeply, break off early, hold an array
    // where the values object belongs, and exceed a size limit.
    std::string deep = R"({"version": 1, "values": {"reviewAfterLevel": "9", "x": )";
    for (int i = 0; i < 100000; ++i) deep += "[";
    const std::string cases[] = {
        deep + std::string(100000, ']') + "}}",
        R"({"version": 1, "values": {"reviewAfterLevel": "9",)",
        R"({"version": 1, "values": ["reviewAfterLevel"]})",
        // Valid, but bigger than any file the game saves: put there by something else.
        R"({"version": 1, "values": {"reviewAfterLevel": "9", "pad": ")" +
            std::string(1024 * 1024, 'a') + "\"}}",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.substr(0, 60));
        std::ofstream(dir / "remoteconfig.json", std::ios::trunc) << text;
        test::LogCapture logs;
        auto service = Service("");
        SetDefaults(*service);
        EXPECT_EQ(service->GetValue("reviewAfterLevel").AsLong(), 4);
        EXPECT_TRUE(logs.Contains("cannot be read; starting from the defaults")) << logs.All();
    }
}

}  // namespace
}  // namespace dv::platform
