/*
 * Finds out whether a host and port accept a connection by letting libcurl connect without sending
 * a request.
 */
#include "engine/net/ConnectionProbe.h"

#include <curl/curl.h>

#include <memory>

#include "engine/net/CurlGlobal.h"

namespace dv {

namespace {
struct ProbeCurlDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
}  // namespace

bool ConnectionProbe::CanConnect(const std::string& host, int port,
                                 std::chrono::milliseconds timeout) {
    // Bad arguments count as unreachable and return before libcurl is touched.
    if (host.empty() || port <= 0 || port > 65535) return false;
    CurlGlobal::Initialise();
    std::unique_ptr<CURL, ProbeCurlDeleter> curl(curl_easy_init());
    if (!curl) return false;
    // libcurl bounds the name lookup by the same time-out, which a bare connect() would not.
    const bool literalIpv6 = host.find(':') != std::string::npos;
    // Brackets keep an IPv6 literal's own colons apart from the one before the port.
    const std::string url =
        "http://" + (literalIpv6 ? "[" + host + "]" : host) + ":" + std::to_string(port) + "/";
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    // Stops once connected, so CURLE_OK shows that something accepted the connection, not that it
    // speaks HTTP.
    curl_easy_setopt(curl.get(), CURLOPT_CONNECT_ONLY, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    return curl_easy_perform(curl.get()) == CURLE_OK;
}

}  // namespace dv
