#pragma once

#include "engine/core/Behaviour.h"

namespace dv {
template <class T>
class FieldTable;
}

namespace QX {

// Spins a rotor about its own axes.
class HeliRotorController : public dv::Behaviour {
public:
    // Degrees per second about the local x, y and z axes; a main rotor spins some 1000 about y.
    float Rotationxaxis = 0.0f, Rotationyaxis = 0.0f, Rotationzaxis = 0.0f;

    static void Describe(dv::FieldTable<HeliRotorController>& f);

protected:
    void Update() override;
};

}  // namespace QX
