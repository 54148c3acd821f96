#include "game/opponents/RagdollBody.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/SceneStructure.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"

namespace QX {

void RagdollBody::SetKinematic(const Parts& parts, bool kinematic) {
    for (const auto& part : parts) {
        if (part) part->SetIsKinematic(kinematic);
    }
}

namespace {
// Lists drawn from a body's parts, kept while nothing in the scenes is added, removed, moved or
// re-tagged: a dead soldier is knocked and tinted on every fixed step. While the scenes stay as
// they were no object was freed either, so equal pointers name the same parts.
template <class List>
class PartsCache {
public:
    template <class Collect>
    const List& Find(const RagdollBody::Parts& parts, const void* extra, Collect collect) {
        constexpr std::size_t kMostBodies = 64;
        if (version != dv::SceneStructure::Version() || known.size() >= kMostBodies) {
            known.clear();
            version = dv::SceneStructure::Version();
        }
        std::vector<const dv::Rigidbody*> key;
        key.reserve(parts.size());
        for (const auto& part : parts) key.push_back(part.Get());
        for (const Entry& entry : known) {
            if (entry.extra == extra && entry.parts == key) return entry.list;
        }
        known.push_back({std::move(key), extra, collect()});
        return known.back().list;
    }

private:
    struct Entry {
        std::vector<const dv::Rigidbody*> parts;
        const void* extra;
        List list;
    };
    std::vector<Entry> known;
    std::uint64_t version = 0;
};

// Every part's colliders, part after part; part I owns [first[I], first[I + 1]).
struct PartColliders {
    std::vector<dv::Collider*> colliders;
    std::vector<std::size_t> first;
};

PartColliders CollectColliders(const RagdollBody::Parts& parts) {
    PartColliders found;
    for (const auto& part : parts) {
        found.first.push_back(found.colliders.size());
        if (!part) continue;
        for (dv::Collider* collider : part->GetGameObject().GetComponents<dv::Collider>()) {
            found.colliders.push_back(collider);
        }
    }
    found.first.push_back(found.colliders.size());
    return found;
}

std::vector<dv::MeshRenderer*> CollectRenderers(const RagdollBody::Parts& parts,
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
            if (renderer == nullptr || object->CompareTag("Weapon")) continue;
            if (std::find(renderers.begin(), renderers.end(), renderer) == renderers.end()) {
                renderers.push_back(renderer);
            }
        }
    }
    return renderers;
}

const std::vector<dv::MeshRenderer*>& KnownRenderers(const RagdollBody::Parts& parts,
                                                     const dv::Ref<dv::MeshRenderer>& bodyMesh) {
    static PartsCache<std::vector<dv::MeshRenderer*>> cache;
    return cache.Find(parts, bodyMesh.Get(), [&] { return CollectRenderers(parts, bodyMesh); });
}

const PartColliders& KnownColliders(const RagdollBody::Parts& parts) {
    static PartsCache<PartColliders> cache;
    return cache.Find(parts, nullptr, [&] { return CollectColliders(parts); });
}
}  // namespace

void RagdollBody::Knock(const Parts& parts, const dv::GameObject* hit, const dv::Vector3& hitPush,
                        dv::ForceMode hitMode, const dv::Vector3& allPush, dv::ForceMode allMode) {
    // A copy: switching a collider on runs its hooks, which may change the scenes.
    const PartColliders known = KnownColliders(parts);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto& part = parts[i];
        if (!part) continue;
        for (std::size_t c = known.first[i]; c < known.first[i + 1]; ++c) {
            known.colliders[c]->SetEnabled(true);
        }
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
    return KnownRenderers(parts, bodyMesh);
}

void RagdollBody::TintNow(const Parts& parts, const dv::Ref<dv::MeshRenderer>& bodyMesh,
                          const dv::Color& color) {
    for (dv::MeshRenderer* renderer : KnownRenderers(parts, bodyMesh)) {
        renderer->SetColor(color);
        renderer->SetEmissionColor(color);
    }
}

}  // namespace QX
