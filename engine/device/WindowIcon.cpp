#include "engine/device/WindowIcon.h"

#include <SDL.h>

#include <cstdint>
#include <cstring>

namespace dv {

namespace {
struct Rgba {
    std::uint8_t r, g, b, a;
};

// A low dusty sun over two rails running to the horizon, on a dusk sky.
Rgba IconPixel(int x, int y) {
    constexpr int kHorizon = 20;
    const int dx = x - 16;
    const int dy = y - 14;
    if (y >= kHorizon) {
        // The rails converge towards the middle of the horizon.
        const int depth = y - kHorizon + 1;
        const int left = 16 - depth;
        const int right = 15 + depth;
        if (x == left || x == right) return {200, 200, 210, 255};
        return {150, 105, 60, 255};
    }
    if (dx * dx + dy * dy <= 36) return {250, 200, 90, 255};
    const auto shade = static_cast<std::uint8_t>(60 + y * 6);
    return {shade, static_cast<std::uint8_t>(shade / 2 + 20), 90, 255};
}
}  // namespace

SDL_Surface* WindowIcon::Create() {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return nullptr;
    auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const Rgba pixel = IconPixel(x, y);
            std::memcpy(pixels + y * surface->pitch + x * 4, &pixel, sizeof pixel);
        }
    }
    return surface;
}

}  // namespace dv
