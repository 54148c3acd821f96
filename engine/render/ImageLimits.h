#pragma once

#include <cstddef>
#include <cstdint>

namespace dv {

// How large an image from outside the game (a download) may be before it is decoded. The
// defaults fit an advert or promotion picture; a caller lowers them for thumbnails.
struct ImageLimits {
    // Size of the encoded file in bytes (typically a few hundred KiB).
    std::size_t maxBytes = 8u * 1024u * 1024u;
    // Pixels across and down.
    int maxWidth = 4096;
    int maxHeight = 4096;
    // Width × height: bounds the decoded memory (4 bytes a pixel).
    std::int64_t maxPixels = 2048 * 2048;
};

}  // namespace dv
