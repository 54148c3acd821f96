#pragma once

#include <cstdint>

namespace dv {

// Which texture a UI quad samples: the sprite atlas (also plain colour, via its white texels),
// the glyph atlas of the font, or a run-time picture of UiPictures (UiQuad::picture says which).
enum class UiTexture : std::uint8_t {
    Sprites,
    Glyphs,
    Picture,
};

}  // namespace dv
