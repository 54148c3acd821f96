#pragma once

#include "engine/core/MathTypes.h"

namespace dv {

class Camera;

// How large things look through one camera: the radius on screen, in pixels of the camera's
// viewport, of a sphere in the world.
class ScreenRadius {
public:
    // The measure for CAMERA as it is now (its target size set).
    static ScreenRadius Of(const Camera& camera);

    // The pixels RADIUS metres at CENTRE (world) span at most, measured at the sphere's nearest
    // depth; effectively unbounded for one around or behind the eye.
    float Pixels(const Vector3& centre, float radius) const;

private:
    Vector3 eye{0.0f};
    Vector3 forward{0.0f, 0.0f, 1.0f};
    // Pixels one metre spans one metre in front of the eye.
    float pixelsPerMetre = 0.0f;
};

}  // namespace dv
