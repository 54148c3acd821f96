/*
 * Borrows the engine's RenderSystem for some offscreen frames: it swaps in a GL renderer with a
 * copy of the current overlay, runs the engine, writes the picture, then puts the old renderer and
 * target size back.
 */
#include "engine/render/Screenshot.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/render/GlContext.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/RenderSystem.h"

namespace dv {

bool Screenshot::Capture(Engine& engine, const std::filesystem::path& file, int frames, int width,
                         int height) {
    const std::unique_ptr<GlContext> context = GlContext::CreateOffscreen(width, height);
    // No renderer or size has been changed yet, so there is nothing to restore.
    if (!context) return false;
    auto* system = engine.GetSystem<RenderSystem>();
    if (system == nullptr) system = &engine.AddSystem<RenderSystem>();
    const int previousWidth = system->TargetWidth();
    const int previousHeight = system->TargetHeight();
    auto renderer = std::make_unique<GlRenderer>();
    renderer->SetOverlay(system->GetRenderer().CloneOverlay());
    std::unique_ptr<Renderer> previous = system->SetRenderer(std::move(renderer));
    system->SetTargetSize(context->Width(), context->Height());
    // A count of zero or less still runs one frame.
    engine.RunFrames(std::max(frames, 1));
    // Kept instead of returned at once, so a failed write still restores the renderer and size.
    const bool written = context->WritePng(file);
    // The GL renderer goes while its context is still alive and current.
    system->SetRenderer(std::move(previous)).reset();
    system->SetTargetSize(previousWidth, previousHeight);
    return written;
}

}  // namespace dv
