/*
 * Swaps an intact window for its broken version. Solid contacts and trigger entries both go
 * through TakeHit, which lets only the player's projectile layer through to Break.
 */
#include "game/opponents/GlassBreak.h"

#include "engine/core/GameObject.h"
#include "engine/core/SetActiveIfAlive.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/sceneio/FieldTable.h"
#include "game/gameplay/Layers.h"

namespace QX {

void GlassBreak::Describe(dv::FieldTable<GlassBreak>& f) {
    f.Add("glass", &GlassBreak::glass);
    f.Add("brokenGlass", &GlassBreak::brokenGlass);
}

void GlassBreak::Break() {
    if (broken) return;
    // Nothing in the class clears this flag, so a second hit or call changes nothing.
    broken = true;
    dv::SetActive(glass, false);
    dv::SetActive(brokenGlass, true);
}

void GlassBreak::OnCollisionEnter(const dv::Collision& collision) {
    if (collision.collider != nullptr) TakeHit(collision.collider->GetGameObject());
}

void GlassBreak::OnTriggerEnter(dv::Collider& other) {
    TakeHit(other.GetGameObject());
}

void GlassBreak::TakeHit(const dv::GameObject& other) {
    if (other.Layer() == Layers::kPlayerBullet) Break();
}

}  // namespace QX
