/*
 * Handles a missile's two kinds of contact. A trigger entry counts only for the player's missile
 * and a zone tagged kHit: camera shake, a short-lived effect, then the opponent's removal. A solid
 * collision with the player only shakes the camera.
 */
#include "game/opponents/MizzileHitEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/sceneio/FieldTable.h"
#include "game/gameplay/CameraShake.h"
#include "game/gameplay/Tags.h"

namespace QX {

namespace {
constexpr float kHitEffectSeconds = 3.0f;
constexpr float kImpactStress = 0.3f;

void ShakeCamera() {
    // A scene without a CameraShake simply gets no shake.
    if (auto* shake = dv::Object::FindObjectOfType<CameraShake>())
        shake->InduceStress(kImpactStress);
}
}  // namespace

void MizzileHitEffect::Describe(dv::FieldTable<MizzileHitEffect>& f) {
    f.Add("Isplayer", &MizzileHitEffect::Isplayer);
    f.Add("HitEffect", &MizzileHitEffect::HitEffect);
}

void MizzileHitEffect::OnTriggerEnter(dv::Collider& other) {
    if (!Isplayer || !other.GetGameObject().CompareTag(Tags::kHit)) return;
    ShakeCamera();
    const dv::Transform& self = GetTransform();
    if (HitEffect != nullptr) {
        // The effect takes the missile's position and rotation and is removed after 3 s.
        Destroy(HitEffect->Instantiate(self.Position(), self.Rotation()), kHitEffectSeconds);
    }
    // The "Hit" zone is a child of the opponent it stands for.
    if (dv::GameObject* opponent = other.GetGameObject().ParentObject()) Destroy(opponent);
}

void MizzileHitEffect::OnCollisionEnter(const dv::Collision& collision) {
    if (collision.gameObject != nullptr && collision.gameObject->CompareTag(Tags::kPlayer)) {
        ShakeCamera();
    }
}

}  // namespace QX
