/*
 * Checks the type of each JSON value before converting it and stops at the first fault by throwing
 * through Fail. The Require and Optional readers differ only when a key is absent: the first kind
 * fails, the second returns its fallback. A key that is present with the wrong type, null
 * included, fails in both.
 */
#include "engine/animation/AnimationDataReader.h"

#include <algorithm>

#include "engine/animation/AnimationDataError.h"

namespace dv {

void AnimationDataReader::Fail(const std::string& where, const std::string& message) {
    // "state 'Walk'" and "missing 'speed'" become "state 'Walk': missing 'speed'"; an empty WHERE
    // drops the prefix and its colon.
    throw AnimationDataError(where.empty() ? message : where + ": " + message);
}

void AnimationDataReader::ExpectObject(const nlohmann::json& value, const std::string& where) {
    // Worth calling before the keyed readers: on a non-object, Require would report a missing key
    // and the Optional readers would quietly return their fallbacks.
    if (!value.is_object()) Fail(where, "expected an object, got " + value.dump());
}

void AnimationDataReader::CheckKeys(const nlohmann::json& object,
                                    std::initializer_list<std::string_view> allowed,
                                    const std::string& where) {
    for (const auto& item : object.items()) {
        // The match is exact and case-sensitive: with "speed" allowed, "Speed" fails.
        if (std::find(allowed.begin(), allowed.end(), item.key()) == allowed.end()) {
            Fail(where, "unknown key '" + item.key() + "'");
        }
    }
}

const nlohmann::json& AnimationDataReader::Require(const nlohmann::json& object, const char* key,
                                                   const std::string& where) {
    const auto found = object.find(key);
    if (found == object.end()) Fail(where, std::string("missing '") + key + "'");
    // The reference points into OBJECT, so it is valid only while that JSON lives unchanged.
    return *found;
}

std::string AnimationDataReader::RequireString(const nlohmann::json& object, const char* key,
                                               const std::string& where) {
    const nlohmann::json& value = Require(object, key, where);
    // The type test has to come first: get<std::string>() on another type throws the JSON
    // library's own exception, which is not an AnimationDataError.
    if (!value.is_string() || value.get<std::string>().empty()) {
        Fail(where, Expected(key, "a non-empty string", value));
    }
    return value.get<std::string>();
}

std::string AnimationDataReader::OptionalString(const nlohmann::json& object, const char* key,
                                                const std::string& where, std::string fallback) {
    if (!object.contains(key)) return fallback;
    // On a const object, operator[] requires the key to exist; the contains test above ensures
    // that.
    const nlohmann::json& value = object[key];
    if (!value.is_string()) Fail(where, Expected(key, "a string", value));
    return value.get<std::string>();
}

float AnimationDataReader::RequireNumber(const nlohmann::json& object, const char* key,
                                         const std::string& where) {
    const nlohmann::json& value = Require(object, key, where);
    // Integers count as numbers, so 2 reads as 2.0f, but the string "2" fails.
    if (!value.is_number()) Fail(where, Expected(key, "a number", value));
    return value.get<float>();
}

float AnimationDataReader::OptionalNumber(const nlohmann::json& object, const char* key,
                                          const std::string& where, float fallback) {
    // Going through RequireNumber gives a present but wrong value the same message as a required
    // one.
    return object.contains(key) ? RequireNumber(object, key, where) : fallback;
}

bool AnimationDataReader::OptionalBool(const nlohmann::json& object, const char* key,
                                       const std::string& where, bool fallback) {
    if (!object.contains(key)) return fallback;
    const nlohmann::json& value = object[key];
    // Nothing is converted: 0, 1 and "true" all fail.
    if (!value.is_boolean()) Fail(where, Expected(key, "true or false", value));
    return value.get<bool>();
}

const nlohmann::json& AnimationDataReader::OptionalArray(const nlohmann::json& object,
                                                         const char* key,
                                                         const std::string& where) {
    // Static, so that the reference returned for an absent key stays valid after the call; all
    // such calls share this one array.
    static const nlohmann::json empty = nlohmann::json::array();
    if (!object.contains(key)) return empty;
    const nlohmann::json& value = object[key];
    if (!value.is_array()) Fail(where, Expected(key, "an array", value));
    return value;
}

Vector3 AnimationDataReader::ReadVector3(const nlohmann::json& value, const std::string& where) {
    // The array test guards the rest, since size() also counts an object's members. [1, 2] fails
    // on size and [1, "2", 3] on its second item.
    const bool valid = value.is_array() && value.size() == 3 &&
                       std::all_of(value.begin(), value.end(),
                                   [](const nlohmann::json& item) { return item.is_number(); });
    if (!valid) Fail(where, "expected [x, y, z], got " + value.dump());
    return Vector3(value[0].get<float>(), value[1].get<float>(), value[2].get<float>());
}

std::string AnimationDataReader::Expected(const char* key, const char* what,
                                          const nlohmann::json& value) {
    // dump() writes the value as JSON, so strings keep their quotes: 'loop' must be true or false,
    // got "yes".
    return std::string("'") + key + "' must be " + what + ", got " + value.dump();
}

}  // namespace dv
