#pragma once

#include "engine/render/Renderer.h"

namespace dv {

// The headless renderer: draws nothing, counts what a GL backend would draw.
class NullRenderer : public Renderer {
public:
    void Render(const RenderFrame& frame) override;
};

}  // namespace dv
