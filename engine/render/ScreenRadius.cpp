#include "engine/render/ScreenRadius.h"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace dv {

ScreenRadius ScreenRadius::Of(const Camera& camera) {
    ScreenRadius measure;
    const Transform& transform = camera.GetTransform();
    measure.eye = transform.Position();
    measure.forward = transform.Forward();
    const Matrix4 projection = camera.ProjectionMatrix();
    const Vector4 pixels = camera.PixelRect();
    // Half the viewport over the tangent of half the field of view, across or up, whichever is
    // larger should the pixels not be square.
    measure.pixelsPerMetre =
        std::max(projection[0][0] * 0.5f * pixels.z, projection[1][1] * 0.5f * pixels.w);
    return measure;
}

float ScreenRadius::Pixels(const Vector3& centre, float radius) const {
    const Vector3 offset = centre - eye;
    const float depth = glm::dot(offset, forward);
    if (depth - radius <= 1e-3f) return std::numeric_limits<float>::max();
    // Off the axis the projection stretches a sphere by up to the squared secant of its angle
    // there; measured at its nearest depth, the radius is never under-estimated.
    const float stretch = glm::dot(offset, offset) / (depth * depth);
    return radius * pixelsPerMetre * stretch / (depth - radius);
}

}  // namespace dv
