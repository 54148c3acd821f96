/*
 * Searches a finished draw list from the top down for a quad that hides the whole target.
 * LastCover asks Covers about one quad after another, and Covers puts the cheap colour and
 * rectangle tests before the walk over texels. Atlas texels are read anew on each call, while a
 * picture's verdict is remembered by its id in opaquePictures. IsPlainColor uses the same atlas
 * walk with a stricter test.
 */
#include "engine/ui/UiCover.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/ui/UiPictures.h"
#include "engine/ui/UiQuad.h"

namespace dv {

namespace {

// Below this the colour's alpha byte is short of 255, and the world would show through.
constexpr float kOpaqueAlpha = 254.5f / 255.0f;

// Edges may coincide, so a quad of exactly the target's size holds it.
bool Holds(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.Max().x >= inner.Max().x &&
           outer.Max().y >= inner.Max().y;
}

// Corners exactly as UiQuad::Upright lays them: an axis-aligned rectangle, not a turned quad
// whose bounds happen to cover the target.
bool IsUprightRectangle(const UiQuad& quad) {
    const Rect bounds = quad.Bounds();
    const Vector2 low = bounds.Min();
    const Vector2 high = bounds.Max();
    return quad.positions[0] == low && quad.positions[1] == Vector2(high.x, low.y) &&
           quad.positions[2] == high && quad.positions[3] == Vector2(low.x, high.y);
}

// Takes the extremes over all four corners: v grows downwards while y grows upwards, so the lowest
// corner on screen does not have the lowest v.
Rect UvBounds(const UiQuad& quad) {
    Vector2 low = quad.uvs[0];
    Vector2 high = quad.uvs[0];
    for (const Vector2& uv : quad.uvs) {
        low = glm::min(low, uv);
        high = glm::max(high, uv);
    }
    return Rect::FromMinMax(low, high);
}

}  // namespace

UiCover::UiCover(std::shared_ptr<const SpriteAtlas> spriteAtlas)
    : sprites(std::move(spriteAtlas)) {}

std::optional<std::size_t> UiCover::LastCover(const UiDrawList& list) {
    const Rect target = list.TargetRect();
    const std::vector<UiQuad>& quads = list.Quads();
    // With three quads the body sees 2, 1, 0; an empty list skips it. The topmost cover is wanted,
    // as it lets the most quads be dropped.
    for (std::size_t i = quads.size(); i-- > 0;) {
        if (Covers(quads[i], target)) return i;
    }
    return std::nullopt;
}

bool UiCover::Covers(const UiQuad& quad, const Rect& target) {
    return quad.color.a >= kOpaqueAlpha && Holds(quad.clip, target) &&
           Holds(quad.Bounds(), target) && IsUprightRectangle(quad) && SamplesOnlyOpaque(quad);
}

bool UiCover::SamplesOnlyOpaque(const UiQuad& quad) {
    switch (quad.texture) {
        case UiTexture::Sprites:
            return sprites != nullptr &&
                   AtlasTexelsPass(UvBounds(quad), quad.Bounds().Size(),
                                   [](const std::uint8_t* rgba) { return rgba[3] == 255; });
        case UiTexture::Picture:
            return PictureOpaque(quad.picture);
        case UiTexture::Glyphs:
            break;
    }
    return false;
}

// Tests neither the quad's extent nor its alpha: a clear may stand in for it only when LastCover
// has returned that quad.
bool UiCover::IsPlainColor(const UiQuad& quad) const {
    if (quad.texture != UiTexture::Sprites || sprites == nullptr) return false;
    return AtlasTexelsPass(UvBounds(quad), quad.Bounds().Size(), [](const std::uint8_t* rgba) {
        return rgba[0] == 255 && rgba[1] == 255 && rgba[2] == 255 && rgba[3] == 255;
    });
}

template <typename Test>
bool UiCover::AtlasTexelsPass(const Rect& uv, Vector2 pixels, Test texel) const {
    const auto width = static_cast<float>(sprites->Width());
    const auto height = static_cast<float>(sprites->Height());
    // Drawn smaller than its texels, the sprite is read from mipmaps that blend in its
    // surroundings: no promise then.
    if (uv.width * width > pixels.x || uv.height * height > pixels.y) return false;
    // Bilinear filtering reads the texel pair around each sample point, half a texel in.
    const int left = static_cast<int>(std::floor(uv.x * width - 0.5f));
    // In an atlas 64 wide, u from 0.25 to 0.5 gives left = floor(15.5) = 15 and right =
    // floor(31.5) + 1 = 32: one texel more on each side than the sprite's own 16 to 31.
    const int right = static_cast<int>(std::floor(uv.Max().x * width - 0.5f)) + 1;
    const int top = static_cast<int>(std::floor(uv.y * height - 0.5f));
    const int bottom = static_cast<int>(std::floor(uv.Max().y * height - 0.5f)) + 1;
    // A range reaching past the atlas is refused, which also keeps the reads below inside the
    // pixel array.
    if (left < 0 || top < 0 || right >= sprites->Width() || bottom >= sprites->Height())
        return false;
    const std::vector<std::uint8_t>& pixelsRgba = sprites->Pixels();
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            // Four bytes a texel, row after row: at width 64, texel (3, 2) starts at byte (2 * 64
            // + 3) * 4 = 524.
            const auto at = (static_cast<std::size_t>(y) * sprites->Width() + x) * 4;
            if (!texel(pixelsRgba.data() + at)) return false;
        }
    }
    return true;
}

bool UiCover::PictureOpaque(std::uint64_t id) {
    if (const auto found = opaquePictures.find(id); found != opaquePictures.end())
        return found->second;
    // A missing or empty picture counts as see-through, but that answer is not remembered, so the
    // id is looked up again next time.
    const RgbaImage* image = UiPictures::FindById(id);
    if (image == nullptr || image->Empty()) return false;
    // Pictures replaced or removed since never come back under their old id.
    std::erase_if(opaquePictures,
                  [](const auto& entry) { return UiPictures::FindById(entry.first) == nullptr; });
    const std::vector<std::uint8_t>& bytes = image->Bytes();
    bool opaque = true;
    // Byte 3 is the first texel's alpha; the walk ends at the first one short of 255.
    for (std::size_t at = 3; at < bytes.size() && opaque; at += 4) opaque = bytes[at] == 255;
    opaquePictures.emplace(id, opaque);
    return opaque;
}

}  // namespace dv
