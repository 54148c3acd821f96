#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace dv::platform {

// A default registered with the remote configuration: {"reviewAfterLevel", 4},
// {"isAppOpen", true}, {"ratio", 0.5}, {"greeting", "hello"}.
using DefaultValue = std::variant<bool, long long, double, std::string>;
using ConfigDefaults = std::map<std::string, DefaultValue, std::less<>>;

}  // namespace dv::platform
