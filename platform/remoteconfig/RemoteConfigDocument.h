#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace dv::platform {

// The remote configuration as fetched: a JSON object of key -> value, each value kept as the
// text the typed getters convert ("4", "true", "hello"; objects and arrays as JSON text).
class RemoteConfigDocument {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    // Reads BODY into VALUES; false with ERROR saying what is wrong when it is not such an object.
    static bool Parse(std::string_view body, Values& values, std::string& error);
};

}  // namespace dv::platform
