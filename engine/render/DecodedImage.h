#pragma once

#include <string>

#include "engine/render/RgbaImage.h"

namespace dv {

// What ImageDecoder made of some bytes: the picture, or why there is none.
struct DecodedImage {
    RgbaImage image;
    // Empty on success; else a sentence for the log ("is 5000 × 10 pixels, over the limit ...").
    std::string error;

    bool Ok() const { return error.empty(); }
};

}  // namespace dv
