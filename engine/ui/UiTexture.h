#pragma once

#include <cstdint>

namespace dv {

// Which atlas a UI quad samples: the sprite atlas (also plain colour, via its white texels) or
// the glyph atlas of the font.
enum class UiTexture : std::uint8_t {
    Sprites,
    Glyphs,
};

}  // namespace dv
