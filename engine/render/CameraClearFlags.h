#pragma once

#include <array>

#include "engine/sceneio/EnumName.h"

namespace dv {

// What a camera paints before its objects: the sky gradient, one colour, or nothing but a
// fresh depth buffer (to draw over the cameras before it).
enum class CameraClearFlags { Skybox, SolidColor, DepthOnly };

constexpr auto EnumNames(CameraClearFlags) {
    return std::array{EnumName<CameraClearFlags>{CameraClearFlags::Skybox, "Skybox"},
                      EnumName<CameraClearFlags>{CameraClearFlags::SolidColor, "SolidColor"},
                      EnumName<CameraClearFlags>{CameraClearFlags::DepthOnly, "DepthOnly"}};
}

}  // namespace dv
