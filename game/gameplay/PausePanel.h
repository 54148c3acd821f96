#pragma once

#include "engine/core/Behaviour.h"

namespace QX {

// Marks the pause panel; no behaviour of its own.
class PausePanel : public dv::Behaviour {};

}  // namespace QX
