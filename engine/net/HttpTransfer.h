#pragma once

#include <atomic>
#include <string_view>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace dv {

// One blocking HTTP(S) exchange over libcurl, for worker threads. Never throws: every failure
// comes back in the response's error text.
class HttpTransfer {
public:
    // Sends REQUEST and waits for the whole answer, at most REQUEST.timeout. CANCEL, when
    // given, aborts the transfer soon after it turns true (within a few tens of ms).
    static HttpResponse Perform(const HttpRequest& request,
                                const std::atomic<bool>* cancel = nullptr);
    // True for an http:// or https:// address (scheme in any case).
    static bool IsAllowedUrl(std::string_view url);
};

}  // namespace dv
