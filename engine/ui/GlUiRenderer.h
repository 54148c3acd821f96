#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/GlProgram.h"
#include "engine/ui/FontAtlas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiDrawList.h"

namespace dv {

// Draws UiDrawLists with OpenGL ES 3.0 over whatever framebuffer is bound: one program sampling
// one texture that holds the sprite and glyph atlases, premultiplied alpha blending, the scissor
// for clips. Quads go
// up in one buffer per frame and are drawn in runs of equal clip, so a whole HUD outside scroll
// views is one draw call. A run-time picture (UiPictures) has a texture of its own, uploaded on
// the first Draw that shows it and again once it is replaced; a run breaks where the texture
// changes, so draw order holds. GL objects are made on the first Draw, in the context current
// then, and freed only while that context is current (else they went with it); a removed
// picture's texture is freed on the next Draw.
class GlUiRenderer {
public:
    // Uploads the atlases on the first Draw; FONTATLAS may be null (no text).
    GlUiRenderer(std::shared_ptr<const SpriteAtlas> spriteAtlas,
                 std::shared_ptr<const FontAtlas> fontAtlas);
    ~GlUiRenderer();
    GlUiRenderer(const GlUiRenderer&) = delete;
    GlUiRenderer& operator=(const GlUiRenderer&) = delete;

    // Draws LIST on top of the bound target; needs a current context.
    void Draw(const UiDrawList& list);
    // Clears the bound WIDTH × HEIGHT target to the pixels an opaque quad of COLOR over the
    // atlas's white would paint there: one clear costs a software rasteriser far less than a
    // full-screen fill.
    static void Fill(const Color& color, int width, int height);
    // False once the shader failed to build; Draw then does nothing.
    bool IsUsable() const { return !failed; }
    // Draw calls the last Draw made (1 for a HUD without scroll views).
    int DrawCalls() const { return drawCalls; }
    // Textures held for run-time pictures (one per picture shown and not yet removed).
    int PictureTextures() const { return static_cast<int>(pictureTextures.size()); }
    // The context the GL objects live in (null before the first Draw).
    void* OwnerContext() const { return ownerContext; }
    // The calling thread's current GL context: an EGL one (offscreen) or the window's that SDL
    // made; null when none is current (headless runs).
    static void* CurrentContext();

private:
    struct GpuVertex {
        float x, y, u, v;
        std::uint8_t r, g, b, a;
    };

    bool Initialise();
    // Joins the atlases into one texture and notes where each lies in it.
    void UploadAtlas();
    // Frees textures of pictures gone from UiPictures; uploads those LIST shows for the first time.
    void SyncPictures(const UiDrawList& list);
    void FreePictures();
    // The texture a run of QUAD's kind samples in unit 0; 0 for a picture that is gone.
    unsigned TextureFor(const UiQuad& quad) const;
    void FillBuffers(const UiDrawList& list);
    void SetState(const UiDrawList& list) const;
    void DrawRuns(const UiDrawList& list);
    static void RestoreState();

    std::shared_ptr<const SpriteAtlas> sprites;
    std::shared_ptr<const FontAtlas> font;
    GlProgram program;
    bool initialised = false;
    bool failed = false;
    void* ownerContext = nullptr;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    unsigned atlasTexture = 0;
    // The sprite and glyph atlases' places in the joined texture, in its texture coordinates.
    Rect spriteUv;
    Rect glyphUv;
    // UiPictures id → its texture.
    std::unordered_map<std::uint64_t, unsigned> pictureTextures;
    int drawCalls = 0;
    std::vector<GpuVertex> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace dv
