/*
 * Turns its object each frame by three per-axis speeds.
 */
#include "game/gameplay/HeliRotorController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/sceneio/FieldTable.h"

namespace QX {

void HeliRotorController::Describe(dv::FieldTable<HeliRotorController>& f) {
    f.Add("Rotationxaxis", &HeliRotorController::Rotationxaxis);
    f.Add("Rotationyaxis", &HeliRotorController::Rotationyaxis);
    f.Add("Rotationzaxis", &HeliRotorController::Rotationzaxis);
}

void HeliRotorController::Update() {
    const dv::Vector3 degreesPerSecond{Rotationxaxis, Rotationyaxis, Rotationzaxis};
    // Scaling by the frame time keeps the speed independent of the frame rate: 1000 degrees per
    // second over a 0.02 s frame turns 20 degrees.
    GetTransform().Rotate(degreesPerSecond * dv::Time::DeltaTime());
}

}  // namespace QX
