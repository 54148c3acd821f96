#include "engine/ui/UiOverlay.h"

#include <utility>

#include "engine/render/RenderSystem.h"

namespace dv {

bool UiOverlay::Attach(RenderSystem& system) {
    std::shared_ptr<const FontAtlas> font = FontAtlas::Load(FontAtlas::kDefaultFontFile);
    const bool hasFont = font != nullptr;
    Attach(system, std::make_shared<const SpriteAtlas>(SpriteAtlas::CreateBuiltIn()),
           std::move(font));
    return hasFont;
}

void UiOverlay::Attach(RenderSystem& system, std::shared_ptr<const SpriteAtlas> sprites,
                       std::shared_ptr<const FontAtlas> font) {
    system.GetRenderer().SetOverlayDrawer(UiOverlay(std::move(sprites), std::move(font)));
}

UiOverlay::UiOverlay(std::shared_ptr<const SpriteAtlas> sprites,
                     std::shared_ptr<const FontAtlas> font)
    : shared(std::make_shared<Shared>(
          Shared{UiDrawListBuilder(std::move(sprites), std::move(font)), UiDrawList()})) {}

// GL objects belong to one context: a copy starts without any and makes its own.
UiOverlay::UiOverlay(const UiOverlay& other) : shared(other.shared) {}

void UiOverlay::operator()(int width, int height) {
    void* context = GlUiRenderer::CurrentContext();
    if (context == nullptr) return;
    if (gl != nullptr && gl->OwnerContext() != nullptr && gl->OwnerContext() != context) gl.reset();
    if (gl == nullptr) {
        gl = std::make_unique<GlUiRenderer>(shared->builder.Sprites(), shared->builder.Font());
    }
    shared->builder.Build(width, height, shared->list);
    gl->Draw(shared->list);
}

}  // namespace dv
