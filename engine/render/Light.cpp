/*
 * Works out the light's direction and scaled colour afresh on each call, caching nothing.
 */
#include "engine/render/Light.h"

#include "engine/core/Transform.h"
#include "engine/sceneio/FieldTable.h"

namespace dv {

Vector3 Light::Direction() const {
    return GetTransform().Forward();
}

// Alpha stays unscaled, and nothing is clamped here: red 0.8 at intensity 1.5 gives 1.2.
Color Light::Radiance() const {
    return {color.r * intensity, color.g * intensity, color.b * intensity, color.a};
}

void Light::Describe(FieldTable<Light>& f) {
    f.Add("color", &Light::color);
    f.Add("intensity", &Light::intensity);
}

}  // namespace dv
