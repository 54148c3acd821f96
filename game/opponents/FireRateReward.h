#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"

namespace dv {
template <class T>
class FieldTable;
}

namespace QX {

// A floating target that bobs while shown and takes six hits of the player's projectiles, half
// a second apart at least; the sixth hides it. Like a window, it meets the knife in a trigger
// zone reaching out in front of it (content/prefabs/FloatingTarget.json).
class FireRateReward : public dv::Behaviour {
public:
    int hitTimes = 0;
    int PlayerBulletLayer = 0;
    dv::Vector3 position{0.0f};
    float time = 0.0f;  // seconds since the last accepted hit
    bool allowhit = false;
    dv::Ref<dv::GameObject> particleOnHit;

    static void Describe(dv::FieldTable<FireRateReward>& f);

protected:
    void OnEnable() override;
    void Update() override;
    void OnCollisionEnter(const dv::Collision& collision) override;
    void OnTriggerEnter(dv::Collider& other) override;

private:
    void TakeHit(const dv::GameObject& other);
};

}  // namespace QX
