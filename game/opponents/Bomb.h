#pragma once

#include "engine/core/Behaviour.h"
#include "engine/sceneio/FieldTable.h"

namespace QX {

// A timed blast that pushes every rigid body around it, 0.3 s after start-up.
class Bomb : public dv::Behaviour {
public:
    float ExplosionRadius = 20.0f;
    float ExplosionForce = 1000.0f;
    float power = 3.0f;
    int RandomNumber = 0;

    static void Describe(dv::FieldTable<Bomb>& f);

    void ExplosionDamage();

    DV_METHODS(Bomb, dv::Behaviour, DV_METHOD(Bomb, ExplosionDamage))

protected:
    void Start() override;
};

}  // namespace QX
