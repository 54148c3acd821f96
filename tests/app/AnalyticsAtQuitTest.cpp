// The game binary quitting while the analytics endpoint is answering: the answer counts.

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

#include "platform/analytics/EventLog.h"
#include "tests/support/GameRun.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/TempDir.h"

namespace {

using namespace std::chrono_literals;

// An endpoint that takes half a second to acknowledge each batch, counting the ids it took.
class SlowCollector {
public:
    SlowCollector() {
        // The route is registered before Start, so the server never listens without it.
        server.Routes().Post(
            "/events", [this](const httplib::Request& request, httplib::Response& response) {
                server.Hold(500ms);
                const auto batch = nlohmann::json::parse(request.body, nullptr, false);
                // The lock is taken after the wait, so Taken() is not held up for the half second.
                // A body that does not parse comes back as a discarded value, not an exception; it
                // is no array, so it counts nothing.
                std::lock_guard lock(mutex);
                if (batch.is_array())
                    for (const auto& record : batch) ++taken[record.value("id", std::int64_t{0})];
                response.status = 200;
            });
        server.Start();
    }
    std::string Url() const { return server.Url("/events"); }
    std::map<std::int64_t, int> Taken() const {
        std::lock_guard lock(mutex);
        return taken;
    }

private:
    mutable std::mutex mutex;
    std::map<std::int64_t, int> taken;
    // Declared last and so destroyed first, while the mutex and the map its handler uses still
    // exist.
    dv::test::LoopbackHttpServer server;
};

TEST(AnalyticsAtQuit, BatchAnsweredWhileTheGameQuitsIsNotSentAgainOnTheNextStart) {
    dv::test::TempDir profile("quit-upload");
    {
        // The inner block closes this log before the game opens the same profile.
        auto log = dv::platform::EventLog::Open(profile.Path());
        for (int level = 1; level <= 50; ++level)
            log->Append("analytics", "QX_LVL_Start" + std::to_string(level), {});
    }
    SlowCollector collector;
    // A short headless run quits long before the half second is over.
    const std::string args = "--headless --frames 5 --profile " + profile.Path().string() +
                             " --set analytics.endpoint=" + collector.Url();
    // The second start would send again whatever the first left unsent, and its ids would then
    // count 2.
    for (int start = 1; start <= 2; ++start) {
        const auto run = dv::test::GameRun::Of(args);
        ASSERT_EQ(run.exitCode, 0) << run.errors;
    }

    const auto taken = collector.Taken();
    // A missing id reads as 0, which tells a lost record from a repeated one.
    for (std::int64_t id = 1; id <= 50; ++id)
        EXPECT_EQ(taken.count(id) ? taken.at(id) : 0, 1) << "record " << id;
    // This pass also covers ids above 50, should the game log records of its own.
    for (const auto& [id, times] : taken) EXPECT_EQ(times, 1) << "record " << id;
    const auto records = dv::platform::EventLog::Open(profile.Path())->Read({});
    for (std::size_t i = 0; i < 50; ++i) EXPECT_TRUE(records.at(i).sent) << records.at(i).name;
}

}  // namespace
