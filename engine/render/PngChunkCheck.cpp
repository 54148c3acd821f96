/*
 * Checks a PNG's chunk lengths against the bytes present. It steps from header to header after the
 * signature and returns a message at the first bad chunk, or an empty string.
 */
#include "engine/render/PngChunkCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace dv {

namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {137, 80, 78, 71, 13, 10, 26, 10};
// Length and type before a chunk's data; its CRC after it.
constexpr std::size_t kChunkHeader = 8;
constexpr std::size_t kChunkCrc = 4;

std::uint32_t BigEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) << 24 |
           static_cast<std::uint32_t>(bytes[at + 1]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 8 | bytes[at + 3];
}

}  // namespace

std::string PngChunkCheck::Problem(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kSignature.size() ||
        !std::equal(kSignature.begin(), kSignature.end(), bytes.begin())) {
        return {};
    }
    bool imageData = false;
    std::size_t at = kSignature.size();
    // The offset never passes the end, so this unsigned subtraction cannot wrap. Fewer than 8
    // trailing bytes end the walk without a message.
    while (bytes.size() - at >= kChunkHeader) {
        const std::uint32_t length = BigEndian32(bytes, at);
        const std::string_view type(reinterpret_cast<const char*>(bytes.data() + at + 4), 4);
        const std::size_t left = bytes.size() - at - kChunkHeader;
        if (length > left) {
            return fmt::format("a chunk at byte {} claims {} bytes, more than the {} left", at,
                               length, left);
        }
        // An empty IDAT is accepted once an earlier one held data.
        if (type == "IDAT" && !imageData && length == 0) {
            return fmt::format("its first IDAT chunk, at byte {}, is empty", at);
        }
        imageData = imageData || type == "IDAT";
        if (type == "IEND") break;
        // The clamp covers a file cut off inside a CRC: with 10 data bytes and 12 left, it
        // advances 12, not 14.
        at += kChunkHeader + std::min<std::size_t>(left, length + kChunkCrc);
    }
    return {};
}

}  // namespace dv
