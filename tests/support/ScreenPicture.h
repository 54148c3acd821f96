#pragma once

#include <filesystem>

#include "engine/render/RgbaImage.h"

namespace dv {
class Engine;
}

namespace dv::test {

// A picture of an engine's next frame, drawn offscreen through the game's screenshot path and
// read back from its PNG file.
class ScreenPicture {
public:
    ScreenPicture() = default;
    ~ScreenPicture();
    ScreenPicture(const ScreenPicture&) = delete;
    ScreenPicture& operator=(const ScreenPicture&) = delete;

    // Draws ENGINE's next frame at WIDTH × HEIGHT into FILE and reads it back; false when either
    // failed. With the environment variable DV_PICTURE_DIR set, a copy of FILE is kept there.
    bool Take(Engine& engine, const std::filesystem::path& file, int width, int height);
    // The texel at pixel (X, Y), Y counted from the bottom as screen points are.
    RgbaImage::Texel At(int x, int y) const;

private:
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
};

}  // namespace dv::test
