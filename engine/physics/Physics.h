#pragma once

#include <limits>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/Ray.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace dv {

class Collider;

// Queries and settings of the running PhysicsWorld. Queries between steps see the Transforms as
// they are now. Without a world they find nothing (and say so in the log).
class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The closest collider on RAY within MAXDISTANCE metres whose layer is in MASK; triggers only
    // with HITTRIGGERS. False and HIT untouched when nothing is hit.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        LayerMask mask = LayerMask::Everything(), bool hitTriggers = false);
    // Every such collider on the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              LayerMask mask = LayerMask::Everything(),
                                              bool hitTriggers = false);
    // The colliders touching or inside a ball of RADIUS metres around CENTER, e.g. a barrel's
    // blast of 7 m.
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius,
                                                LayerMask mask = LayerMask::Everything(),
                                                bool hitTriggers = false);

    // Stops (IGNORE) or restarts contacts and triggers between layers A and B (0..31).
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    // m/s²; (0, -9.81, 0) by default.
    static Vector3 Gravity();
    static void SetGravity(const Vector3& value);
};

}  // namespace dv
