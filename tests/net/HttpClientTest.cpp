/*
 * Sends real requests from an HttpClient to a server on the loopback address and checks the
 * answers, the failures and what happens when a client is destroyed. Requests are worked off away
 * from the main thread, and their completions run from the main loop, so the tests tick the engine
 * until an answer shows up. The server's handlers share two counters with the tests, which tell
 * when a request has really arrived. Routes are added before the server starts, and each test gets
 * its own server and client.
 */
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/MainThreadQueue.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/ReservedPort.h"
#include "tests/support/TempDir.h"
#include "tests/support/TickUntil.h"
#include "tests/support/WaitUntil.h"

namespace dv {
namespace {

// Twice the 1048576 bytes that the failure table expects as the default limit, so the big bodies
// break it clearly.
constexpr std::size_t kTwoMiB = 2 * 1024 * 1024;

// The requests that reached the server's handlers.
struct Arrivals {
    // Atomic because the server's handlers raise the counters on their own threads while a test
    // polls them.
    std::atomic<int> hello{0};
    std::atomic<int> slow{0};
};

// The handlers keep references to both arguments, so both must live as long as requests can be
// served.
void AddRoutes(test::LoopbackHttpServer& server, Arrivals& arrived) {
    auto& routes = server.Routes();
    routes.Get("/hello", [&arrived](const httplib::Request&, httplib::Response& res) {
        ++arrived.hello;
        res.set_content("hi", "text/plain");
    });
    // The path picks the status: /status/404 answers with 404. The pattern admits digits only, so
    // std::stoi gets a number to parse.
    routes.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        res.status = std::stoi(req.matches[1]);
        res.set_content("no", "text/plain");
    });
    routes.Get("/slow", [&server, &arrived](const httplib::Request&, httplib::Response& res) {
        // Counted before the hold, so a test can see that the request is in flight while its
        // answer is still withheld.
        ++arrived.slow;
        server.Hold();
        res.set_content("late", "text/plain");
    });
    routes.Get("/big", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(kTwoMiB, 'x'), "text/plain");
    });
    // No Content-Length: the limit must hold while the body streams in.
    routes.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
        // Called again and again with the number of bytes sent so far. At 64 KiB a time, 32 writes
        // reach 2 MiB, and the next call ends the body.
        res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
            const std::string chunk(64 * 1024, 'y');
            if (offset < kTwoMiB) return sink.write(chunk.data(), chunk.size());
            sink.done();
            return true;
        });
    });
    routes.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
        res.set_redirect("file:///etc/hostname");
    });
    routes.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
        // Sends the request's own content type back, so a test can check which one the client
        // sent.
        res.set_content(req.body, req.get_header_value("Content-Type").c_str());
    });
}

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        AddRoutes(server, arrived);
        server.Start();
    }

    // Sends REQUEST and runs frames until its completion has run.
    std::optional<HttpResponse> SendAndWait(HttpRequest request) {
        // Stays empty if the frames run out before the completion, which is why callers assert on
        // it before reading the answer.
        std::optional<HttpResponse> answer;
        client.Send(std::move(request), [&](const HttpResponse& response) { answer = response; });
        test::TickUntil(engine, [&] { return answer.has_value(); });
        return answer;
    }

    // Destruction runs from the bottom up: the client goes first, while the server and engine
    // still exist, and the counters outlive the server whose handlers refer to them.
    Engine engine;
    Arrivals arrived;
    test::LoopbackHttpServer server;
    HttpClient client;
};

TEST_F(HttpClientTest, AnswerArrivesOnTheMainThreadInALaterFrame) {
    std::optional<HttpResponse> answer;
    // A default id matches no running thread, so the comparison below can't pass by accident.
    std::thread::id completedOn;
    client.Get(server.Url("/hello"), [&](const HttpResponse& response) {
        answer = response;
        completedOn = std::this_thread::get_id();
    });
    EXPECT_FALSE(answer) << "the completion must never run inside the call";

    ASSERT_TRUE(test::TickUntil(engine, [&] { return answer.has_value(); }));
    EXPECT_EQ(completedOn, std::this_thread::get_id());
    EXPECT_TRUE(answer->Succeeded());
    EXPECT_EQ(answer->statusCode, 200);
    EXPECT_EQ(answer->body, "hi");
    EXPECT_EQ(answer->Header("Content-Type"), "text/plain");
}

TEST_F(HttpClientTest, PostJsonSendsItsBodyAsJson) {
    const auto answer =
        SendAndWait(HttpRequest::PostJson(server.Url("/echo"), R"([{"id":1,"name":"x"}])"));
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->Succeeded());
    EXPECT_EQ(answer->body, R"([{"id":1,"name":"x"}])");
    // Asked for in lower case here and in mixed case in the test above, so the lookup must ignore
    // case.
    EXPECT_EQ(answer->Header("content-type"), "application/json");
}

// Failures take two shapes. An HTTP error keeps its status code, while anything that yields no
// usable answer has status 0, an empty body and a reason. An oversized body belongs to the second
// kind, although the server did answer.
TEST_F(HttpClientTest, FailuresComeBackAsAStatusOrAnErrorText) {
    struct Case {
        const char* what;
        std::string url;
        long statusCode;     // 0: no answer at all
        const char* reason;  // expected within FailureReason()
    };
    // Stays in scope for the whole table, since its port number serves as the address where
    // nothing answers.
    const test::ReservedPort closed;
    const std::string refused = "http://127.0.0.1:" + std::to_string(closed.Port()) + "/";
    const Case cases[] = {
        {"not found", server.Url("/status/404"), 404, "HTTP 404"},
        {"server error", server.Url("/status/500"), 500, "HTTP 500"},
        {"slower than the time-out", server.Url("/slow"), 0, "timed out after 300 ms"},
        {"bigger than the limit", server.Url("/big"), 0, "larger than 1048576 bytes"},
        {"streamed past the limit", server.Url("/big-chunked"), 0, "larger than 1048576 bytes"},
        {"connection refused", refused, 0, "connect"},
        {"ftp address", "ftp://127.0.0.1:" + std::to_string(server.Port()) + "/x", 0,
         "only http and https"},
        {"file address", "file:///etc/hostname", 0, "only http and https"},
        {"redirect to a file address", server.Url("/to-file"), 0, "file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HttpRequest request = HttpRequest::Get(c.url);
        // Short enough to keep the held route quick, and the same 300 ms that its expected reason
        // names.
        request.timeout = std::chrono::milliseconds(300);
        const auto answer = SendAndWait(request);
        ASSERT_TRUE(answer);
        EXPECT_FALSE(answer->Succeeded());
        EXPECT_EQ(answer->statusCode, c.statusCode);
        EXPECT_NE(answer->FailureReason().find(c.reason), std::string::npos)
            << answer->FailureReason();
        // An HTTP error may bring a body, here "no", so only answers without a status must have an
        // empty one.
        if (c.statusCode == 0) {
            EXPECT_TRUE(answer->body.empty());
        }
    }
}

TEST_F(HttpClientTest, AnswerUpToTheLimitIsKept) {
    HttpRequest request = HttpRequest::Get(server.Url("/big"));
    // The limit is inclusive: a body of exactly this many bytes still succeeds.
    request.maxResponseBytes = kTwoMiB;
    const auto answer = SendAndWait(request);
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->Succeeded()) << answer->FailureReason();
    EXPECT_EQ(answer->body.size(), kTwoMiB);
}

TEST_F(HttpClientTest, ServerWithAnUntrustedCertificateIsRefused) {
    test::TempDir dir("tls");
    const auto cert = (dir / "cert.pem").string();
    const auto key = (dir / "key.pem").string();
    const std::string command =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj "
        "/CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout " +
        key + " -out " + cert + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << "the openssl tool makes the test certificate";
    // A second server with its own route, as the fixture's one speaks plain HTTP.
    test::LoopbackHttpServer tls(cert, key);
    tls.Routes().Get("/hello", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("hi", "text/plain");
    });
    tls.Start();

    const auto answer = SendAndWait(HttpRequest::Get(tls.Url("/hello")));
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->Succeeded());
    EXPECT_TRUE(answer->body.empty());
    EXPECT_NE(answer->error.find("certificate"), std::string::npos) << answer->error;
}

TEST_F(HttpClientTest, DestroyedClientAbortsItsRequestAndDropsItsCompletions) {
    int completions = 0;
    const auto count = [&](const HttpResponse&) { ++completions; };
    auto doomed = std::make_unique<HttpClient>();
    HttpRequest slow = HttpRequest::Get(server.Url("/slow"));
    // With such a long time-out, a quick teardown below can only come from aborting the request.
    slow.timeout = std::chrono::seconds(30);
    doomed->Send(slow, count);
    doomed->Get(server.Url("/hello"), count);
    // The slow request must have reached the server before the client goes. The second one is
    // still queued behind it.
    ASSERT_TRUE(test::WaitUntil([&] { return arrived.slow.load() == 1; }));

    const auto before = std::chrono::steady_clock::now();
    doomed.reset();
    // Far below the 30 s time-out: the request in flight was aborted, not waited for.
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));

    // An answer already on its way to the main loop must be dropped too. Requests go one after
    // another, so once the second reaches the server the first one's answer has been posted.
    auto early = std::make_unique<HttpClient>();
    early->Get(server.Url("/hello"), count);
    early->Get(server.Url("/hello"), count);
    ASSERT_TRUE(test::WaitUntil([&] { return arrived.hello.load() >= 2; }));
    early.reset();
    // Both arrivals come from the second client. The first client's queued request would have made
    // it 3.
    EXPECT_EQ(arrived.hello.load(), 2) << "the destroyed client's queued request never went out";

    // Both workers are joined: every answer either client will post is queued by now, and
    // the main loop runs them all without calling a completion.
    server.Release();
    // No frame runs in this test, so all posted entries are still waiting here. The request that
    // never went out adds none.
    EXPECT_EQ(MainThreadQueue::RunPending(), 3u) << "the aborted request and both answers";
    EXPECT_EQ(completions, 0);
}

}  // namespace
}  // namespace dv
