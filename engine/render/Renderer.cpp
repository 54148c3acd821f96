/*
 * Runs the overlay's part of a frame and counts what is drawn. PrepareOverlay asks the overlay
 * whether it covers the target and keeps the answer; OverlayHidesFrame and DrawOverlay reuse that
 * answer, or prepare the overlay themselves when it is not ready. DrawOverlay then clears the
 * flag, so the following frame prepares again with its own size.
 */
#include "engine/render/Renderer.h"

#include <utility>

namespace dv {

namespace {

// A plain drawing function as an overlay: it draws over the 3D pass and never hides it.
class DrawerOverlay final : public Overlay {
public:
    explicit DrawerOverlay(OverlayDrawer drawer) : draw(std::move(drawer)) {}

    bool Prepare(int targetWidth, int targetHeight) override {
        // Draw takes no arguments, so the size is kept here for it.
        width = targetWidth;
        height = targetHeight;
        return false;
    }
    void Draw() override { draw(width, height); }
    std::unique_ptr<Overlay> Clone() const override {
        return std::make_unique<DrawerOverlay>(*this);
    }

private:
    OverlayDrawer draw;
    int width = 0;
    int height = 0;
};

}  // namespace

void Renderer::SetOverlayDrawer(OverlayDrawer drawer) {
    // An empty drawer removes the current overlay.
    SetOverlay(drawer ? std::make_unique<DrawerOverlay>(std::move(drawer)) : nullptr);
}

std::unique_ptr<Overlay> Renderer::CloneOverlay() const {
    return overlay ? overlay->Clone() : nullptr;
}

bool Renderer::PrepareOverlay(int width, int height) {
    overlayPrepared = overlay != nullptr;
    // Prepare runs only when there is an overlay; without one the frame counts as not covered.
    overlayCovers = overlayPrepared && overlay->Prepare(width, height);
    return overlayCovers;
}

bool Renderer::OverlayHidesFrame(const RenderFrame& frame) {
    if (!overlayPrepared) PrepareOverlay(frame.width, frame.height);
    return overlayCovers;
}

void Renderer::DrawOverlay(const RenderFrame& frame) {
    if (!overlay) return;
    if (!overlayPrepared) PrepareOverlay(frame.width, frame.height);
    overlay->Draw();
    overlayPrepared = false;
}

void Renderer::CountFrame(const RenderFrame& frame) {
    int batches = 0;
    // A batch without instances adds no draw call.
    for (const DrawBatch& batch : frame.batches) batches += batch.instances.empty() ? 0 : 1;
    const auto instances = static_cast<int>(frame.InstanceCount());
    ++stats.frames;
    stats.views = static_cast<int>(frame.views.size());
    stats.drawCalls = 0;
    stats.meshes = 0;
    stats.particles = 0;
    for (const CameraView& view : frame.views) {
        const auto particles = static_cast<int>(view.ParticleCount());
        // Two views over three filled batches, the first with a sky and particles: (1 + 3 + 1) +
        // (0 + 3 + 0) = 8 draw calls.
        stats.drawCalls += (view.clearFlags == CameraClearFlags::Skybox ? 1 : 0) + batches +
                           (particles > 0 ? 1 : 0);
        stats.meshes += instances;
        stats.particles += particles;
    }
}

}  // namespace dv
