/*
 * Starts the game's services against a loopback HTTP server and checks what the answer does to the
 * static tuning switches, the log and the recorded analytics events. The fixture registers a route
 * for each kind of answer; a test points the remote configuration at an address, opens a
 * LogCapture and only then spawns the services, ticking the engine until an expected line is
 * logged. The switches are static and so outlive a single start, while the request counter tells
 * whether the server was asked at all.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/profile/GlobalConstant.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/firebasecall.h"
#include "tests/support/GameServicesFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/TickUntil.h"

namespace dv::test {
namespace {

using namespace std::chrono_literals;
using QX::GlobalConstant;
using Lines = std::vector<std::string>;

class RemoteConfigStartTest : public GameServicesFixture {
protected:
    RemoteConfigStartTest() {
        // The routes are registered before Start, so no request can arrive while the table is
        // still being filled.
        auto& routes = server.Routes();
        // Each value differs from the default listed in ExpectDefaults (6 against 4, 3 against 0,
        // false against true, 2 against 0, false against true), so a switch that was not applied
        // shows up.
        routes.Get("/tuning", Reply(R"({"reviewAfterLevel": 6, "interAdAfterLevel": 3,
            "isAppOpen": false, "startingWeapon": 2, "isMuzzlePartticleOn": false})"));
        // Each switch gets its own kind of mismatch: a word for a number, a number beyond 32 bits,
        // a word for a truth value, a fraction for a whole number and a number for a truth value.
        routes.Get("/wrong-types", Reply(R"({"reviewAfterLevel": "four",
            "interAdAfterLevel": 4294967299, "isAppOpen": "maybe", "startingWeapon": 1.5,
            "isMuzzlePartticleOn": 3})"));
        // Sent with a success status, so it is the parsing that has to fail here.
        routes.Get("/malformed", Reply(R"({"reviewAfterLevel": 6,)"));
        routes.Get("/hostile", Reply(R"({"reviewAfterLevel": "4\r\n[error] forged\u001b[2J\u0007",
            "isAppOpen": "yes\u009b31m"})"));
        routes.Get("/error", [this](const httplib::Request&, httplib::Response& res) {
            ++requests;
            res.status = 500;
        });
        routes.Get("/throttle", [this](const httplib::Request&, httplib::Response& res) {
            ++requests;
            res.status = 429;
            res.set_header("Retry-After", "120");
        });
        routes.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            ++requests;
            server.Hold();
            res.set_content("{}", "application/json");
        });
        server.Start();
    }

    // The handler keeps the pointer and not the text, so BODY must live as long as the server
    // does; the string literals passed above do.
    httplib::Server::Handler Reply(const char* body) {
        return [this, body](const httplib::Request&, httplib::Response& res) {
            ++requests;
            res.set_content(body, "application/json");
        };
    }

    // Runs the start-up until LINE is logged (false if it never is).
    bool StartUntil(const LogCapture& log, const std::string& line) {
        // LINE is looked for with Contains, so a fragment is enough: "isAppOpen" matches "[info]
        // FalseisAppOpen".
        Spawn<QX::AnalyticsManager>("AnalyticsManager");
        Spawn<QX::firebasecall>("firebasecall");
        return TickUntil(engine, [&] { return log.Contains(line); });
    }

    // The defaults are written out as numbers, so a changed default in GlobalConstant has to be
    // changed here as well.
    static void ExpectDefaults() {
        EXPECT_EQ(GlobalConstant::reviewAfterLevel, 4);
        EXPECT_EQ(GlobalConstant::interAdAfterLevel, 0);
        EXPECT_TRUE(GlobalConstant::isAppOpen);
        EXPECT_EQ(GlobalConstant::startingWeapon, 0);
        EXPECT_TRUE(GlobalConstant::isMuzzlePartticleOn);
    }

    // The five lines after "Current Data:".
    static Lines ValueLines(const LogCapture& log) {
        const Lines all = Messages(log);
        const auto start = std::find(all.begin(), all.end(), "[info] Current Data:");
        if (all.end() - start < 6) return {};
        return Lines(start + 1, start + 6);
    }

    // An address where a server listened a moment ago and nothing listens now.
    static std::string DeadUrl() {
        // The returned string is built before this server is destroyed, so the address is read
        // while it still runs.
        LoopbackHttpServer gone;
        gone.Start();
        return gone.Url("/");
    }

    LoopbackHttpServer server;
    // Atomic because the handlers count on the server's side while the test thread goes on ticking
    // and reads it.
    std::atomic<int> requests{0};
};

TEST_F(RemoteConfigStartTest, AFetchedConfigurationReachesTheTuningSwitches) {
    UseRemoteConfig(server.Url("/tuning"));
    LogCapture log;
    // This is the last of the five value lines, so the other four are in the log by then.
    ASSERT_TRUE(StartUntil(log, "isAppOpen")) << log.All();

    EXPECT_EQ(GlobalConstant::reviewAfterLevel, 6);
    EXPECT_EQ(GlobalConstant::interAdAfterLevel, 3);
    EXPECT_FALSE(GlobalConstant::isAppOpen);
    EXPECT_EQ(GlobalConstant::startingWeapon, 2);
    EXPECT_FALSE(GlobalConstant::isMuzzlePartticleOn);
    // A line is the value followed directly by the switch's name, with truth values written as
    // True or False.
    EXPECT_EQ(ValueLines(log), (Lines{"[info] 2startingWeapon", "[info] 6reviewAfterLevel",
                                      "[info] FalseisMuzzlePartticleOn",
                                      "[info] 3interAdAfterLevel", "[info] FalseisAppOpen"}));

    // The chain's own lines, in order, among the services' lines.
    const Lines chain = {"[info] Enabling data collection.", "[info] Set user properties.",
                         "[info] FB_QX_Other_Internet_Available", "[info] Fetching data...",
                         "[info] Fetch completed successfully!"};
    const Lines all = Messages(log);
    auto at = all.begin();
    for (const std::string& line : chain) {
        // Each search starts at the previous match, so other lines may stand in between, but a
        // line that was logged too early is not found.
        at = std::find(at, all.end(), line);
        ASSERT_NE(at, all.end()) << line << " missing or out of order:\n" << log.All();
    }
    // Only the century of the year is compared, since the time differs from run to run.
    EXPECT_TRUE(log.Contains("[info] Remote data loaded and ready (last fetch time 20"))
        << log.All();
    EXPECT_EQ(requests, 1);

    EXPECT_EQ(SentNames("analytics"),
              (Lines{"user_property", "level_start", "QX_Other_Internet_Available"}));
    // An ordered_json remembers the order of its members, so "name" must also come before "value".
    EXPECT_EQ(Parameters(Sent("analytics")[0]),
              nlohmann::ordered_json::parse(R"({"name": "sign_up_method", "value": "Google"})"));
    EXPECT_EQ(SentNames("gameanalytics"), (Lines{"QX_Other_Internet_Available"}));
}

struct FailedFetch {
    const char* name;
    std::string path;  // empty: nothing listens
    // Looked for besides the "Fetch encountered an error." line that all the cases wait for.
    const char* logged;
};

TEST_F(RemoteConfigStartTest, AFailedFetchKeepsTheDefaults) {
    const FailedFetch cases[] = {
        {"server down", "", "[info] Fetch failed for unknown reason"},
        {"too slow", "/slow", "[info] Fetch failed for unknown reason"},
        {"error status", "/error", "[info] Fetch failed for unknown reason"},
        {"malformed", "/malformed", "[info] Fetch failed for unknown reason"},
        {"throttled", "/throttle", "[info] Fetch throttled until 20"},
    };
    for (const FailedFetch& c : cases) {
        SCOPED_TRACE(c.name);
        // The switches keep their values between cases, so one case that changed them would make
        // the later ones fail too.
        GlobalConstant::RestoreDefaults();
        const std::string url = c.path.empty() ? DeadUrl() : server.Url(c.path);
        UseRemoteConfig(url, 300ms);
        // A new capture per case, so the line waited for cannot come from an earlier one.
        LogCapture log;
        // A fresh start each time: the previous case's objects and their services go first.
        if (QX::firebasecall::Instance)
            Object::Destroy(&QX::firebasecall::Instance->GetGameObject());
        // Lets the destruction take effect before the next spawn; a second firebasecall beside a
        // living one does not start again, as TheStartUpRunsOncePerRun shows.
        engine.Tick();
        ASSERT_TRUE(StartUntil(log, "[info] Fetch encountered an error.")) << log.All();
        // Gives a late value line or switch change the time to appear before its absence is
        // checked.
        engine.RunFrames(5);
        EXPECT_TRUE(log.Contains(c.logged)) << log.All();
        EXPECT_FALSE(log.Contains("Current Data:")) << log.All();
        ExpectDefaults();
    }
}

TEST_F(RemoteConfigStartTest, ValuesOfTheWrongTypeLeaveTheirSwitchesAlone) {
    UseRemoteConfig(server.Url("/wrong-types"));
    LogCapture log;
    ASSERT_TRUE(StartUntil(log, "isAppOpen")) << log.All();
    ExpectDefaults();
    EXPECT_EQ(ValueLines(log), (Lines{"[info] 0startingWeapon", "[info] 4reviewAfterLevel",
                                      "[info] TrueisMuzzlePartticleOn", "[info] 0interAdAfterLevel",
                                      "[info] TrueisAppOpen"}));
    // 4294967299 is 2^32 + 3, so keeping just the low 32 bits would give a believable 3.
    EXPECT_TRUE(log.Contains("interAdAfterLevel = \"4294967299\" is not a 32-bit whole number"))
        << "not cut down to 3";
    EXPECT_TRUE(log.Contains("isAppOpen = \"maybe\" is not true or false")) << log.All();
}

TEST_F(RemoteConfigStartTest, HostileValuesReachTheLogEscapedOnOneLine) {
    UseRemoteConfig(server.Url("/hostile"));
    LogCapture log;
    ASSERT_TRUE(StartUntil(log, "isAppOpen")) << log.All();
    // Raw again: the log must hold the four plain characters \x0D and not a carriage return.
    EXPECT_TRUE(log.Contains(R"(reviewAfterLevel = "4\x0D\x0A[error] forged\x1B[2J\x07" is not)"))
        << log.All();
    EXPECT_TRUE(log.Contains(R"(isAppOpen = "yes\xC2\x9B31m" is not true or false)")) << log.All();
    for (const std::string& line : log.Lines()) {
        // Drops the line's own ending before looking for stray breaks: for "abc\n" the last other
        // character is at 2, so three are kept. A line of nothing but breaks gives npos + 1, which
        // is 0, and so an empty message.
        const std::string message = line.substr(0, line.find_last_not_of('\n') + 1);
        EXPECT_EQ(message.find_first_of("\r\n\x1b\x07"), std::string::npos) << message;
        EXPECT_EQ(message.find("\xc2\x9b"), std::string::npos) << message;
    }
}

TEST_F(RemoteConfigStartTest, AnOfflineStartReportsNoInternetAndKeepsTheDefaults) {
    UseReachability("offline");
    UseRemoteConfig(DeadUrl(), 300ms);
    LogCapture log;
    ASSERT_TRUE(StartUntil(log, "Fetch encountered an error.")) << log.All();
    engine.RunFrames(5);
    ExpectDefaults();
    EXPECT_EQ(SentNames("analytics").back(), "QX_Other_Internet_Notavailable");
    EXPECT_EQ(SentNames("gameanalytics"), (Lines{"QX_Other_Internet_Notavailable"}));
}

TEST_F(RemoteConfigStartTest, MissingDependenciesStopTheStartUp) {
    platform::LocalDependencyCheck unavailable("unavailable");
    services.dependencies = &unavailable;
    UseRemoteConfig(server.Url("/tuning"));
    LogCapture log;
    ASSERT_TRUE(StartUntil(log, "Could not resolve all")) << log.All();
    engine.RunFrames(10);

    EXPECT_TRUE(log.Contains(
        "[error] Could not resolve all analytics platform dependencies: UnavailableOther"))
        << log.All();
    EXPECT_EQ(QX::firebasecall::Instance->dependencyStatus,
              platform::DependencyStatus::UnavailableOther);
    EXPECT_FALSE(QX::firebasecall::Instance->firebaseInitialized);
    // The address would have answered, so zero requests means that the start-up stopped before the
    // fetch and not that the fetch failed.
    EXPECT_EQ(requests, 0);
    EXPECT_TRUE(SentNames("analytics").empty());
    QX::AnalyticsManager::instance->CustomBtnEvent("PauseBtn");
    EXPECT_TRUE(SentNames("analytics").empty()) << "dropped for the rest of the run";
    ExpectDefaults();
}

TEST_F(RemoteConfigStartTest, TheStartUpRunsOncePerRun) {
    UseRemoteConfig(server.Url("/tuning"));
    LogCapture log;
    ASSERT_TRUE(StartUntil(log, "isAppOpen")) << log.All();
    // Holds on to the first instance, to show that the later object does not take its place.
    const Ref<QX::firebasecall> first = QX::firebasecall::Instance;
    Spawn<QX::firebasecall>("LaterFirebasecall");
    engine.RunFrames(30);
    EXPECT_TRUE(QX::firebasecall::Instance == first);
    EXPECT_EQ(requests, 1);
    const Lines all = Messages(log);
    EXPECT_EQ(std::count(all.begin(), all.end(), "[info] Fetching data..."), 1);
}

}  // namespace
}  // namespace dv::test
