#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/MathTypes.h"

namespace dv {

// Checked reads of animator and timeline JSON. WHERE names the item for the message
// ("state 'Walk', event 2"); every failure throws AnimationDataError("WHERE: what is wrong").
class AnimationDataReader {
public:
    [[noreturn]] static void Fail(const std::string& where, const std::string& message);
    static void ExpectObject(const nlohmann::json& value, const std::string& where);
    // Fails on any key not in ALLOWED, so a misspelt key is not silently ignored.
    static void CheckKeys(const nlohmann::json& object,
                          std::initializer_list<std::string_view> allowed,
                          const std::string& where);

    static const nlohmann::json& Require(const nlohmann::json& object, const char* key,
                                         const std::string& where);
    static std::string RequireString(const nlohmann::json& object, const char* key,
                                     const std::string& where);
    static std::string OptionalString(const nlohmann::json& object, const char* key,
                                      const std::string& where, std::string fallback = {});
    static float RequireNumber(const nlohmann::json& object, const char* key,
                               const std::string& where);
    static float OptionalNumber(const nlohmann::json& object, const char* key,
                                const std::string& where, float fallback);
    static bool OptionalBool(const nlohmann::json& object, const char* key,
                             const std::string& where, bool fallback);
    // The array at KEY, or an empty one when the key is absent.
    static const nlohmann::json& OptionalArray(const nlohmann::json& object, const char* key,
                                               const std::string& where);
    // [x, y, z] of numbers.
    static Vector3 ReadVector3(const nlohmann::json& value, const std::string& where);
    // "'KEY' must be WHAT, got VALUE".
    static std::string Expected(const char* key, const char* what, const nlohmann::json& value);
};

}  // namespace dv
