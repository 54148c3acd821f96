#pragma once

#include "engine/core/Behaviour.h"

namespace dv {
template <class T>
class FieldTable;
}

namespace QX {

// A gentle bob and roll for a decorative object: up and down by moveDis, and up to 3 degrees
// either way about z, once every 2π / waveSpeed seconds of game time.
class Jhoom : public dv::Behaviour {
public:
    float orgY = 0.0f;       // the height at start-up, metres
    float waveSpeed = 1.0f;  // radians per second
    float moveDis = 0.2f;    // metres either way

    static void Describe(dv::FieldTable<Jhoom>& f);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace QX
