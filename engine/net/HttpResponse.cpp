/*
 * Words the reason for a failed response and looks up its headers by name.
 */
#include "engine/net/HttpResponse.h"

#include <algorithm>
#include <cctype>

namespace dv {

namespace {
// The casts matter because tolower is undefined for negative values, which a plain char can hold.
bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}
}  // namespace

std::string HttpResponse::FailureReason() const {
    if (!error.empty()) return error;
    if (Succeeded()) return {};
    return "HTTP " + std::to_string(statusCode);
}

// When a field occurs more than once, the first one wins.
std::string HttpResponse::Header(std::string_view name) const {
    for (const auto& [field, value] : headers) {
        if (SameNameIgnoringCase(field, name)) return value;
    }
    return {};
}

}  // namespace dv
