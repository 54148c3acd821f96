#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include "engine/render/Overlay.h"
#include "engine/ui/FontAtlas.h"
#include "engine/ui/GlUiRenderer.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiCover.h"
#include "engine/ui/UiDrawListBuilder.h"

namespace dv {

class RenderSystem;

// The UI as a renderer's overlay: before each frame's 3D pass it builds the draw list (and says
// whether an opaque quad hides the whole target, which spares the 3D pass and every quad under
// that one); after it, it draws the list with GL. Every copy of it (Screenshot::Capture copies
// the overlay into the renderer it swaps in) shares the atlases and the builder but makes its
// own GL objects, in the context it first draws in; with no GL context current (headless runs)
// it does nothing at all.
class UiOverlay final : public Overlay {
public:
    // Makes SYSTEM's renderer, and those Screenshot::Capture puts in its place, draw the UI;
    // the built-in sprites and the default font. False, logged, when the font cannot be loaded
    // (the UI is still drawn, without text).
    static bool Attach(RenderSystem& system);
    // The same with the atlases given (FONT may be null: no text).
    static void Attach(RenderSystem& system, std::shared_ptr<const SpriteAtlas> sprites,
                       std::shared_ptr<const FontAtlas> font);

    // An overlay over these atlases (FONT may be null); Attach makes and installs one.
    UiOverlay(std::shared_ptr<const SpriteAtlas> sprites, std::shared_ptr<const FontAtlas> font);
    // Shares OTHER's builder; GL objects are made afresh.
    UiOverlay(const UiOverlay& other);
    UiOverlay& operator=(const UiOverlay&) = delete;
    ~UiOverlay() override = default;

    // Builds the UI for the bound WIDTH × HEIGHT target; true when it hides every pixel.
    bool Prepare(int width, int height) override;
    // Draws what Prepare built, from the last quad that hides the target on (a clear when that
    // one is a plain colour).
    void Draw() override;
    std::unique_ptr<Overlay> Clone() const override;

private:
    struct Shared {
        UiDrawListBuilder builder;
        UiDrawList list;
        UiCover cover;
    };

    std::shared_ptr<Shared> shared;
    std::unique_ptr<GlUiRenderer> gl;
    bool prepared = false;
    // The colour of a plain cover, drawn as a clear instead of a quad.
    std::optional<Color> fill;
};

}  // namespace dv
