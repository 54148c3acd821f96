#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/net/WorkerThread.h"

namespace dv {

// HTTP(S) requests sent one after another on the client's own worker thread; each completion
// runs on the main thread in a later frame (see MainThreadQueue), never inside the call. Use a
// client from the main thread. Destroying it aborts the running request and drops every
// completion that has not run yet.
class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Queues REQUEST; DONE gets the answer or the failure on the main thread.
    void Send(HttpRequest request, Completion done);
    // A GET of URL with the default timeout (5 s) and size limit (1 MiB).
    void Get(std::string url, Completion done);
    // A POST of JSONBODY as application/json to URL, with the default limits.
    void PostJson(std::string url, std::string jsonBody, Completion done);

private:
    std::atomic<bool> cancel{false};
    // Completions hold a weak copy: once the client is gone they find it expired.
    std::shared_ptr<const bool> alive = std::make_shared<const bool>(true);
    WorkerThread worker;  // last: joined before the members above go
};

}  // namespace dv
