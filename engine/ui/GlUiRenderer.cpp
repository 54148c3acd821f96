/*
 * Draws a UiDrawList with OpenGL as textured quads in premultiplied colour. The first Draw builds
 * the shader, the buffers and one texture that joins the sprite and glyph atlases. Each later step
 * works from the list: picture textures are brought in line with UiPictures, the buffers are
 * refilled, the state is set, and runs of quads are drawn in list order so that later quads blend
 * over earlier ones. The GL objects belong to the context of that first Draw, so drawing needs it
 * current. A failed setup is not tried again.
 */
#include "engine/ui/GlUiRenderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <SDL.h>
#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include "engine/core/Log.h"
#include "engine/ui/UiPictures.h"

namespace dv {

namespace {

// Positions arrive in target pixels with y up and are mapped to clip space: x = 270 on a 1080 wide
// target gives 0.25 * 2 - 1 = -0.5.
constexpr const char* kVertexSource = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uTargetSize;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uTargetSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Sprites and glyphs share one texture, so a run of images and text is one draw call and each
// pixel samples once: a software rasteriser pays for every sample, taken or not.
constexpr const char* kFragmentSource = R"(#version 300 es
precision mediump float;
uniform sampler2D uAtlas;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = texture(uAtlas, vUv) * vColor;
}
)";

// With a buffer bound, GL reads these pointer arguments as byte offsets into it.
const void* ByteOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

// Clamps first, so a colour outside 0..1 cannot wrap around in the byte, then rounds: 0.5 gives
// 127.5 and so 128.
std::uint8_t Byte(float unit) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255.0f));
}

// Leaves the new texture bound; the callers unbind it when they have finished uploading.
unsigned MakeTexture(int width, int height, const void* rgbaPixels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 rgbaPixels);
    // Mipmaps keep small print from shimmering when the atlas is drawn far below its size.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Clamping keeps linear filtering at one edge from blending in texels of the opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

// Quads that can share one draw call: the same clip and the same texture in unit 0.
bool SameRun(const UiQuad& a, const UiQuad& b) {
    // Sprites and glyphs count as the same texture, as both lie in the joined atlas. Picture ids
    // are compared only when both quads are pictures.
    const bool aPicture = a.texture == UiTexture::Picture;
    const bool bPicture = b.texture == UiTexture::Picture;
    if (aPicture != bPicture || (aPicture && a.picture != b.picture)) return false;
    return a.clip == b.clip;
}

// The atlases hold premultiplied colour and the blend expects it; pictures arrive straight.
std::vector<std::uint8_t> Premultiplied(const RgbaImage& image) {
    std::vector<std::uint8_t> pixels = image.Bytes();
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
        const unsigned alpha = pixels[i + 3];
        for (std::size_t c = 0; c < 3; ++c) {
            // Adding 127 rounds to the nearest value: 5 at alpha 150 gives (750 + 127) / 255 = 3,
            // where plain division would give 2.
            pixels[i + c] = static_cast<std::uint8_t>((pixels[i + c] * alpha + 127u) / 255u);
        }
    }
    return pixels;
}

// The sprite atlas with the glyph atlas below it, a glyph's coverage as premultiplied white.
// The sprites' height is a power of two (512), so no mipmap texel spans both.
std::vector<std::uint8_t> JoinedAtlas(const SpriteAtlas& sprites, const FontAtlas* font, int& width,
                                      int& height) {
    const int fontWidth = font != nullptr ? font->Width() : 0;
    const int fontHeight = font != nullptr ? font->Height() : 0;
    width = std::max(sprites.Width(), fontWidth);
    height = sprites.Height() + fontHeight;
    // Starts as transparent black, which fills the strip beside whichever atlas is narrower.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4, 0);
    const std::size_t spriteRow = static_cast<std::size_t>(sprites.Width()) * 4;
    // Copied row by row because the joined rows may be longer than the sprite atlas's own.
    for (int y = 0; y < sprites.Height(); ++y) {
        std::copy_n(sprites.Pixels().begin() + static_cast<std::ptrdiff_t>(y * spriteRow),
                    spriteRow, pixels.begin() + static_cast<std::ptrdiff_t>(y) * width * 4);
    }
    for (int y = 0; y < fontHeight; ++y) {
        const std::uint8_t* coverage =
            font->Coverage().data() + static_cast<std::size_t>(y) * fontWidth;
        std::uint8_t* out =
            pixels.data() + (static_cast<std::size_t>(sprites.Height() + y) * width) * 4;
        // Coverage goes into all four channels: 128 becomes (128, 128, 128, 128), half-covered
        // white already multiplied by its alpha. The vertex colour then tints it.
        for (int x = 0; x < fontWidth; ++x) std::fill_n(out + x * 4, 4, coverage[x]);
    }
    return pixels;
}

}  // namespace

GlUiRenderer::GlUiRenderer(std::shared_ptr<const SpriteAtlas> spriteAtlas,
                           std::shared_ptr<const FontAtlas> fontAtlas)
    : sprites(std::move(spriteAtlas)), font(std::move(fontAtlas)) {}

GlUiRenderer::~GlUiRenderer() {
    // GL names are plain numbers that mean something only in their own context. Deleting them
    // while another is current could destroy that context's objects.
    if (!initialised || CurrentContext() != ownerContext) return;
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
    glDeleteTextures(1, &atlasTexture);
    FreePictures();
}

void GlUiRenderer::FreePictures() {
    for (const auto& [id, texture] : pictureTextures) glDeleteTextures(1, &texture);
    pictureTextures.clear();
}

// The result serves as an identity: Initialise stores it and the destructor compares it with the
// context current then.
void* GlUiRenderer::CurrentContext() {
    if (EGLContext egl = eglGetCurrentContext(); egl != EGL_NO_CONTEXT) return egl;
    // A window's context on X may be GLX, which EGL does not see; SDL knows it either way.
    return SDL_GL_GetCurrentContext();
}

bool GlUiRenderer::Initialise() {
    // Set before anything can fail, so Draw calls this only once; after a failure the failed flag
    // makes Draw return early.
    initialised = true;
    ownerContext = CurrentContext();
    if (sprites == nullptr || !program.Build("ui", kVertexSource, kFragmentSource)) {
        spdlog::error("UI drawing disabled: its shader did not build");
        failed = true;
        return false;
    }
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    // The vertex array must be bound first, because it records the attribute layout and the index
    // buffer binding made below.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    // The offsets follow GpuVertex: position at byte 0, uv at 8, colour at 16.
    constexpr auto stride = static_cast<GLsizei>(sizeof(GpuVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, ByteOffset(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, ByteOffset(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    // GL_TRUE normalises the colour bytes, so the shader sees 0..1 instead of 0..255.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, ByteOffset(4 * sizeof(float)));
    glBindVertexArray(0);
    UploadAtlas();
    // glUniform1i writes to the program in use, so Use has to come first. The value 0 is the
    // texture unit that SetState selects.
    program.Use();
    glUniform1i(program.Uniform("uAtlas"), 0);
    return true;
}

void GlUiRenderer::UploadAtlas() {
    int width = 0;
    int height = 0;
    const std::vector<std::uint8_t> pixels = JoinedAtlas(*sprites, font.get(), width, height);
    atlasTexture = MakeTexture(width, height, pixels.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    // Records which part of the joined texture each atlas occupies, as fractions; FillBuffers maps
    // quad uvs through these. Sprites 512 high over glyphs 1024 high give the glyph region y =
    // 0.333 and height 0.667.
    spriteUv = {0.0f, 0.0f, static_cast<float>(sprites->Width()) / w,
                static_cast<float>(sprites->Height()) / h};
    if (font != nullptr) {
        glyphUv = {0.0f, static_cast<float>(sprites->Height()) / h,
                   static_cast<float>(font->Width()) / w, static_cast<float>(font->Height()) / h};
    }
}

void GlUiRenderer::Draw(const UiDrawList& list) {
    drawCalls = 0;
    if (!initialised) Initialise();
    if (failed) return;
    // Runs before the empty-list return, so textures of removed pictures are freed even when there
    // is nothing to draw.
    SyncPictures(list);
    if (list.Quads().empty() || list.Width() <= 0 || list.Height() <= 0) return;
    FillBuffers(list);
    SetState(list);
    DrawRuns(list);
    RestoreState();
}

void GlUiRenderer::Fill(const Color& color, int width, int height) {
    // The bytes FillBuffers gives the quad's vertices, so both ways write the same pixels.
    const auto unit = [](float value) { return static_cast<float>(Byte(value)) / 255.0f; };
    // glClear obeys the scissor rectangle, so the test must be off for the whole target to be
    // filled.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    glClearColor(unit(color.r * color.a), unit(color.g * color.a), unit(color.b * color.a),
                 unit(color.a));
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlUiRenderer::SyncPictures(const UiDrawList& list) {
    // Drops textures whose picture id UiPictures no longer knows; each is deleted in GL before its
    // entry goes.
    std::erase_if(pictureTextures, [](const auto& entry) {
        if (UiPictures::FindById(entry.first) != nullptr) return false;
        glDeleteTextures(1, &entry.second);
        return true;
    });
    for (const UiQuad& quad : list.Quads()) {
        // A picture is uploaded once per id: while its entry stays, the image is not read again.
        if (quad.texture != UiTexture::Picture || pictureTextures.contains(quad.picture)) continue;
        const RgbaImage* image = UiPictures::FindById(quad.picture);
        // Without an image no entry is made, so TextureFor gives 0 for the quad and a later Draw
        // looks again.
        if (image == nullptr || image->Empty()) continue;
        pictureTextures[quad.picture] =
            MakeTexture(image->Width(), image->Height(), Premultiplied(*image).data());
    }
    glBindTexture(GL_TEXTURE_2D, 0);
}

unsigned GlUiRenderer::TextureFor(const UiQuad& quad) const {
    if (quad.texture != UiTexture::Picture) return atlasTexture;
    const auto found = pictureTextures.find(quad.picture);
    // 0 is no texture name in GL; DrawRuns takes it as the sign to skip the run.
    return found != pictureTextures.end() ? found->second : 0;
}

// Writes four vertices and six indices for each quad in list order, including quads that will be
// skipped. DrawRuns relies on this to find a run's indices from its quad number alone.
void GlUiRenderer::FillBuffers(const UiDrawList& list) {
    vertices.clear();
    indices.clear();
    for (const UiQuad& quad : list.Quads()) {
        const auto base = static_cast<std::uint32_t>(vertices.size());
        // Where the quad's own atlas lies in the joined one; a picture spans its own texture.
        const Rect region = quad.texture == UiTexture::Sprites  ? spriteUv
                            : quad.texture == UiTexture::Glyphs ? glyphUv
                                                                : Rect{0.0f, 0.0f, 1.0f, 1.0f};
        const Color& c = quad.color;
        // Premultiplied, to match the atlases and the blend function.
        const std::uint8_t r = Byte(c.r * c.a);
        const std::uint8_t g = Byte(c.g * c.a);
        const std::uint8_t b = Byte(c.b * c.a);
        const std::uint8_t a = Byte(c.a);
        for (std::size_t i = 0; i < 4; ++i) {
            vertices.push_back({quad.positions[i].x, quad.positions[i].y,
                                region.x + quad.uvs[i].x * region.width,
                                region.y + quad.uvs[i].y * region.height, r, g, b, a});
        }
        // Two triangles share the diagonal from corner 0 to corner 2, so the corners must run
        // around the quad. The second quad has base 4 and gets 4, 5, 6, 4, 6, 7.
        for (std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + corner);
    }
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GpuVertex)),
                 vertices.data(), GL_STREAM_DRAW);
    // The index buffer binding belongs to the vertex array, which therefore is bound first. It
    // stays bound for DrawRuns.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STREAM_DRAW);
}

void GlUiRenderer::SetState(const UiDrawList& list) const {
    glViewport(0, 0, list.Width(), list.Height());
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // The UI is layered by draw order alone, so it neither tests nor writes depth.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // The source factor is GL_ONE because the colours are already multiplied by alpha;
    // GL_SRC_ALPHA would apply it twice and darken soft edges.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    program.Use();
    glUniform2f(program.Uniform("uTargetSize"), static_cast<float>(list.Width()),
                static_cast<float>(list.Height()));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlasTexture);
}

// One draw call per run of quads sharing a clip rectangle and a texture.
void GlUiRenderer::DrawRuns(const UiDrawList& list) {
    const std::vector<UiQuad>& quads = list.Quads();
    std::size_t first = 0;
    // Matches the texture SetState has just bound, so a list without pictures needs no further
    // binds.
    unsigned bound = atlasTexture;
    while (first < quads.size()) {
        std::size_t end = first + 1;
        while (end < quads.size() && SameRun(quads[end], quads[first])) ++end;
        const unsigned texture = TextureFor(quads[first]);
        if (texture == 0) {
            first = end;
            continue;
        }
        if (texture != bound) {
            glBindTexture(GL_TEXTURE_2D, texture);
            bound = texture;
        }
        const Rect& clip = quads[first].clip;
        // Rounds outwards so that partly covered pixels stay visible: x = 10.4 with width 20.2
        // ends at 30.6, giving a scissor from 10 to 31.
        const auto x0 = static_cast<GLint>(std::floor(clip.x));
        const auto y0 = static_cast<GLint>(std::floor(clip.y));
        const auto x1 = static_cast<GLint>(std::ceil(clip.x + clip.width));
        const auto y1 = static_cast<GLint>(std::ceil(clip.y + clip.height));
        // A negative size is a GL error that would leave the previous run's scissor in force; zero
        // clips everything instead.
        glScissor(x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0));
        // Six indices of four bytes per quad: quads 2 to 4 are 18 indices starting at byte 48.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((end - first) * 6), GL_UNSIGNED_INT,
                       ByteOffset(first * 6 * sizeof(std::uint32_t)));
        ++drawCalls;
        first = end;
    }
}

void GlUiRenderer::RestoreState() {
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    // glClear leaves the depth buffer untouched while the mask is off, so it must be on again
    // before the next depth clear.
    glDepthMask(GL_TRUE);
    // Unbinding keeps later index buffer binds from altering this renderer's vertex array.
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace dv
