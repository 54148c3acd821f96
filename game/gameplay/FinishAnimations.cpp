#include "game/gameplay/FinishAnimations.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/sceneio/FieldTable.h"

namespace QX {

void FinishAnimations::Describe(dv::FieldTable<FinishAnimations>& f) {
    f.Add("rotor", &FinishAnimations::rotor);
    f.Add("PS", &FinishAnimations::PS);
    f.Add("speed", &FinishAnimations::speed);
}

void FinishAnimations::Update() {
    // Per frame, not per second: the finish-line rotor is tuned to the frame rate.
    if (rotor) rotor->GetTransform().Rotate(dv::Vector3(0.0f, speed, 0.0f));
}

}  // namespace QX
