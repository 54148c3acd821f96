#pragma once

#include <cstdint>

namespace QX {

enum class RagdollState : std::int32_t { animated = 0, ragdolled = 1, blendToAnim = 2 };

}  // namespace QX
