#pragma once

#include <array>

#include "engine/core/MathTypes.h"

namespace dv {

// The space a camera sees, as six planes, for skipping what it cannot show.
class ViewFrustum {
public:
    // The frustum of VIEWPROJECTION (projection × view). The near plane is taken as loosely as
    // either depth convention allows: only ever too much is kept, never too little.
    static ViewFrustum Of(const Matrix4& viewProjection);

    // False only when the sphere at CENTRE with RADIUS lies wholly outside.
    bool MayShow(const Vector3& centre, float radius) const;

private:
    // Inside is where dot(plane.xyz, p) + plane.w >= 0; xyz is of unit length.
    std::array<Vector4, 6> planes{};
};

}  // namespace dv
