#pragma once

#include "engine/core/Behaviour.h"

namespace QX {

// Hides its object 1.7 s (game time) after each activation.
class OffImage : public dv::Behaviour {
public:
    void OffIT();

    DV_METHODS(OffImage, dv::Behaviour, DV_METHOD(OffImage, OffIT))

protected:
    void OnEnable() override;
};

}  // namespace QX
