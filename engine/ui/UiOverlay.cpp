/*
 * Draws the UI in two steps: Prepare builds the frame's list and drops what a full cover hides,
 * then Draw paints the rest and uses up that preparation. Copies share the builder, list and cover
 * finder through one Shared, so a copy has to draw before another is prepared; the GL renderer is
 * each copy's own.
 */
#include "engine/ui/UiOverlay.h"

#include <optional>
#include <utility>

#include "engine/render/RenderSystem.h"

namespace dv {

bool UiOverlay::Attach(RenderSystem& system) {
    std::shared_ptr<const FontAtlas> font = FontAtlas::Load(FontAtlas::kDefaultFontFile);
    // Noted before the move below, which leaves font null. Without a font the overlay is attached
    // all the same.
    const bool hasFont = font != nullptr;
    Attach(system, std::make_shared<const SpriteAtlas>(SpriteAtlas::CreateBuiltIn()),
           std::move(font));
    return hasFont;
}

void UiOverlay::Attach(RenderSystem& system, std::shared_ptr<const SpriteAtlas> sprites,
                       std::shared_ptr<const FontAtlas> font) {
    system.GetRenderer().SetOverlay(
        std::make_unique<UiOverlay>(std::move(sprites), std::move(font)));
}

UiOverlay::UiOverlay(std::shared_ptr<const SpriteAtlas> sprites,
                     std::shared_ptr<const FontAtlas> font)
    : shared(std::make_shared<Shared>(
          Shared{UiDrawListBuilder(sprites, std::move(font)), UiDrawList(), UiCover(sprites)})) {}

// GL objects belong to one context: a copy starts without any and makes its own.
UiOverlay::UiOverlay(const UiOverlay& other) : Overlay(other), shared(other.shared) {}

std::unique_ptr<Overlay> UiOverlay::Clone() const {
    return std::make_unique<UiOverlay>(*this);
}

// Returns true only when the UI hides the whole target; false also covers having no GL context, in
// which case Draw does nothing.
bool UiOverlay::Prepare(int width, int height) {
    void* context = GlUiRenderer::CurrentContext();
    prepared = context != nullptr;
    if (!prepared) return false;
    // A renderer owned by another context is dropped and made anew, since its GL objects cannot be
    // relied on in this one.
    if (gl != nullptr && gl->OwnerContext() != nullptr && gl->OwnerContext() != context) gl.reset();
    if (gl == nullptr) {
        gl = std::make_unique<GlUiRenderer>(shared->builder.Sprites(), shared->builder.Font());
    }
    shared->builder.Build(width, height, shared->list);
    fill.reset();
    const std::optional<std::size_t> cover = shared->cover.LastCover(shared->list);
    if (!cover) return false;
    const UiQuad& quad = shared->list.Quads()[*cover];
    // The colour is read before KeepFrom erases quads, as the reference points into the list. With
    // the cover at index 4, a plain one becomes the fill and the list starts at 5; otherwise it
    // starts at 4.
    if (shared->cover.IsPlainColor(quad)) fill = quad.color;
    // What lies under the cover would be painted over at once.
    shared->list.KeepFrom(fill ? *cover + 1 : *cover);
    return true;
}

void UiOverlay::Draw() {
    if (!prepared) return;
    prepared = false;
    // The fill stands for the lowest quad, so it goes first.
    if (fill) GlUiRenderer::Fill(*fill, shared->list.Width(), shared->list.Height());
    gl->Draw(shared->list);
}

}  // namespace dv
