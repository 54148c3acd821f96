#pragma once

namespace dv::platform {

// Where a player is in a progression, as the game analytics SDK counts it. The game may pass
// other values (4, 5) cast to this type; they are recorded as given.
enum class ProgressionStatus : int { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };

}  // namespace dv::platform
