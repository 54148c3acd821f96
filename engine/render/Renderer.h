#pragma once

#include <memory>

#include "engine/render/Overlay.h"
#include "engine/render/OverlayDrawer.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderStats.h"

namespace dv {

// Draws what FrameBuilder produced. Backends: NullRenderer (headless: idle, or counting) and
// GlRenderer.
class Renderer {
public:
    virtual ~Renderer() = default;
    // Draws FRAME, then the overlay.
    virtual void Render(const RenderFrame& frame) = 0;
    // False for a renderer with no use for frames: none is built or handed to Render then.
    virtual bool WantsFrames() const { return true; }

    const RenderStats& Stats() const { return stats; }
    // VALUE (null for none) draws over every frame from now on.
    void SetOverlay(std::unique_ptr<Overlay> value) { overlay = std::move(value); }
    // DRAWER is called with the target size after each 3D pass; it never hides that pass.
    void SetOverlayDrawer(OverlayDrawer drawer);
    // A copy of the overlay for another renderer; null when there is none.
    std::unique_ptr<Overlay> CloneOverlay() const;
    // Readies the next frame's overlay for a WIDTH × HEIGHT target before the frame is built.
    // True when it will paint every pixel opaquely: that frame's 3D pass would not show.
    bool PrepareOverlay(int width, int height);

protected:
    // Counts FRAME into the stats (the draw calls a GL backend makes for it).
    void CountFrame(const RenderFrame& frame);
    // Whether FRAME's overlay paints over all of it, readying the overlay if nobody did.
    bool OverlayHidesFrame(const RenderFrame& frame);
    void DrawOverlay(const RenderFrame& frame);

    RenderStats stats;

private:
    std::unique_ptr<Overlay> overlay;
    // Set by a Prepare for the frame on its way, cleared once its overlay is drawn.
    bool overlayPrepared = false;
    bool overlayCovers = false;
};

}  // namespace dv
