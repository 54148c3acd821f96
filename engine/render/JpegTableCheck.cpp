#include "engine/render/JpegTableCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>

namespace dv {

namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::uint8_t kStartOfImage = 0xD8;
constexpr std::uint8_t kEndOfImage = 0xD9;
constexpr std::uint8_t kStartOfScan = 0xDA;
constexpr std::uint8_t kHuffmanTables = 0xC4;
// Symbols one table may hold: what the decoder's arrays have room for.
constexpr int kMaxSymbols = 256;

// Markers without a length field: TEM and the restart markers.
bool StandsAlone(std::uint8_t marker) {
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

// The marker at or after AT, skipping anything before an FF and the fill FFs after it, as the
// decoder reads them; AT then stands just past the marker. False at the end of the bytes.
bool NextMarker(Bytes bytes, std::size_t& at, std::uint8_t& marker) {
    while (at < bytes.size() && bytes[at] != 0xFF) ++at;
    while (at < bytes.size() && bytes[at] == 0xFF) ++at;
    if (at >= bytes.size()) return false;
    marker = bytes[at++];
    return true;
}

// Past the entropy-coded data that follows a scan's header, to the FF of the next marker: an
// FF there is data when a 00 or a restart marker follows it.
std::size_t SkipScanData(Bytes bytes, std::size_t at) {
    while (at + 1 < bytes.size()) {
        if (bytes[at] == 0xFF && bytes[at + 1] != 0x00 && bytes[at + 1] != 0xFF &&
            !StandsAlone(bytes[at + 1])) {
            return at;
        }
        ++at;
    }
    return bytes.size();
}

// Empty when the tables of one DHT segment (its bytes after the length) are sound.
std::string TablesProblem(Bytes segment, std::size_t offset) {
    std::size_t at = 0;
    while (at < segment.size()) {
        if (segment.size() - at < 17) {
            return fmt::format("a Huffman table at byte {} is cut short", offset + at);
        }
        int symbols = 0;
        for (std::size_t i = 1; i <= 16; ++i) symbols += segment[at + i];
        if (symbols > kMaxSymbols) {
            return fmt::format("a Huffman table at byte {} claims {} symbols, over {}", offset + at,
                               symbols, kMaxSymbols);
        }
        at += 17 + static_cast<std::size_t>(symbols);
    }
    return {};
}

}  // namespace

std::string JpegTableCheck::Problem(Bytes bytes) {
    // A JPEG to the decoder starts FF, any fill FFs, then D8.
    std::size_t at = 0;
    std::uint8_t marker = 0;
    if (bytes.empty() || bytes[0] != 0xFF || !NextMarker(bytes, at, marker) ||
        marker != kStartOfImage) {
        return {};
    }
    while (NextMarker(bytes, at, marker) && marker != kEndOfImage) {
        if (StandsAlone(marker)) continue;
        if (bytes.size() - at < 2) break;
        const std::size_t length = static_cast<std::size_t>(bytes[at]) << 8 | bytes[at + 1];
        if (length < 2) break;  // the decoder refuses it: nothing further is read
        const std::size_t end = std::min(bytes.size(), at + length);
        if (marker == kHuffmanTables) {
            std::string problem = TablesProblem(bytes.subspan(at + 2, end - at - 2), at + 2);
            if (!problem.empty()) return problem;
        }
        at = marker == kStartOfScan ? SkipScanData(bytes, end) : end;
    }
    return {};
}

}  // namespace dv
