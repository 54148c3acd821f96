#pragma once

namespace dv {

// How an Image covers its rectangle.
enum class ImageType {
    Simple,  // the whole sprite, stretched over the rectangle
    Filled,  // only the part given by fillAmount and fillMethod (bars, timers)
};

}  // namespace dv
