#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Color.h"

namespace dv {

// Colours as markup writes them: "#RRGGBB", "#RRGGBBAA" (hex, any case) or a name such as
// "red", "yellow", "white", "grey", "orange" (any case).
class ColorCode {
public:
    // The colour CODE names, or nothing when it is not one.
    static std::optional<Color> Parse(std::string_view code);

private:
    static std::optional<Color> ParseHex(std::string_view digits);
    static std::optional<Color> ParseName(std::string_view name);
};

}  // namespace dv
