#pragma once

#include <memory>

#include "engine/ui/FontAtlas.h"
#include "engine/ui/GlUiRenderer.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiDrawListBuilder.h"

namespace dv {

class RenderSystem;

// The UI as a renderer's overlay drawer: after each frame's 3D pass it builds the draw list and
// draws it with GL. Every copy of it (Screenshot::Capture copies the drawer into the renderer it
// swaps in) shares the atlases and the builder but makes its own GL objects, in the context it
// first draws in; with no GL context current (headless runs) it does nothing at all.
class UiOverlay {
public:
    // Makes SYSTEM's renderer, and those Screenshot::Capture puts in its place, draw the UI;
    // the built-in sprites and the default font. False, logged, when the font cannot be loaded
    // (the UI is still drawn, without text).
    static bool Attach(RenderSystem& system);
    // The same with the atlases given (FONT may be null: no text).
    static void Attach(RenderSystem& system, std::shared_ptr<const SpriteAtlas> sprites,
                       std::shared_ptr<const FontAtlas> font);

    // A drawer over these atlases (FONT may be null); Attach makes and installs one.
    UiOverlay(std::shared_ptr<const SpriteAtlas> sprites, std::shared_ptr<const FontAtlas> font);
    // Shares OTHER's builder; GL objects are made afresh.
    UiOverlay(const UiOverlay& other);
    UiOverlay(UiOverlay&& other) noexcept = default;
    UiOverlay& operator=(const UiOverlay&) = delete;
    UiOverlay& operator=(UiOverlay&&) = delete;
    ~UiOverlay() = default;

    // Draws the UI over the bound WIDTH × HEIGHT target.
    void operator()(int width, int height);

private:
    struct Shared {
        UiDrawListBuilder builder;
        UiDrawList list;
    };

    std::shared_ptr<Shared> shared;
    std::unique_ptr<GlUiRenderer> gl;
};

}  // namespace dv
