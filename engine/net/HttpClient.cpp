/*
 * Runs each request on the worker thread and passes its response back through MainThreadQueue,
 * where a weak token decides whether the completion still runs.
 */
#include "engine/net/HttpClient.h"

#include <utility>

#include "engine/core/MainThreadQueue.h"
#include "engine/net/HttpTransfer.h"

namespace dv {

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
    // Raised first so the running transfer gives up soon; resetting the token then silences
    // responses already posted to the main thread.
    cancel = true;
    worker.DiscardPending();
    alive.reset();
}

void HttpClient::Send(HttpRequest request, Completion done) {
    std::weak_ptr<const bool> client = alive;
    worker.Post([this, client, request = std::move(request), done = std::move(done)]() mutable {
        HttpResponse response = HttpTransfer::Perform(request, &cancel);
        MainThreadQueue::Post([client, done = std::move(done), response = std::move(response)] {
            if (client.lock()) done(response);
        });
    });
}

void HttpClient::Get(std::string url, Completion done) {
    Send(HttpRequest::Get(std::move(url)), std::move(done));
}

void HttpClient::PostJson(std::string url, std::string jsonBody, Completion done) {
    Send(HttpRequest::PostJson(std::move(url), std::move(jsonBody)), std::move(done));
}

}  // namespace dv
