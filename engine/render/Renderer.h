#pragma once

#include <utility>

#include "engine/render/OverlayDrawer.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderStats.h"

namespace dv {

// Draws what FrameBuilder produced. Backends: NullRenderer (headless: idle, or counting) and
// GlRenderer.
class Renderer {
public:
    virtual ~Renderer() = default;
    // Draws FRAME, then calls the overlay drawer.
    virtual void Render(const RenderFrame& frame) = 0;
    // False for a renderer with no use for frames: none is built or handed to Render then.
    virtual bool WantsFrames() const { return true; }

    const RenderStats& Stats() const { return stats; }
    void SetOverlayDrawer(OverlayDrawer drawer) { overlay = std::move(drawer); }
    const OverlayDrawer& GetOverlayDrawer() const { return overlay; }

protected:
    // Counts FRAME into the stats (the draw calls a GL backend makes for it).
    void CountFrame(const RenderFrame& frame);
    void DrawOverlay(const RenderFrame& frame) const {
        if (overlay) overlay(frame.width, frame.height);
    }

    RenderStats stats;

private:
    OverlayDrawer overlay;
};

}  // namespace dv
