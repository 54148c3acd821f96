#pragma once

#include <string>
#include <variant>

namespace dv::platform {

// The value of one event parameter, as analytics services take them: text, integer or decimal.
using EventValue = std::variant<std::string, long long, double>;

}  // namespace dv::platform
