#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"

namespace dv {
template <class T>
class FieldTable;
}

namespace QX {

// Shakes its object (the play camera) by a stress that fades: the offset from the object's own
// pose grows with the square of the stress and is gone when the stress reaches 0.
class CameraShake : public dv::Behaviour {
public:
    dv::Vector3 maximumTranslationShake{0.5f, 0.5f, 0.25f};  // metres, local, at full stress
    dv::Vector3 maximumAngularShake{2.0f, 2.0f, 4.0f};       // degrees, local, at full stress
    float frequency = 25.0f;                                 // changes of direction per second
    float traumaExponent = 2.0f;                             // shake = stress ^ this
    float recoverySpeed = 1.5f;                              // stress lost per second

    static void Describe(dv::FieldTable<CameraShake>& f);

    // Adds STRESS (0..1; a missile's impact is 0.3) to the running stress, which stays at most 1.
    void InduceStress(float stress);
    // The stress left, 0..1; it falls by recoverySpeed per second.
    float Stress() const { return trauma; }

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    // Takes back this frame's offset so that the next one starts from the object's own pose.
    void RemoveOffset();
    float Noise(int axis) const;

    float trauma = 0.0f;
    float phase = 0.0f;
    dv::Vector3 appliedOffset{0.0f};
    dv::Quaternion appliedTurn{1.0f, 0.0f, 0.0f, 0.0f};
    // The pose this component left the object in, to tell whether anyone has moved it since.
    dv::Vector3 leftPosition{0.0f};
    dv::Quaternion leftRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace QX
