#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/MathTypes.h"
#include "engine/render/CameraClearFlags.h"
#include "engine/render/ParticleVertex.h"

namespace dv {

// What one camera sees this frame, in the order cameras draw.
struct CameraView {
    Matrix4 view{1.0f};
    Matrix4 projection{1.0f};
    Vector3 position{0.0f};
    // Viewport in target pixels from the bottom-left.
    int x = 0;
    int y = 0;
    int width = 1;
    int height = 1;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color background = Color::Black();
    // Six vertices (two triangles) per particle, farthest particle first.
    std::vector<ParticleVertex> particles;

    std::size_t ParticleCount() const { return particles.size() / 6; }
};

}  // namespace dv
