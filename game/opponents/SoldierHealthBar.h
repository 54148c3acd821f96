#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"

namespace dv {
template <class T>
class FieldTable;
}

namespace QX {

class EnemyController;

// A small bar over a hurt soldier that still has health, so one lying down to get up again
// does not read as one of the dead: shown while 0 < health < the health it started with,
// hung above anchor (the head, which goes wherever the ragdoll falls, so the bar lies low over
// a body on the ground) and turned to the camera.
class SoldierHealthBar : public dv::Behaviour {
public:
    dv::Ref<dv::Transform> anchor;
    dv::Ref<dv::GameObject> bar;
    dv::Ref<dv::Transform> fill;
    // How far above the anchor the bar hangs, in metres; 0.55 over a head.
    float lift = 0.55f;

    static void Describe(dv::FieldTable<SoldierHealthBar>& f);

    // The share of its starting health the soldier has left, 0..1.
    float Fraction() const;
    // Whether the bar is up: the soldier is hurt and not dead.
    bool Shown() const;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void Place();

    dv::Ref<EnemyController> soldier;
    float fullHealth = 0.0f;
    dv::Vector3 fillScale{1.0f};
    dv::Vector3 fillPosition{0.0f};
};

}  // namespace QX
