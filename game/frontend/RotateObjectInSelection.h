#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"

namespace dv {
template <class T>
class FieldTable;
}  // namespace dv

namespace QX {

// A turntable: turns its object about the vertical on its own (autoSensitivityX * 30 degrees per
// second) and, while the player drags sideways, by manualSensitivityX degrees per pixel instead.
class RotateObjectInSelection : public dv::Behaviour {
public:
    static constexpr float kAutoDegreesPerSecond = 30.0f;

    float autoSensitivityX = -1.0f;
    float manualSensitivityX = -4.0f;
    float rotationX = 0.0f;
    dv::Vector3 targetVector{0.0f};
    float inputX = 0.0f;  // the last sideways drag, pixels

    static void Describe(dv::FieldTable<RotateObjectInSelection>& f);

protected:
    void Update() override;

private:
    // This frame's turn in degrees.
    float Step();
};

}  // namespace QX
