#pragma once

#include <memory>

#include "engine/core/EngineSystem.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/Renderer.h"

namespace dv {

// Draws the loaded scenes with its renderer in the Render phase of every frame (builds no frame
// for a renderer that wants none, such as the idle NullRenderer of headless runs).
class RenderSystem : public EngineSystem {
public:
    // INITIALRENDERER draws (an idle NullRenderer when none); the target is WIDTH × HEIGHT pixels.
    explicit RenderSystem(std::unique_ptr<Renderer> initialRenderer = nullptr, int width = 540,
                          int height = 960);

    void OnPhase(FramePhase phase) override;

    Renderer& GetRenderer() { return *renderer; }
    // Swaps in RENDERER (a NullRenderer for nullptr) and hands back the one it replaces.
    std::unique_ptr<Renderer> SetRenderer(std::unique_ptr<Renderer> value);
    void SetTargetSize(int width, int height);
    int TargetWidth() const { return targetWidth; }
    int TargetHeight() const { return targetHeight; }

private:
    std::unique_ptr<Renderer> renderer;
    FrameBuilder builder;
    int targetWidth;
    int targetHeight;
};

}  // namespace dv
