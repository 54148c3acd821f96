/*
 * Turns a fetched body into a flat map of key to text, checking nesting depth, syntax and
 * top-level type in that order. VALUES is cleared only once all three have passed, so a rejected
 * body leaves the caller's map as it was.
 */
#include "platform/remoteconfig/RemoteConfigDocument.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonDepth.h"

namespace dv::platform {

namespace {
std::string ValueText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return {};
    // Numbers, booleans, arrays and objects print on one line without spaces: [1, 2] becomes
    // "[1,2]".
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
}  // namespace

bool RemoteConfigDocument::Parse(std::string_view body, Values& values, std::string& error) {
    // Before the parser: a parsed value of thousands of levels overflows the stack when it is
    // printed or destroyed.
    if (!JsonDepthWithin(body, kMaxJsonDepth)) {
        error = "the answer nests deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return false;
    }
    // With exceptions off, a syntax error comes back as a discarded value, which has to be ruled
    // out before the type test.
    const auto document = nlohmann::json::parse(body, nullptr, false);
    if (document.is_discarded()) {
        error = "the answer is not valid JSON";
        return false;
    }
    if (!document.is_object()) {
        error = std::string("the answer must be a JSON object of key to value, not ") +
                document.type_name();
        return false;
    }
    values.clear();
    for (const auto& [key, value] : document.items()) values.emplace(key, ValueText(value));
    return true;
}

}  // namespace dv::platform
