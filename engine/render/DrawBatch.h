#pragma once

#include <memory>
#include <vector>

#include "engine/render/InstanceData.h"
#include "engine/render/Mesh.h"

namespace dv {

// Every visible copy of one mesh this frame: a renderer draws them with one instanced call.
struct DrawBatch {
    std::shared_ptr<const Mesh> mesh;
    std::vector<InstanceData> instances;
};

}  // namespace dv
