#pragma once

#include <cstdint>
#include <span>

#include "engine/render/DecodedImage.h"
#include "engine/render/ImageLimits.h"

namespace dv {

// Decodes PNG and JPEG files held in memory into straight RGBA, top row first. The header is
// read and checked against the limits before any pixel is decoded, so a hostile or corrupt
// file costs at most the limits' memory and yields an error, never a crash.
class ImageDecoder {
public:
    // BYTES decoded within LIMITS; on failure image is empty and error says why.
    static DecodedImage Decode(std::span<const std::uint8_t> bytes, const ImageLimits& limits = {});
};

}  // namespace dv
