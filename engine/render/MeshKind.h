#pragma once

#include <array>

#include "engine/sceneio/EnumName.h"

namespace dv {

// The built-in shapes a MeshRenderer can draw; None means a mesh of its own.
enum class MeshKind { None, Box, Sphere, Capsule, Cylinder, Plane, Quad };

constexpr auto EnumNames(MeshKind) {
    return std::array{EnumName<MeshKind>{MeshKind::None, "None"},
                      EnumName<MeshKind>{MeshKind::Box, "Box"},
                      EnumName<MeshKind>{MeshKind::Sphere, "Sphere"},
                      EnumName<MeshKind>{MeshKind::Capsule, "Capsule"},
                      EnumName<MeshKind>{MeshKind::Cylinder, "Cylinder"},
                      EnumName<MeshKind>{MeshKind::Plane, "Plane"},
                      EnumName<MeshKind>{MeshKind::Quad, "Quad"}};
}

}  // namespace dv
