#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/sceneio/FieldTable.h"

namespace QX {

class PlayerController;

// A shooter's bullet: fatal when it reaches the player; shot in flight it flies back.
class MoveBullet : public dv::Behaviour {
public:
    bool move = false;
    dv::Vector3 targetPos{0.0f};
    float bulletSpeed = 8.0f;
    dv::Ref<dv::GameObject> revTarget;
    bool BulletReversed = false;
    dv::Ref<PlayerController> pc;

    static void Describe(dv::FieldTable<MoveBullet>& f);

    void ReverseTarget();

protected:
    void Start() override;
    void Update() override;

private:
    // Arrival at the player: the fatal third damage step.
    void HitPlayer();
    // Arrival back at the shooter: its death, counted once on its group.
    void HitShooter();
};

}  // namespace QX
