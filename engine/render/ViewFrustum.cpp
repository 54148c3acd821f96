/*
 * Turns a view-projection matrix into six inward-facing planes and tests spheres against them. A
 * point is inside when -w <= x <= w in clip space, so the rows w + x and w - x are two of the
 * planes; y and z work alike.
 */
#include "engine/render/ViewFrustum.h"

#include <glm/geometric.hpp>

namespace dv {

namespace {
Vector4 Row(const Matrix4& m, int i) {
    // glm indexes by column first, so a row takes one element from each column.
    return {m[0][i], m[1][i], m[2][i], m[3][i]};
}

Vector4 Normalised(const Vector4& plane) {
    const float length = glm::length(Vector3(plane));
    return length > 0.0f ? plane / length : plane;
}
}  // namespace

ViewFrustum ViewFrustum::Of(const Matrix4& viewProjection) {
    const Vector4 x = Row(viewProjection, 0);
    const Vector4 y = Row(viewProjection, 1);
    const Vector4 z = Row(viewProjection, 2);
    const Vector4 w = Row(viewProjection, 3);
    ViewFrustum frustum;
    frustum.planes = {Normalised(w + x), Normalised(w - x), Normalised(w + y),
                      Normalised(w - y), Normalised(w + z), Normalised(w - z)};
    return frustum;
}

bool ViewFrustum::MayShow(const Vector3& centre, float radius) const {
    for (const Vector4& plane : planes) {
        // At a signed distance of -3 a radius of 2 is rejected, while a radius of 4 still reaches
        // inside.
        if (glm::dot(Vector3(plane), centre) + plane.w < -radius) return false;
    }
    return true;
}

}  // namespace dv
