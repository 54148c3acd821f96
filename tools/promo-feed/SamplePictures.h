#pragma once

#include <cstdint>
#include <string>

namespace dv::tools {

// Made-up promotion pictures, drawn in code and encoded as PNG, so the sample feed ships no
// image files.
class SamplePictures {
public:
    struct Colour {
        std::uint8_t r, g, b;
    };

    // A WIDTH × HEIGHT poster: a sky fading from TOP to BOTTOM, a sun, and a band of ground
    // crossed by stripes.
    static std::string Poster(int width, int height, Colour top, Colour bottom, Colour ground);
    // A SIZE × SIZE icon: a rounded square of BACKGROUND holding a disc of MARK.
    static std::string Icon(int size, Colour background, Colour mark);
};

}  // namespace dv::tools
