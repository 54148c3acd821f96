#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace dv {

// Walks the chunks of a PNG file, without decoding it, as the decoder we link reads them. That
// decoder grows its buffer to whatever length a chunk claims (a 300-byte file can make it ask
// for 2 GiB), and hands its empty buffer to memcpy when the first image-data chunk is empty.
class PngChunkCheck {
public:
    // Empty when every chunk up to IEND fits in BYTES and the first IDAT holds data, or BYTES
    // are no PNG; else what is wrong ("a chunk at byte 33 claims 2147483647 bytes, ...").
    static std::string Problem(std::span<const std::uint8_t> bytes);
};

}  // namespace dv
