#pragma once

#include <vector>

#include "engine/render/CameraView.h"
#include "engine/render/DrawBatch.h"
#include "engine/render/FrameLighting.h"

namespace dv {

// Everything a renderer draws in one frame, built from the scene without touching GL: the
// meshes (shared by every camera), the light and the views in drawing order.
struct RenderFrame {
    int width = 540;
    int height = 960;
    FrameLighting lighting;
    std::vector<DrawBatch> batches;
    std::vector<CameraView> views;

    std::size_t InstanceCount() const {
        std::size_t count = 0;
        for (const DrawBatch& batch : batches) count += batch.instances.size();
        return count;
    }
};

}  // namespace dv
