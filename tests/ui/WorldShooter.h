#pragma once

#include "engine/core/Behaviour.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace dv::test {

// Game code as the rail shooter writes it: a press throws a knife into the world only when no
// widget took it.
class WorldShooter : public Behaviour {
public:
    int shots = 0;

protected:
    void Update() override {
        if (Input::GetMouseButtonDown(0) && !EventSystem::PointerOverUI()) ++shots;
    }
};

}  // namespace dv::test
