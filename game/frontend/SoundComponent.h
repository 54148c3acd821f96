#pragma once

#include "engine/core/Behaviour.h"

namespace QX {

// Marks an audio source's range for level designers; no run-time behaviour.
class SoundComponent : public dv::Behaviour {};

}  // namespace QX
