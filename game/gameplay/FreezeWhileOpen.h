#pragma once

#include "engine/core/Behaviour.h"

namespace QX {

// Holds the game while its object is open (the pause panel): everything pausable in the scene
// stands where it is until the object closes, then goes on. Its own object keeps running, or
// nothing on it could close it again. The time scale is left alone.
class FreezeWhileOpen : public dv::Behaviour {
protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace QX
