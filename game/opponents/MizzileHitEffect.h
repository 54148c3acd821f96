#pragma once

#include "engine/core/Behaviour.h"

namespace dv {
class Prefab;
}

namespace QX {

// A missile's impact: shakes the camera; the player's missile destroys what it hits.
class MizzileHitEffect : public dv::Behaviour {
public:
    bool Isplayer = false;
    const dv::Prefab* HitEffect = nullptr;

    static void Describe(dv::FieldTable<MizzileHitEffect>& f);

protected:
    void OnCollisionEnter(const dv::Collision& collision) override;
    void OnTriggerEnter(dv::Collider& other) override;
};

}  // namespace QX
