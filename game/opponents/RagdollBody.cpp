/*
 * Switches the parts of a ragdoll between animated and falling, pushes them, and finds and tints
 * what shows the body. The functions hold no state: the caller keeps the list of parts and passes
 * it to each call. Colliders gathers what Knock later enables, and Renderers gathers what a tint
 * is applied to. Null entries are skipped throughout.
 */
#include "game/opponents/RagdollBody.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/gameplay/Tags.h"

namespace QX {

void RagdollBody::SetKinematic(const Parts& parts, bool kinematic) {
    for (const auto& part : parts) {
        if (part) part->SetIsKinematic(kinematic);
    }
}

std::vector<dv::Ref<dv::Collider>> RagdollBody::Colliders(const Parts& parts) {
    std::vector<dv::Ref<dv::Collider>> colliders;
    for (const auto& part : parts) {
        if (!part) continue;
        // A part may carry several colliders, and all are taken; those on child objects are not.
        for (dv::Collider* collider : part->GetGameObject().GetComponents<dv::Collider>()) {
            colliders.emplace_back(collider);
        }
    }
    return colliders;
}

void RagdollBody::Knock(const Parts& parts, const std::vector<dv::Ref<dv::Collider>>& colliders,
                        const dv::GameObject* hit, const dv::Vector3& hitPush,
                        dv::ForceMode hitMode, const dv::Vector3& allPush, dv::ForceMode allMode) {
    for (const auto& collider : colliders) {
        if (collider) collider->SetEnabled(true);
    }
    for (const auto& part : parts) {
        if (!part) continue;
        // The part turns dynamic before its push, as forces do not move a kinematic body. When a
        // hit object is given but is no part's own object, every part still falls and none is
        // pushed.
        part->SetIsKinematic(false);
        // No push for a zero one: it would keep a body that lies still from ever sleeping.
        if (hit == nullptr) {
            if (allPush != dv::Vector3(0.0f)) part->AddForce(allPush, allMode);
        } else if (hit == &part->GetGameObject()) {
            part->AddForce(hitPush, hitMode);
        }
    }
}

std::vector<dv::MeshRenderer*> RagdollBody::Renderers(const Parts& parts,
                                                      const dv::Ref<dv::MeshRenderer>& bodyMesh) {
    std::vector<dv::MeshRenderer*> renderers;
    if (bodyMesh) renderers.push_back(bodyMesh.Get());
    // Bodies built from primitives show each part on the part's object or a child of it
    // (down to the next part), so a tint covers those too.
    for (const auto& part : parts) {
        if (!part) continue;
        for (dv::GameObject* object : part->GetGameObject().SelfAndDescendants(true)) {
            if (object != &part->GetGameObject() && object->GetComponent<dv::Rigidbody>()) continue;
            auto* renderer = object->GetComponent<dv::MeshRenderer>();
            // A weapon held by the body keeps its own colour.
            if (renderer == nullptr || object->CompareTag(Tags::kWeapon)) continue;
            // The descendants of one part include what hangs below a deeper part, and the body
            // mesh may be among them too, so a renderer can turn up more than once. The search
            // keeps the first.
            if (std::find(renderers.begin(), renderers.end(), renderer) == renderers.end()) {
                renderers.push_back(renderer);
            }
        }
    }
    return renderers;
}

void RagdollBody::TintNow(const std::vector<dv::Ref<dv::MeshRenderer>>& renderers,
                          const dv::Color& color) {
    for (const auto& renderer : renderers) {
        if (!renderer) continue;
        renderer->SetColor(color);
        renderer->SetEmissionColor(color);
    }
}

}  // namespace QX
