#pragma once

#include <functional>

namespace dv {

// Called by a renderer after the 3D pass of every frame with the target size in pixels, for
// drawing on top (a plain function as Renderer::SetOverlayDrawer takes it; the UI is an Overlay).
using OverlayDrawer = std::function<void(int width, int height)>;

}  // namespace dv
