/*
 * Runs the uploader against a loopback receiver and checks what arrives, what the log marks as
 * sent and what survives a failure, a quit or a killed process. Most tests follow one path: append
 * events to a log in a temporary folder, start an uploader on it, wait until the log has no unsent
 * record, then compare the receiver's counts per id. Received counts every arrival and
 * Acknowledged only those answered 2xx, so a resend after a failure shows in the first and not in
 * the second. The last tests check the JSON, the back-off and the settings without a server.
 */
#include "platform/analytics/EventUploader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <thread>

#include "engine/core/Settings.h"
#include "platform/analytics/EventLog.h"
#include "platform/analytics/EventLogPrinter.h"
#include "tests/platform/EventReceiver.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ReservedPort.h"
#include "tests/support/TempDir.h"
#include "tests/support/WaitUntil.h"

namespace dv::platform {
namespace {

using namespace std::chrono_literals;

// Waits of milliseconds keep the retries of a test short. The 2 s timeout stays well above them,
// so that it ends a request only where a test stalls the answer or shortens the timeout.
EventUploaderOptions FastOptions(const std::string& endpoint, std::size_t batchSize) {
    EventUploaderOptions options;
    options.endpoint = endpoint;
    options.batchSize = batchSize;
    options.retryBase = 10ms;
    options.retryMax = 40ms;
    options.pollInterval = 10ms;
    options.timeout = 2s;
    return options;
}

// In a fresh log the records get the ids 1 to COUNT, which EachOnce and the id checks below rely
// on.
void AppendEvents(EventLog& log, int count) {
    for (int i = 1; i <= count; ++i)
        log.Append("analytics", "QX_LVL_Start" + std::to_string(i), {{"level", i}});
}

// The uploads the uploader has reported failed so far.
int FailedAttempts(const test::LogCapture& warnings) {
    // Counted from the log text, so the wording of the uploader's warning is part of what these
    // tests depend on.
    int failed = 0;
    for (const std::string& line : warnings.Lines())
        if (line.find("Analytics upload of") != std::string::npos) ++failed;
    return failed;
}

// Every id from 1 to COUNT, each exactly once.
std::map<std::int64_t, int> EachOnce(int count) {
    std::map<std::int64_t, int> ids;
    for (int id = 1; id <= count; ++id) ids[id] = 1;
    return ids;
}

TEST(EventUploader, SendsBatchesOfRecordsWithTheirStableIds) {
    test::TempDir dir("upload");
    auto log = EventLog::Open(dir.Path(), [] { return std::int64_t{1714564800250}; });
    AppendEvents(*log, 25);
    test::EventReceiver receiver;
    receiver.Start();

    // Declared after the log and the receiver, so it is destroyed before both of them.
    EventUploader uploader(*log, FastOptions(receiver.Url(), 10));
    uploader.Start();
    ASSERT_TRUE(test::WaitUntil([&] { return log->UnsentCount() == 0; }));
    uploader.Stop();

    const auto batches = receiver.Batches();
    // 25 records in batches of 10 make requests of 10, 10 and 5.
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_EQ(batches[0].size(), 10u);
    EXPECT_EQ(batches[1].size(), 10u);
    EXPECT_EQ(batches[2].size(), 5u);
    const auto& first = batches[0][0];
    EXPECT_EQ(first["id"], 1);
    EXPECT_EQ(first["log"], log->LogId());
    // The log's clock gives milliseconds and the upload carries seconds: 1714564800250 becomes
    // 1714564800.25.
    EXPECT_EQ(first["time"], 1714564800.25);
    EXPECT_EQ(first["service"], "analytics");
    EXPECT_EQ(first["name"], "QX_LVL_Start1");
    EXPECT_EQ(first["params"], nlohmann::json({{"level", 1}}));
    EXPECT_EQ(receiver.Received(), EachOnce(25));
}

TEST(EventUploader, EndpointThatFailsThenRecoversGetsEveryRecordOnce) {
    enum class Failure { ErrorStatus, NoAnswerInTime, Down };
    struct Case {
        const char* what;
        Failure failure;
    };
    for (const Case c :
         {Case{"answers 500", Failure::ErrorStatus},
          Case{"answers too late", Failure::NoAnswerInTime}, Case{"is down", Failure::Down}}) {
        SCOPED_TRACE(c.what);
        test::TempDir dir("recover");
        auto log = EventLog::Open(dir.Path());
        AppendEvents(*log, 25);
        test::EventReceiver receiver;
        // Holds a port on which nothing answers, so the "is down" case has an address that fails
        // now and can be served later.
        test::ReservedPort down;
        if (c.failure != Failure::Down) receiver.Start();
        const std::string endpoint =
            c.failure == Failure::Down
                ? "http://127.0.0.1:" + std::to_string(down.Port()) + "/events"
                : receiver.Url();
        auto options = FastOptions(endpoint, 10);
        if (c.failure == Failure::ErrorStatus) receiver.SetStatus(500);
        if (c.failure == Failure::NoAnswerInTime) {
            receiver.SetStallEveryRequest(true);
            // Shorter than the default of FastOptions, so two timeouts pass quickly. The stalled
            // handler holds its answer until Release().
            options.timeout = 200ms;
        }

        // Before the uploader starts and until it is gone: its worker logs to it.
        test::LogCapture warnings;
        EventUploader uploader(*log, options);
        uploader.Start();
        // Two failures show that the uploader tried again after the first one, and not only that
        // it noticed it.
        ASSERT_TRUE(test::WaitUntil([&] { return FailedAttempts(warnings) >= 2; }))
            << warnings.All();
        EXPECT_EQ(log->UnsentCount(), 25) << "nothing is marked sent without a 2xx";

        receiver.SetStatus(200);
        // Switched off before the held requests are let go, so later requests take the 200 path.
        // The held ones still answer 503 and acknowledge nothing.
        receiver.SetStallEveryRequest(false);
        receiver.Release();
        if (c.failure == Failure::Down) {
            // The reservation has to end before the receiver can bind the same port, which the
            // uploader has been trying all along.
            down.Free();
            receiver.Start(down.Port());
        }
        ASSERT_TRUE(test::WaitUntil([&] { return log->UnsentCount() == 0; }));
        uploader.Stop();
        // Acknowledged is compared here because the first two cases do receive records again: each
        // failed attempt reached the server and was counted in Received.
        EXPECT_EQ(receiver.Acknowledged(), EachOnce(25));
        if (c.failure == Failure::Down) {
            EXPECT_EQ(receiver.Received(), EachOnce(25)) << "records a server never saw come once";
        }
    }
}

TEST(EventUploader, ProcessKilledMidUploadLosesNothingAndResendsNothingAcknowledged) {
    test::TempDir dir("killed");
    // Closed again before the fork: the child must not share the parent's connection.
    AppendEvents(*EventLog::Open(dir.Path()), 30);
    // The child is forked before the receiver starts its threads: a child of a process with
    // other threads may inherit locks they held (the sanitizers' allocator lock among them).
    test::ReservedPort port;
    test::EventReceiver receiver;
    receiver.StallRequest(1);  // the first batch is acknowledged, the second hangs
    const auto options =
        FastOptions("http://127.0.0.1:" + std::to_string(port.Port()) + "/events", 10);
    {
        test::ChildProcess child([&] {
            port.Free();  // the child's copy of the socket
            auto log = EventLog::Open(dir.Path());
            EventUploader uploader(*log, options);
            uploader.Start();  // retries until the receiver listens
            // The child never leaves this loop, so its uploader gets no Stop() and no destructor.
            // Only the kill ends it, as a crash would.
            for (;;) std::this_thread::sleep_for(1s);
            return 0;
        });
        // After the fork both processes hold the socket, so the parent has to free its own copy
        // too before the receiver can listen.
        port.Free();
        receiver.Start(port.Port());
        // Once the second request has arrived, the child is known to be between two
        // acknowledgements: ids 1 to 10 are answered, 11 to 20 are on their way.
        ASSERT_TRUE(receiver.WaitForStall(10s));
        child.Kill();
        child.Wait();
    }
    receiver.Release();

    auto log = EventLog::Open(dir.Path());
    EXPECT_EQ(log->UnsentCount(), 20) << "the acknowledged batch was marked before the next";
    EventUploader uploader(*log, options);
    uploader.Start();
    ASSERT_TRUE(test::WaitUntil([&] { return log->UnsentCount() == 0; }));
    uploader.Stop();

    EXPECT_EQ(receiver.Acknowledged(), EachOnce(30));
    const auto received = receiver.Received();
    // Only the first ten must have come exactly once. Ids 11 to 20 were also in the stalled
    // request, which the receiver counts with its 503 after Release().
    for (std::int64_t id = 1; id <= 10; ++id) EXPECT_EQ(received.at(id), 1) << "id " << id;
}

// The delivery column of `dustvale events` for each record id of the log in FOLDER.
std::map<std::int64_t, std::string> DeliveryById(const std::filesystem::path& folder) {
    std::ostringstream out;
    std::string error;
    // Both filters are left empty. A failed print is reported here, and the caller then finds too
    // few rows.
    EXPECT_TRUE(EventLogPrinter::Print(folder, "", "", out, error)) << error;
    std::map<std::int64_t, std::string> delivery;
    // std::stoll reads the id at the start of a row and stops at the first character that is no
    // digit; the delivery is what follows the last tab.
    std::istringstream rows(out.str());
    for (std::string row; std::getline(rows, row);)
        delivery[std::stoll(row)] = row.substr(row.rfind('\t') + 1);
    return delivery;
}

TEST(EventUploader, QuitWaitsBrieflyForAnAnswerOnItsWayAndRecordsIt) {
    test::TempDir dir("quit-answer");
    AppendEvents(*EventLog::Open(dir.Path()), 30);
    test::EventReceiver receiver;
    receiver.SetAnswerDelay(300ms);
    receiver.Start();
    {
        auto log = EventLog::Open(dir.Path());
        // A batch size of 50 puts all 30 records into one request, so one answer decides about the
        // whole log.
        EventUploader uploader(*log, FastOptions(receiver.Url(), 50));
        uploader.Start();
        // The receiver counts a request before it waits out the delay, so at this point the
        // request has arrived and its answer has not left.
        ASSERT_TRUE(test::WaitUntil([&] { return receiver.Requests() == 1; }));
        uploader.Stop();  // the game quits while the 200 is on its way
    }

    // The next start sends only what is new: the collector sees no record twice.
    receiver.SetAnswerDelay(0ms);
    auto log = EventLog::Open(dir.Path());
    EXPECT_EQ(log->UnsentCount(), 0) << "the answer that came in the grace was recorded";
    log->Append("analytics", "QX_LVL_Start31", {});
    EventUploader uploader(*log, FastOptions(receiver.Url(), 50));
    uploader.Start();
    ASSERT_TRUE(test::WaitUntil([&] { return log->UnsentCount() == 0; }));
    uploader.Stop();
    // Id 31 came from the second uploader and 1 to 30 from the first. A count of 2 would mean that
    // the answer was lost at the quit.
    EXPECT_EQ(receiver.Received(), EachOnce(31));
}

TEST(EventUploader, QuitGivesUpOnASlowEndpointAfterItsGraceAndKeepsTheBatch) {
    test::TempDir dir("quit-slow");
    AppendEvents(*EventLog::Open(dir.Path()), 30);
    test::EventReceiver receiver;
    receiver.SetAnswerDelay(5s);
    receiver.Start();
    auto options = FastOptions(receiver.Url(), 50);
    // Far above the grace, so that the request's own timeout cannot be what ends the wait in
    // Stop().
    options.timeout = 30s;
    options.quitGrace = 1s;
    {
        auto log = EventLog::Open(dir.Path());
        EventUploader uploader(*log, options);
        uploader.Start();
        ASSERT_TRUE(test::WaitUntil([&] { return receiver.Requests() == 1; }));
        const auto quit = std::chrono::steady_clock::now();
        uploader.Stop();
        // The limit lies between the grace of 1 s and the answer delay of 5 s, with half a second
        // to spare for a slow machine.
        EXPECT_LT(std::chrono::steady_clock::now() - quit, 1500ms)
            << "the quit waits out the grace, not the endpoint";
    }
    receiver.Release();  // the server's handler stops waiting

    auto log = EventLog::Open(dir.Path());
    EXPECT_EQ(log->UnsentCount(), 30) << "an answer that never came marks nothing";
    receiver.SetAnswerDelay(0ms);
    EventUploader uploader(*log, options);
    uploader.Start();
    ASSERT_TRUE(test::WaitUntil([&] { return log->UnsentCount() == 0; }));
}

TEST(EventUploader, BatchRefusedForGoodIsKeptMarkedAndTheNextBatchesGoOn) {
    struct Case {
        int status;
        bool refusedForGood;
    };
    for (const Case c :
         {Case{400, true}, Case{403, true}, Case{404, true}, Case{413, true}, Case{422, true},
          Case{408, false}, Case{429, false}, Case{500, false}, Case{503, false}}) {
        SCOPED_TRACE("HTTP " + std::to_string(c.status));
        test::TempDir dir("refused");
        auto log = EventLog::Open(dir.Path());
        AppendEvents(*log, 25);
        test::EventReceiver receiver;
        // Ids 11 to 20 form the second batch, and the rule matches it by its first id.
        receiver.AnswerBatchWith(11, c.status, 1);  // the second batch of three, once
        receiver.Start();

        {
            test::LogCapture warnings;
            EventUploader uploader(*log, FastOptions(receiver.Url(), 10));
            uploader.Start();
            // Refused records must leave the unsent count too. Otherwise a batch refused for good
            // would keep this wait from ending.
            ASSERT_TRUE(test::WaitUntil([&] { return log->UnsentCount() == 0; }));
            uploader.Stop();
        }
        const auto received = receiver.Received();
        EXPECT_EQ(received.at(25), 1) << "the batches after it went on";
        // Of these statuses 408, 429 and the 5xx ones are worth a retry, so the batch comes a
        // second time and then gets the 200. The other 4xx ones are final after one try.
        EXPECT_EQ(received.at(11), c.refusedForGood ? 1 : 2);

        // A fresh start sends nothing again, refused records included.
        EventUploader again(*log, FastOptions(receiver.Url(), 10));
        // Gives the second uploader one record to send, so reaching zero unsent again shows that
        // it did run.
        log->Append("analytics", "QX_LVL_Start26", {});
        again.Start();
        ASSERT_TRUE(test::WaitUntil([&] { return log->UnsentCount() == 0; }));
        again.Stop();
        EXPECT_EQ(receiver.Received().at(11), received.at(11));

        const auto delivery = DeliveryById(dir.Path());
        ASSERT_EQ(delivery.size(), 26u) << "nothing was deleted";
        const std::string refused = "refused " + std::to_string(c.status);
        for (std::int64_t id = 1; id <= 26; ++id) {
            // For a 400, ids 11 to 20 must read "refused 400" and the other sixteen "sent". For a
            // 500, all 26 must read "sent".
            const bool inRefusedBatch = c.refusedForGood && id >= 11 && id <= 20;
            EXPECT_EQ(delivery.at(id), inRefusedBatch ? refused : "sent") << "id " << id;
        }
    }
}

TEST(EventUploader, WaitAnAnswerAsksForIsClampedAndGarbageFallsBackToTheBackOff) {
    struct Case {
        const char* retryAfter;
        const char* loggedWait;
    };
    // Numbers are held between 1 s and 3600 s, even one too long for 64 bits. A negative number, a
    // word or an exponent is not taken as a number of seconds, and the wait is then retryBase, 10
    // ms, logged as 0.01 s.
    const Case cases[] = {
        {"9223372036854775807", "retrying in 3600 s"},
        {"123456789012345678901234567890", "retrying in 3600 s"},
        {"120", "retrying in 120 s"},
        {"0", "retrying in 1 s"},
        {"-5", "retrying in 0.01 s"},
        {"soon", "retrying in 0.01 s"},
        {"1e9", "retrying in 0.01 s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.retryAfter);
        test::TempDir dir("retry-after");
        auto log = EventLog::Open(dir.Path());
        AppendEvents(*log, 3);
        test::EventReceiver receiver;
        receiver.SetStatus(429);
        receiver.SetRetryAfter(c.retryAfter);
        receiver.Start();

        test::LogCapture warnings;
        EventUploader uploader(*log, FastOptions(receiver.Url(), 10));
        uploader.Start();
        ASSERT_TRUE(test::WaitUntil([&] { return FailedAttempts(warnings) >= 1; }));
        // Without this early end, the cases that wait 3600 s would hold up the test.
        uploader.Stop();  // also ends a long wait at once
        EXPECT_TRUE(warnings.Contains(c.loggedWait)) << warnings.All();
        EXPECT_EQ(log->UnsentCount(), 3);
    }
}

TEST(EventUploader, ParametersThatAreNoJsonObjectGoAsText) {
    // Balanced brackets, but an array and no object, nested 100000 deep. It has to arrive as the
    // same text.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::vector<EventRecord> records = {
        {1, 1.5, "analytics", "ok", R"({"level": 3})", false},
        {2, 1.5, "analytics", "broken", R"({"level": )", false},
        {3, 1.5, "analytics", "deep", deep, false},
    };
    const auto batch = nlohmann::json::parse(EventUploader::BatchJson(records, "log-1"));
    ASSERT_EQ(batch.size(), 3u);
    EXPECT_EQ(batch[0]["params"], nlohmann::json({{"level", 3}}));
    EXPECT_EQ(batch[1]["params"], R"({"level": )");
    EXPECT_EQ(batch[2]["params"], deep);
}

TEST(EventUploader, RetryDelayDoublesFromItsBaseUpToItsCap) {
    struct Case {
        int failures;
        std::chrono::milliseconds expected;
    };
    // The wait is base times 2 to the power of failures minus one: 6 failures give 32000 ms, and 7
    // would give 64000 ms and are cut to 60000 ms. A count of 1000 checks that the doubling does
    // not overflow.
    for (const Case c : {Case{0, 0ms}, Case{1, 1000ms}, Case{2, 2000ms}, Case{3, 4000ms},
                         Case{6, 32000ms}, Case{7, 60000ms}, Case{1000, 60000ms}}) {
        EXPECT_EQ(EventUploader::RetryDelay(c.failures, 1000ms, 60000ms), c.expected)
            << c.failures << " failures";
    }
}

TEST(EventUploader, EndpointComesFromTheSettingsAndNothingRunsWithoutOne) {
    // The settings are global to the test process, so they are put back below. The Clear() before
    // that merge keeps the test's endpoint from staying behind.
    const nlohmann::json saved = Settings::Global().Json();
    Settings::Global().Merge({{"analytics", {{"endpoint", "https://collect.test/events"}}}});
    EXPECT_EQ(EventUploaderOptions::FromSettings().endpoint, "https://collect.test/events");
    Settings::Global().Clear();
    Settings::Global().Merge(saved);

    test::TempDir dir("noendpoint");
    auto log = EventLog::Open(dir.Path());
    EventUploader uploader(*log, EventUploaderOptions{});
    uploader.Start();
    EXPECT_FALSE(uploader.IsRunning());
}

}  // namespace
}  // namespace dv::platform
