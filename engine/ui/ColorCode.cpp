/*
 * Turns colour text from markup into a Color. A leading '#' selects the hex reader and other text
 * is looked up in the name table; both build one packed RGBA number that is unpacked into float
 * channels at the end. Text that fits neither form gives nullopt.
 */
#include "engine/ui/ColorCode.h"

#include <array>
#include <cctype>
#include <cstdint>

namespace dv {

namespace {
// The colour is packed as 0xRRGGBBAA, the layout ParseHex builds and FromRgba unpacks.
struct NamedColor {
    std::string_view name;
    std::uint32_t rgba;
};

// The usual web colour names that text markup offers.
constexpr std::array kNamedColors{
    NamedColor{"aqua", 0x00FFFFFF},      NamedColor{"black", 0x000000FF},
    NamedColor{"blue", 0x0000FFFF},      NamedColor{"brown", 0xA52A2AFF},
    NamedColor{"cyan", 0x00FFFFFF},      NamedColor{"darkblue", 0x0000A0FF},
    NamedColor{"fuchsia", 0xFF00FFFF},   NamedColor{"green", 0x008000FF},
    NamedColor{"grey", 0x808080FF},      NamedColor{"gray", 0x808080FF},
    NamedColor{"lightblue", 0xADD8E6FF}, NamedColor{"lime", 0x00FF00FF},
    NamedColor{"magenta", 0xFF00FFFF},   NamedColor{"maroon", 0x800000FF},
    NamedColor{"navy", 0x000080FF},      NamedColor{"olive", 0x808000FF},
    NamedColor{"orange", 0xFFA500FF},    NamedColor{"purple", 0x800080FF},
    NamedColor{"red", 0xFF0000FF},       NamedColor{"silver", 0xC0C0C0FF},
    NamedColor{"teal", 0x008080FF},      NamedColor{"white", 0xFFFFFFFF},
    NamedColor{"yellow", 0xFFFF00FF},
};

// Shifts one byte down and maps 0..255 to 0..1: 0xFFA500FF with shift 16 gives 0xA5, 165 / 255 =
// 0.647.
float Channel(std::uint32_t rgba, int shift) {
    return static_cast<float>((rgba >> shift) & 0xFFu) / 255.0f;
}

Color FromRgba(std::uint32_t rgba) {
    return {Channel(rgba, 24), Channel(rgba, 16), Channel(rgba, 8), Channel(rgba, 0)};
}

int HexValue(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    // The cast matters because tolower is undefined for a negative char, which non-ASCII text can
    // hold.
    const int lower = std::tolower(static_cast<unsigned char>(digit));
    if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
    return -1;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}
}  // namespace

std::optional<Color> ColorCode::Parse(std::string_view code) {
    if (!code.empty() && code.front() == '#') return ParseHex(code.substr(1));
    return ParseName(code);
}

std::optional<Color> ColorCode::ParseHex(std::string_view digits) {
    // These two lengths also keep the value within 32 bits; a lone "#" has no digits and is
    // refused here.
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    std::uint32_t rgba = 0;
    for (char digit : digits) {
        const int value = HexValue(digit);
        if (value < 0) return std::nullopt;
        rgba = (rgba << 4) | static_cast<std::uint32_t>(value);
    }
    // Six digits carry no alpha, so an opaque one is appended: "FF8000" becomes 0xFF8000FF.
    if (digits.size() == 6) rgba = (rgba << 8) | 0xFFu;
    return FromRgba(rgba);
}

std::optional<Color> ColorCode::ParseName(std::string_view name) {
    for (const NamedColor& named : kNamedColors) {
        if (SameIgnoringCase(named.name, name)) return FromRgba(named.rgba);
    }
    return std::nullopt;
}

}  // namespace dv
