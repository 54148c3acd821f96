#pragma once

namespace dv {

// The kinds of value an animator parameter holds. A trigger is a bool that the transition using
// it clears.
enum class AnimatorParameterType { Bool, Float, Int, Trigger };

}  // namespace dv
