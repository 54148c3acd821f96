/*
 * Carries out one HTTP or HTTPS request with libcurl, blocking the calling thread until there is
 * an answer or an error text. Perform checks the scheme, configures an easy handle and drives it
 * through a multi handle, so that a cancel flag set on another thread ends the transfer early.
 * Meanwhile libcurl calls the body, header and progress callbacks, which share one TransferState
 * on Perform's stack. A failed transfer comes back with status 0, an empty body and the reason.
 */
#include "engine/net/HttpTransfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include "engine/net/CurlGlobal.h"

namespace dv {

namespace {

struct CurlEasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct CurlListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct CurlMultiDeleter {
    void operator()(CURLM* handle) const { curl_multi_cleanup(handle); }
};
using CurlEasy = std::unique_ptr<CURL, CurlEasyDeleter>;
using CurlMulti = std::unique_ptr<CURLM, CurlMultiDeleter>;

// How long the transfer loop waits for the socket before it looks at the cancel flag again.
constexpr int kCancelCheckMilliseconds = 20;
using CurlList = std::unique_ptr<curl_slist, CurlListDeleter>;

// What the callbacks of one transfer fill in while it runs.
struct TransferState {
    HttpResponse response;
    std::size_t maxBytes = 0;
    // Set by OnBody so that DescribeFailure can tell the size limit from other write errors, as
    // libcurl reports both with the same code.
    bool tooLarge = false;
    // Not owned, and null when the transfer cannot be cancelled.
    const std::atomic<bool>* cancel = nullptr;
};

std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Also strips the line ending libcurl leaves on header lines; text of nothing but whitespace gives
// an empty string.
std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

// Called once per chunk, and checks before appending, so the body never passes the limit: with 900
// of 1000 bytes held, a chunk of 100 fits and one of 101 stops the transfer.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& state = *static_cast<TransferState*>(user);
    const std::size_t bytes = size * count;
    if (state.response.body.size() + bytes > state.maxBytes) {
        state.tooLarge = true;
        return 0;  // makes curl stop with a write error
    }
    state.response.body.append(data, bytes);
    return bytes;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto& state = *static_cast<TransferState*>(user);
    const std::size_t bytes = size * count;
    const std::string_view line(data, bytes);
    // A status line starts a new answer (after a redirect or a 100 Continue): keep only the last.
    if (line.starts_with("HTTP/")) state.response.headers.clear();
    // Only the first colon splits, so "X-Time: 10:30" becomes x-time with the value 10:30. Lines
    // without a colon, such as the blank one ending the headers, are passed over.
    const auto colon = line.find(':');
    if (colon != std::string_view::npos) {
        state.response.headers.emplace_back(Lowered(std::string(line.substr(0, colon))),
                                            Trimmed(line.substr(colon + 1)));
    }
    return bytes;
}

// A non-zero return makes libcurl stop with CURLE_ABORTED_BY_CALLBACK, the same code
// PerformCancellable gives when it sees the flag itself.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto& state = *static_cast<TransferState*>(user);
    return state.cancel && state.cancel->load() ? 1 : 0;
}

std::string DescribeFailure(CURLcode code, const char* detail, const HttpRequest& request,
                            const TransferState& state) {
    // Tested before the general text, because a stop by OnBody would otherwise read as a plain
    // write error. The second code is libcurl's own refusal through CURLOPT_MAXFILESIZE_LARGE.
    if (state.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        return "response larger than " + std::to_string(request.maxResponseBytes) + " bytes";
    if (code == CURLE_ABORTED_BY_CALLBACK) return "request cancelled";
    // The error buffer has the more specific message but may be left empty; the generic text for
    // the code then stands in.
    std::string text = detail[0] != '\0' ? detail : curl_easy_strerror(code);
    if (code == CURLE_OPERATION_TIMEDOUT)
        return "timed out after " + std::to_string(request.timeout.count()) + " ms (" + text + ")";
    return text;
}

// libcurl keeps the pointers to the state, the header list and the request body instead of copying
// them, so they must outlive the transfer.
void SetOptions(CURL* curl, const HttpRequest& request, TransferState& state, curl_slist* headers,
                char* errorBuffer) {
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // IsAllowedUrl sees only the first address; this holds redirects to the same two schemes.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    // Stated even though they are libcurl's defaults: an unverified peer is never acceptable.
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Signals would be delivered to whatever thread the game runs; time-outs use the resolver
    // thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // libcurl takes 0 as no time limit at all.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    // Lets libcurl refuse an answer by its declared length before the body arrives; OnBody's count
    // covers answers that declare none.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(request.maxResponseBytes));
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Dustvale/" DV_VERSION);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &state);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &state);
    // Despite its name this enables OnProgress: libcurl skips the progress callback while the
    // option is 1.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &state);
    if (headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    if (request.method == HttpMethod::Post) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        // With the size given, libcurl does not look for a terminating zero, so the body may
        // contain zero bytes.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request.body.size()));
    }
}

// The result of the one transfer on MULTI once it has finished.
CURLcode FinishedResult(CURLM* multi) {
    // Stands if no completion message is found, so a missing result counts as a failure.
    CURLcode result = CURLE_RECV_ERROR;
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg == CURLMSG_DONE) result = message->data.result;
    }
    return result;
}

// Runs EASY to its end like curl_easy_perform, which only looks at the progress callback about
// once a second while a server is silent; this loop sees CANCEL within a few milliseconds, so a
// quitting game is not held up by a stalled answer.
CURLcode PerformCancellable(CURL* easy, const std::atomic<bool>* cancel) {
    const CurlMulti multi(curl_multi_init());
    if (!multi || curl_multi_add_handle(multi.get(), easy) != CURLM_OK) return CURLE_FAILED_INIT;
    CURLcode result = CURLE_OK;
    for (int running = 1;;) {
        if (curl_multi_perform(multi.get(), &running) != CURLM_OK) {
            result = CURLE_RECV_ERROR;
            break;
        }
        // Checked before the cancel flag, so a transfer that has just finished keeps its own
        // result.
        if (running == 0) {
            result = FinishedResult(multi.get());
            break;
        }
        if (cancel && cancel->load()) {
            result = CURLE_ABORTED_BY_CALLBACK;
            break;
        }
        // Returns early when the socket has activity; on a silent one it waits at most 20 ms
        // before the flag is read again.
        curl_multi_poll(multi.get(), nullptr, 0, kCancelCheckMilliseconds, nullptr);
    }
    // The easy handle belongs to the caller and lives on, so it is detached before the multi
    // handle is cleaned up on return.
    curl_multi_remove_handle(multi.get(), easy);
    return result;
}

CurlList HeaderList(const HttpRequest& request) {
    curl_slist* list = nullptr;
    for (const auto& line : request.headers) {
        // A failed append returns null and leaves the old list intact; overwriting the list with
        // that null would leak it.
        curl_slist* grown = curl_slist_append(list, line.c_str());
        if (!grown) break;
        list = grown;
    }
    return CurlList(list);
}

}  // namespace

bool HttpTransfer::IsAllowedUrl(std::string_view url) {
    const auto scheme = Lowered(std::string(url.substr(0, std::min<std::size_t>(url.size(), 8))));
    return scheme.starts_with("http://") || scheme.starts_with("https://");
}

HttpResponse HttpTransfer::Perform(const HttpRequest& request, const std::atomic<bool>* cancel) {
    if (!IsAllowedUrl(request.url)) {
        HttpResponse refused;
        refused.error = "only http and https addresses are allowed, not '" + request.url + "'";
        return refused;
    }
    CurlGlobal::Initialise();
    CurlEasy curl(curl_easy_init());
    if (!curl) {
        HttpResponse failed;
        failed.error = "could not start a transfer";
        return failed;
    }
    TransferState state;
    state.maxBytes = request.maxResponseBytes;
    state.cancel = cancel;
    // Zeroed so that an empty string means libcurl wrote no detail, which DescribeFailure relies
    // on.
    char errorBuffer[CURL_ERROR_SIZE] = {};
    const CurlList headers = HeaderList(request);
    SetOptions(curl.get(), request, state, headers.get(), errorBuffer);
    const CURLcode code = PerformCancellable(curl.get(), cancel);
    if (code != CURLE_OK) {
        state.response.error = DescribeFailure(code, errorBuffer, request, state);
        // A transfer can break off after part of the answer has arrived; no partial body is handed
        // on as if it were whole.
        state.response.statusCode = 0;
        state.response.body.clear();
        return state.response;
    }
    // Reached for error statuses too: a 404 gets here with its body and no error text, and
    // Succeeded() tells it from a 2xx.
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &state.response.statusCode);
    return state.response;
}

}  // namespace dv
