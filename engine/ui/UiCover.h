#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiDrawList.h"

namespace dv {

struct UiQuad;

// Finds where a UI draw list hides everything under it: a quad that paints every pixel of the
// target opaquely. That is an upright quad over the whole target, clipped by nothing smaller, in
// full alpha, sampling only opaque texels (the atlas's white block of a plain colour, an opaque
// part of a sprite drawn at or above its size, or a picture without a see-through texel).
class UiCover {
public:
    explicit UiCover(std::shared_ptr<const SpriteAtlas> spriteAtlas);

    // The index in LIST of the last quad that hides the whole target, or none.
    std::optional<std::size_t> LastCover(const UiDrawList& list);
    // Whether QUAD paints nothing but its colour: it samples only opaque white atlas texels, so
    // clearing the target to that colour paints the same pixels.
    bool IsPlainColor(const UiQuad& quad) const;

private:
    bool Covers(const UiQuad& quad, const Rect& target);
    bool SamplesOnlyOpaque(const UiQuad& quad);
    // Whether every atlas texel bilinear filtering may read for the texture rectangle UV, drawn
    // over PIXELS target pixels, passes TEXEL (given its RGBA bytes).
    template <typename Test>
    bool AtlasTexelsPass(const Rect& uv, Vector2 pixels, Test texel) const;
    // Whether the picture ID has no texel short of full alpha (worked out once per picture).
    bool PictureOpaque(std::uint64_t id);

    std::shared_ptr<const SpriteAtlas> sprites;
    std::unordered_map<std::uint64_t, bool> opaquePictures;
};

}  // namespace dv
