#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"

namespace dv {

RenderSystem::RenderSystem(std::unique_ptr<Renderer> initialRenderer, int width, int height)
    : targetWidth(std::max(width, 1)), targetHeight(std::max(height, 1)) {
    SetRenderer(std::move(initialRenderer));
}

void RenderSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Render) return;
    if (renderer->WantsFrames()) {
        // An overlay that paints over the whole target (a loading screen) leaves nothing of the
        // 3D pass to see: that pass is neither gathered nor drawn.
        const bool hidden = renderer->PrepareOverlay(targetWidth, targetHeight);
        renderer->Render(hidden ? builder.BuildHidden(targetWidth, targetHeight)
                                : builder.Build(targetWidth, targetHeight));
        return;
    }
    // No frame, but screen points still map through the cameras at the target's size.
    for (Camera* camera : Camera::AllActive()) camera->SetTargetSize(targetWidth, targetHeight);
}

std::unique_ptr<Renderer> RenderSystem::SetRenderer(std::unique_ptr<Renderer> value) {
    if (!value) value = std::make_unique<NullRenderer>();
    std::swap(renderer, value);
    return value;
}

void RenderSystem::SetTargetSize(int width, int height) {
    targetWidth = std::max(width, 1);
    targetHeight = std::max(height, 1);
}

}  // namespace dv
