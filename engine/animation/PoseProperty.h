#pragma once

namespace dv {

// The local transform value a pose curve drives.
enum class PoseProperty { Position, Rotation, Scale };

}  // namespace dv
