/*
 * Turns an object a little each frame: Update asks Step for this frame's degrees, adds them to the
 * current y angle and writes the result back. Step reads the input afresh each time, so a drag
 * takes over from the automatic turn only in the frames where it moves.
 */
#include "game/frontend/RotateObjectInSelection.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/sceneio/FieldTable.h"

namespace QX {

namespace {

// fmod keeps the sign of its input, so negative remainders are lifted by 360: -30 becomes 330, and
// 725 becomes 5.
float Wrapped360(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

}  // namespace

void RotateObjectInSelection::Describe(dv::FieldTable<RotateObjectInSelection>& f) {
    f.Add("autoSensitivityX", &RotateObjectInSelection::autoSensitivityX);
    f.Add("manualSensitivityX", &RotateObjectInSelection::manualSensitivityX);
    f.Add("rotationX", &RotateObjectInSelection::rotationX);
    f.Add("targetVector", &RotateObjectInSelection::targetVector);
    f.Add("inputX", &RotateObjectInSelection::inputX);
}

float RotateObjectInSelection::Step() {
    const float automatic = autoSensitivityX * kAutoDegreesPerSecond * dv::Time::DeltaTime();
    if (!dv::Input::GetMouseButton(0) && dv::Input::TouchCount() == 0) {
        inputX = 0.0f;
        return automatic;
    }
    inputX = dv::Input::HorizontalDrag();
    // A finger held still drags by 0, so the automatic turn goes on under it.
    return inputX != 0.0f ? inputX * manualSensitivityX : automatic;
}

void RotateObjectInSelection::Update() {
    const float step = Step();
    const dv::Vector3 angles = GetTransform().EulerAngles();
    targetVector = {Wrapped360(angles.x), Wrapped360(angles.y), Wrapped360(angles.z)};
    // Added after the wrap, so y may pass 360 or fall below 0 here; the next frame wraps what it
    // reads.
    targetVector.y += step;
    GetTransform().SetEulerAngles(targetVector);
}

}  // namespace QX
