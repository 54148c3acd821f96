#pragma once

#include "engine/core/Color.h"
#include "engine/core/MathTypes.h"
#include "engine/render/RenderSettings.h"

namespace dv {

// The light of a frame: the sun (black when the scene has none) and the scene-wide settings.
struct FrameLighting {
    Vector3 lightDirection{0.0f, -1.0f, 0.0f};  // unit, the way the light travels
    Color lightColor = Color::Black();          // colour times intensity
    RenderSettings settings;
};

}  // namespace dv
