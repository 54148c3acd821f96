#pragma once

#include <cstdint>

namespace dv {

// What a renderer drew: frames in total, the rest for the last frame.
struct RenderStats {
    std::int64_t frames = 0;
    int views = 0;
    int drawCalls = 0;  // sky passes, instanced mesh draws and particle draws
    int meshes = 0;     // mesh instances over every view
    int particles = 0;  // particles over every view
};

}  // namespace dv
