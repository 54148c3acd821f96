#include "engine/render/ImageDecoder.h"

#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/render/JpegTableCheck.h"
#include "engine/render/PngChunkCheck.h"

#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace dv {

namespace {

struct StbFree {
    void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

DecodedImage Failure(std::string error) {
    return {RgbaImage(), std::move(error)};
}

// Empty when WIDTH × HEIGHT fits LIMITS; else why not.
std::string SizeError(int width, int height, const ImageLimits& limits) {
    if (width <= 0 || height <= 0) return fmt::format("has no pixels ({} × {})", width, height);
    if (width > limits.maxWidth) {
        return fmt::format("is {} pixels wide, over the limit of {}", width, limits.maxWidth);
    }
    if (height > limits.maxHeight) {
        return fmt::format("is {} pixels high, over the limit of {}", height, limits.maxHeight);
    }
    const std::int64_t pixels = static_cast<std::int64_t>(width) * height;
    if (pixels > limits.maxPixels) {
        return fmt::format("has {} × {} = {} pixels, over the limit of {}", width, height, pixels,
                           limits.maxPixels);
    }
    return {};
}

}  // namespace

DecodedImage ImageDecoder::Decode(std::span<const std::uint8_t> bytes, const ImageLimits& limits) {
    if (bytes.empty()) return Failure("the image is empty (0 bytes)");
    if (bytes.size() > limits.maxBytes || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        return Failure(fmt::format("the image is {} bytes, over the limit of {}", bytes.size(),
                                   limits.maxBytes));
    }
    // Before any decoder call: even reading the header stores the JPEG tables that come first.
    for (const std::string& problem :
         {JpegTableCheck::Problem(bytes), PngChunkCheck::Problem(bytes)}) {
        if (!problem.empty()) return Failure("the image is damaged (" + problem + ")");
    }
    const int length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    if (stbi_info_from_memory(bytes.data(), length, &width, &height, &channels) == 0) {
        // stb's own reason names only the last format it tried: no help here.
        return Failure("not a readable PNG or JPEG image");
    }
    if (std::string error = SizeError(width, height, limits); !error.empty()) {
        return Failure("the image " + error);
    }
    const std::unique_ptr<stbi_uc, StbFree> decoded(
        stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4));
    if (decoded == nullptr) {
        return Failure(fmt::format("the image is damaged ({})", stbi_failure_reason()));
    }
    // The header read above and the decode agree for these formats; checked again all the same,
    // since the pixel buffer below is sized from these numbers.
    if (std::string error = SizeError(width, height, limits); !error.empty()) {
        return Failure("the image " + error);
    }
    const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    std::vector<std::uint8_t> pixels(decoded.get(), decoded.get() + size);
    return {RgbaImage(width, height, std::move(pixels)), {}};
}

}  // namespace dv
