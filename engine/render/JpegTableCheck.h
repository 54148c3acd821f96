#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace dv {

// Walks the markers of a JPEG file, without decoding it, and checks each Huffman table the
// file defines: the decoder we link stores a table's symbol counts unchecked, so a table that
// claims more than 256 symbols writes past its arrays.
class JpegTableCheck {
public:
    // Empty when every Huffman table of the JPEG in BYTES is sound, or BYTES are no JPEG; else
    // what is wrong ("a Huffman table at byte 180 claims 1408 symbols, over 256").
    static std::string Problem(std::span<const std::uint8_t> bytes);
};

}  // namespace dv
