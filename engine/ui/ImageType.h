#pragma once

#include <array>

#include "engine/sceneio/EnumName.h"

namespace dv {

// How an Image covers its rectangle.
enum class ImageType {
    Simple,  // the whole sprite, stretched over the rectangle
    Filled,  // only the part given by fillAmount and fillMethod (bars, timers)
};

// The names scene data writes, those of the enumerators.
constexpr auto EnumNames(ImageType) {
    return std::array{EnumName<ImageType>{ImageType::Simple, "Simple"},
                      EnumName<ImageType>{ImageType::Filled, "Filled"}};
}

}  // namespace dv
