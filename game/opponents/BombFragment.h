#pragma once

#include "engine/core/Behaviour.h"
#include "engine/sceneio/FieldTable.h"

namespace QX {

// Debris that freezes where it lies after a while.
class BombFragment : public dv::Behaviour {
public:
    float Time = 6.0f;
    bool IsShoot = false;

    static void Describe(dv::FieldTable<BombFragment>& f);

    void DELIT();

    DV_METHODS(BombFragment, dv::Behaviour, DV_METHOD(BombFragment, DELIT))

protected:
    void Start() override;
};

}  // namespace QX
