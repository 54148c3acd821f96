/*
 * Draws pictures pixel by pixel in memory and returns them as PNG bytes. Each public method builds
 * its own zeroed Canvas, picks a colour for each pixel, stores it with Set and finishes with Png,
 * so calls share no state. The macro before the stb include makes this the source file that holds
 * the encoder's function bodies; defining it in a second file of the same program would clash at
 * link time.
 */
#include "tools/promo-feed/SamplePictures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace dv::tools {

namespace {

using Colour = SamplePictures::Colour;

struct Canvas {
    int width;
    int height;
    std::vector<std::uint8_t> rgba;

    // Zero filling makes untouched pixels fully transparent, which Icon relies on for its corners.
    Canvas(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w * h * 4), 0) {}

    void Set(int x, int y, Colour c, std::uint8_t alpha = 255) {
        // Rows are packed without padding: at width 10, pixel (3, 2) starts at byte 92. There is
        // no bounds check, so callers must stay inside the canvas.
        std::uint8_t* texel = &rgba[static_cast<std::size_t>((y * width + x) * 4)];
        texel[0] = c.r;
        texel[1] = c.g;
        texel[2] = c.b;
        texel[3] = alpha;
    }

    std::string Png() const {
        std::string bytes;
        stbi_write_png_to_func(
            [](void* context, void* data, int size) {
                static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                           static_cast<std::size_t>(size));
            },
            &bytes, width, height, 4, rgba.data(), width * 4);
        return bytes;
    }
};

std::uint8_t Mix(std::uint8_t a, std::uint8_t b, float t) {
    // The subtraction happens in int, so fading downwards works: 200 to 100 at 0.3 gives 170. Keep
    // t within 0..1, or the result may not fit a byte.
    return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
}

Colour Mix(Colour a, Colour b, float t) {
    return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t)};
}

bool InsideDisc(int x, int y, float cx, float cy, float radius) {
    const float dx = static_cast<float>(x) - cx;
    const float dy = static_cast<float>(y) - cy;
    return dx * dx + dy * dy <= radius * radius;
}

}  // namespace

std::string SamplePictures::Poster(int width, int height, Colour top, Colour bottom,
                                   Colour ground) {
    Canvas canvas(width, height);
    const int horizon = height * 2 / 3;
    const float sunX = static_cast<float>(width) * 0.5f;
    const float sunY = static_cast<float>(horizon) * 0.6f;
    const float sunRadius = static_cast<float>(std::min(width, height)) * 0.18f;
    const Colour sun{250, 236, 180};
    const Colour stripe = Mix(ground, Colour{0, 0, 0}, 0.3f);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Below the horizon the ratio passes 1, but the ground test further down replaces that
            // colour.
            Colour c = Mix(top, bottom, static_cast<float>(y) / static_cast<float>(horizon));
            if (InsideDisc(x, y, sunX, sunY, sunRadius)) c = sun;
            // Diagonal bands, 40 pixels wide along a row: x + y = 235 gives 5, a stripe; 255 gives
            // 6, plain ground.
            if (y >= horizon) c = ((x + y) / 40) % 2 == 0 ? ground : stripe;
            canvas.Set(x, y, c);
        }
    }
    return canvas.Png();
}

std::string SamplePictures::Icon(int size, Colour background, Colour mark) {
    Canvas canvas(size, size);
    const float corner = static_cast<float>(size) * 0.2f;
    const float half = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Distance past the inner square decides the rounded corners.
            const float dx =
                std::max(std::abs(static_cast<float>(x) + 0.5f - half) - (half - corner), 0.0f);
            const float dy =
                std::max(std::abs(static_cast<float>(y) + 0.5f - half) - (half - corner), 0.0f);
            // At size 100 the corner radius is 20: pixel (0, 0) has dx = dy = 19.5, and 760.5
            // exceeds 400, so it is skipped.
            if (dx * dx + dy * dy > corner * corner) continue;  // transparent corner
            const bool inMark = InsideDisc(x, y, half, half, static_cast<float>(size) * 0.3f);
            canvas.Set(x, y, inMark ? mark : background);
        }
    }
    return canvas.Png();
}

}  // namespace dv::tools
