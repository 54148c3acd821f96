#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/gameplay/Tags.h"

namespace dv {
template <class T>
class FieldTable;
}

namespace QX {

class PlayerController;

// Marks a move point of the rail as a stop; INDEX is the stop number.
class WayPointStopper : public dv::Behaviour {
public:
    int index = 0;
    bool isDoneOnce = false;
    dv::Ref<PlayerController> _playerController;
    std::string player{Tags::kPlayer};

    static void Describe(dv::FieldTable<WayPointStopper>& f);
};

}  // namespace QX
