#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/physics/ForceMode.h"

namespace dv {
class Collider;
class GameObject;
class MeshRenderer;
class Rigidbody;
}  // namespace dv

namespace QX {

// What soldiers and hostages do to the parts of their ragdoll.
struct RagdollBody {
    using Parts = std::vector<dv::Ref<dv::Rigidbody>>;

    // Every part kinematic (animated) or dynamic (falling); missing parts are skipped.
    static void SetKinematic(const Parts& parts, bool kinematic);
    // Every collider on the parts' own objects.
    static std::vector<dv::Ref<dv::Collider>> Colliders(const Parts& parts);
    // COLLIDERS (the body's, from Colliders) on, the parts dynamic and pushed: the part that is
    // HIT (or every part when HIT is null) gets the push its caller chose.
    static void Knock(const Parts& parts, const std::vector<dv::Ref<dv::Collider>>& colliders,
                      const dv::GameObject* hit, const dv::Vector3& hitPush, dv::ForceMode hitMode,
                      const dv::Vector3& allPush, dv::ForceMode allMode);
    // The renderers that show the body: BODYMESH and those on the parts' own objects.
    static std::vector<dv::MeshRenderer*> Renderers(const Parts& parts,
                                                    const dv::Ref<dv::MeshRenderer>& bodyMesh);
    // Colour and emission colour of RENDERERS (a body's, from Renderers) set at once; gone ones
    // are skipped.
    static void TintNow(const std::vector<dv::Ref<dv::MeshRenderer>>& renderers,
                        const dv::Color& color);
};

}  // namespace QX
