/*
 * Lists the states of a body that passes between animation and physics, and gives each value the
 * text name that EnumNames returns.
 */
#pragma once

#include <array>
#include <cstdint>

#include "engine/sceneio/EnumName.h"

namespace QX {

enum class RagdollState : std::int32_t { animated = 0, ragdolled = 1, blendToAnim = 2 };

constexpr auto EnumNames(RagdollState) {
    using N = dv::EnumName<RagdollState>;
    return std::array{N{RagdollState::animated, "animated"},
                      N{RagdollState::ragdolled, "ragdolled"},
                      N{RagdollState::blendToAnim, "blendToAnim"}};
}

}  // namespace QX
