#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/net/HttpMethod.h"

namespace dv {

// One HTTP(S) request. Only http:// and https:// addresses are sent; TLS is always verified.
struct HttpRequest {
    static constexpr std::chrono::milliseconds kDefaultTimeout{5000};
    static constexpr std::size_t kDefaultMaxResponseBytes = 1024 * 1024;

    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::string body;
    // Extra header lines, "Name: value".
    std::vector<std::string> headers;
    // Whole transfer, connecting included; typically a few seconds.
    std::chrono::milliseconds timeout = kDefaultTimeout;
    // A bigger answer fails with an error instead of filling memory.
    std::size_t maxResponseBytes = kDefaultMaxResponseBytes;

    // A GET of URL with the default timeout and size limit.
    static HttpRequest Get(std::string url);
    // A POST of JSONBODY (already serialised) to URL, sent as application/json.
    static HttpRequest PostJson(std::string url, std::string jsonBody);
};

}  // namespace dv
