#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dv {

// What came back for one request. A transport failure (no answer, time-out, refused address,
// oversized answer) sets ERROR and leaves STATUSCODE 0; an HTTP error status is an answer.
struct HttpResponse {
    long statusCode = 0;
    std::string body;
    std::string error;
    // Header fields of the final answer, names in lower case.
    std::vector<std::pair<std::string, std::string>> headers;

    // True for a 2xx answer.
    bool Succeeded() const { return error.empty() && statusCode >= 200 && statusCode < 300; }
    // Why it did not succeed, for logs: the transport error or "HTTP 500"; empty on success.
    std::string FailureReason() const;
    // The value of header NAME (any case), empty when absent.
    std::string Header(std::string_view name) const;
};

}  // namespace dv
