/*
 * Keeps pixels in one tightly packed block, four bytes a texel, and converts to and from it. An
 * image whose data does not fit its size ends up empty, and the reading and writing methods test
 * for that before they touch the pixels.
 */
#include "engine/render/RgbaImage.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/core/Log.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace dv {

namespace {
std::size_t RowBytes(int width) {
    // Widened before multiplying, so the product is not computed in int.
    return static_cast<std::size_t>(width) * 4;
}
}  // namespace

// Negative sizes become 0. The pixel count uses the clamped members rather than the parameters,
// which relies on width and height being declared before pixels. A 2 × 3 image gets 24 zero bytes,
// transparent black.
RgbaImage::RgbaImage(int imageWidth, int imageHeight)
    : width(std::max(imageWidth, 0)),
      height(std::max(imageHeight, 0)),
      pixels(RowBytes(width) * static_cast<std::size_t>(height)) {}

RgbaImage::RgbaImage(int imageWidth, int imageHeight, std::vector<std::uint8_t> imagePixels) {
    if (imageWidth <= 0 || imageHeight <= 0 ||
        imagePixels.size() != RowBytes(imageWidth) * static_cast<std::size_t>(imageHeight)) {
        // Leaves the defaults: 0 × 0 with no pixels.
        return;
    }
    width = imageWidth;
    height = imageHeight;
    pixels = std::move(imagePixels);
}

RgbaImage RgbaImage::FromBottomUpRows(int imageWidth, int imageHeight,
                                      const std::vector<std::uint8_t>& rows) {
    RgbaImage image(imageWidth, imageHeight);
    const std::size_t rowBytes = RowBytes(image.width);
    // Too few bytes give an empty image; surplus bytes at the end are ignored.
    if (rows.size() < rowBytes * static_cast<std::size_t>(image.height)) return RgbaImage();
    for (int row = 0; row < image.height; ++row) {
        // With a height of 3, rows 0, 1 and 2 are copied from source rows 2, 1 and 0.
        const auto from = static_cast<std::size_t>(image.height - 1 - row) * rowBytes;
        std::memcpy(image.pixels.data() + static_cast<std::size_t>(row) * rowBytes,
                    rows.data() + from, rowBytes);
    }
    return image;
}

RgbaImage::Texel RgbaImage::At(int x, int y) const {
    // Must come before the clamps: a width or height of 0 would give them an upper bound of -1,
    // below the lower one.
    if (Empty()) return {};
    const auto column = static_cast<std::size_t>(std::clamp(x, 0, width - 1));
    const auto row = static_cast<std::size_t>(std::clamp(y, 0, height - 1));
    const std::uint8_t* texel = pixels.data() + row * RowBytes(width) + column * 4;
    return {texel[0], texel[1], texel[2], texel[3]};
}

bool RgbaImage::WritePng(const std::filesystem::path& path) const {
    if (Empty()) {
        spdlog::error("Cannot write '{}': the image is empty", path.string());
        return false;
    }
    const int stride = static_cast<int>(RowBytes(width));
    // stb returns 0 on failure.
    if (stbi_write_png(path.string().c_str(), width, height, 4, pixels.data(), stride) == 0) {
        spdlog::error("Cannot write the PNG '{}'", path.string());
        return false;
    }
    return true;
}

}  // namespace dv
