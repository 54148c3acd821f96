#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace dv {

// An 8-bit RGBA picture stored top row first, as image files and people expect.
class RgbaImage {
public:
    struct Texel {
        std::uint8_t r = 0;
        std::uint8_t g = 0;
        std::uint8_t b = 0;
        std::uint8_t a = 0;
    };

    RgbaImage() = default;
    RgbaImage(int imageWidth, int imageHeight);
    // Adopts IMAGEPIXELS (RGBA, top row first); an empty image when their size is not
    // width × height × 4.
    RgbaImage(int imageWidth, int imageHeight, std::vector<std::uint8_t> imagePixels);
    // From GL read-back rows (bottom row first), flipping them.
    static RgbaImage FromBottomUpRows(int imageWidth, int imageHeight,
                                      const std::vector<std::uint8_t>& rows);

    int Width() const { return width; }
    int Height() const { return height; }
    bool Empty() const { return pixels.empty(); }
    // The texel at column X and row Y counted from the top; clamped to the image.
    Texel At(int x, int y) const;
    const std::vector<std::uint8_t>& Bytes() const { return pixels; }

    // Writes a PNG; false (and an error logged) when the file cannot be written.
    bool WritePng(const std::filesystem::path& path) const;

private:
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

}  // namespace dv
