#pragma once

namespace dv {

// A size in pixels, e.g. a window's drawable 540 × 960.
struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

}  // namespace dv
