#pragma once

#include "engine/core/Behaviour.h"

namespace QX {

// Marks the player's body; no behaviour of its own.
class PlayerHealth : public dv::Behaviour {};

}  // namespace QX
