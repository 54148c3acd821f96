#pragma once

#include <filesystem>

namespace dv {

class Engine;

// Pictures of the running game without a window.
class Screenshot {
public:
    // Runs FRAMES frames of ENGINE drawn offscreen at WIDTH × HEIGHT pixels (540 × 960 portrait
    // by default) and writes the last one to FILE as a PNG. The engine's RenderSystem (added if
    // missing) gets its own renderer and overlay back afterwards. False, with the reason
    // logged, when no GL context can be made or the file cannot be written.
    static bool Capture(Engine& engine, const std::filesystem::path& file, int frames = 1,
                        int width = 540, int height = 960);
};

}  // namespace dv
