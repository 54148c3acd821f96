#include "engine/core/LogSafe.h"

#include <array>

namespace dv {

namespace {
// The length of the valid UTF-8 sequence starting at TEXT[AT], or 0 when it is not one
// (overlong forms, surrogates and code points past U+10FFFF are not valid).
std::size_t Utf8Length(std::string_view text, std::size_t at, char32_t& codePoint) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07u;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0u) != 0x80u) return 0;
        codePoint = (codePoint << 6) | (next & 0x3Fu);
    }
    constexpr std::array<char32_t, 5> kSmallest = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < kSmallest[length] || codePoint > 0x10FFFF) return 0;
    if (codePoint >= 0xD800 && codePoint <= 0xDFFF) return 0;
    return length;
}

// C1 controls can drive a terminal as ESC does; line and paragraph separators break a line in
// some viewers.
bool ShownAsBytes(char32_t codePoint) {
    return (codePoint >= 0x80 && codePoint <= 0x9F) || codePoint == 0x2028 || codePoint == 0x2029;
}

void AppendEscaped(std::string& out, unsigned char byte) {
    constexpr char kHex[] = "0123456789ABCDEF";
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0x0Fu];
}
}  // namespace

std::string LogSafe(std::string_view text, std::size_t maxBytes) {
    std::string out;
    out.reserve(text.size() < maxBytes ? text.size() : maxBytes);
    std::size_t at = 0;
    while (at < text.size()) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte >= 0x20 && byte < 0x7F) {
            if (at + 1 > maxBytes) break;
            if (byte == '\\') out += '\\';
            out += static_cast<char>(byte);
            ++at;
            continue;
        }
        char32_t codePoint = 0;
        const std::size_t length = byte >= 0x80 ? Utf8Length(text, at, codePoint) : 0;
        const std::size_t taken = length == 0 ? 1 : length;
        // A letter is kept whole or cut whole, never split.
        if (at + taken > maxBytes) break;
        if (length == 0 || ShownAsBytes(codePoint)) {
            for (std::size_t i = 0; i < taken; ++i)
                AppendEscaped(out, static_cast<unsigned char>(text[at + i]));
        } else {
            out.append(text.substr(at, length));
        }
        at += taken;
    }
    if (at < text.size()) out += "…(" + std::to_string(text.size() - at) + " more bytes)";
    return out;
}

}  // namespace dv
