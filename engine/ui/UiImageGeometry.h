#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/UiDrawList.h"

namespace dv {

// The quads of one Image: its sprite (nine-sliced when the sprite keeps a border, so rounded
// corners stay round however the box is stretched), cut down by a Filled image's fill.
class UiImageGeometry {
public:
    // FRAME the sprite (the atlas's white block for a plain colour); BORDERPIXELS how many target
    // pixels its border covers (its atlas border × the canvas scale). PICTURE, when not 0, is the
    // UiPictures id whose own texture the quads sample instead of the atlas.
    UiImageGeometry(const SpriteFrame& frame, float borderPixels, std::uint64_t picture = 0);

    // Appends IMAGE over RECT (target pixels) in COLOR.
    void Append(const Image& image, const Rect& rect, const Color& color, const Rect& clip,
                UiDrawList& out) const;

private:
    void AppendSliced(const Rect& rect, const Rect& keep, const Color& color, const Rect& clip,
                      UiDrawList& out) const;
    void AppendRadial(const Rect& rect, float fill, const Color& color, const Rect& clip,
                      UiDrawList& out) const;
    // Where POINT of RECT falls in the sprite's texture coordinates.
    Vector2 UvAt(const Rect& rect, Vector2 point) const;
    // Appends QUAD sampling this geometry's texture.
    void Emit(UiQuad quad, UiDrawList& out) const;

    SpriteFrame frame;
    float borderPixels;
    std::uint64_t picture;
};

}  // namespace dv
