/*
 * Circles its object around the target's position each frame, about world up, world forward or
 * both, and does nothing without a target.
 */
#include "game/gameplay/Test.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/sceneio/FieldTable.h"

namespace QX {

void Test::Describe(dv::FieldTable<Test>& f) {
    f.Add("target", &Test::target);
    f.Add("Rotate_Speed", &Test::Rotate_Speed);
    f.Add("Test1", &Test::Test1);
    f.Add("Test2", &Test::Test2);
}

void Test::Update() {
    if (!target) return;
    const float degrees = Rotate_Speed * dv::Time::DeltaTime();
    const dv::Vector3 centre = target->GetTransform().Position();
    // At 90 degrees per second a 0.02 s frame turns 1.8 degrees. With both flags on, the second
    // turn starts from where the first left the object.
    if (Test1) GetTransform().RotateAround(centre, dv::Vector3(0.0f, 1.0f, 0.0f), degrees);
    if (Test2) GetTransform().RotateAround(centre, dv::Vector3(0.0f, 0.0f, 1.0f), degrees);
}

}  // namespace QX
