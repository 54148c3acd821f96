/*
 * Passes each frame to CountFrame and then DrawOverlay, drawing nothing itself.
 */
#include "engine/render/NullRenderer.h"

namespace dv {

void NullRenderer::Render(const RenderFrame& frame) {
    CountFrame(frame);
    DrawOverlay(frame);
}

}  // namespace dv
