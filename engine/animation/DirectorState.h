#pragma once

namespace dv {

// Whether a director's time runs.
enum class DirectorState { Stopped, Playing, Paused };

}  // namespace dv
