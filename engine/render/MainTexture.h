#pragma once

#include <array>

#include "engine/sceneio/EnumName.h"

namespace dv {

// The patterns the mesh shader can paint over a material's colour, in the mesh's texture
// coordinates moved by the material's main-texture offset. None: the plain colour.
enum class MainTexture { None, Ripples };

constexpr auto EnumNames(MainTexture) {
    return std::array{EnumName<MainTexture>{MainTexture::None, "None"},
                      EnumName<MainTexture>{MainTexture::Ripples, "Ripples"}};
}

}  // namespace dv
