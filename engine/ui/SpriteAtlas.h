#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/MathTypes.h"
#include "engine/ui/SpriteFrame.h"

namespace dv {

// The UI's sprites in one RGBA texture (premultiplied alpha, top row first), drawn in code at
// start-up so the game ships no image files: "circle", "rounded" (a box with rounded corners,
// nine-sliced), "star", "star_outline", "lock", "coin", "gold", "heart", "check", "cross", "play",
// "pause", and two gun side views for boxes twice as wide as high, "rifle" and "launcher".
class SpriteAtlas {
public:
    // Colour of a shape at a point of its cell, -1..1 on both axes, y up; alpha 0 outside.
    using Shape = std::function<Color(Vector2 point)>;

    // The atlas of the built-in shapes (a few milliseconds of rasterising).
    static SpriteAtlas CreateBuiltIn();

    // The sprite named NAME, or its last path part ("ui/star" finds "star"); nullptr if none.
    const SpriteFrame* Find(std::string_view name) const;
    // Texture coordinates inside a block of opaque white, for plain coloured quads.
    const Rect& WhiteUv() const { return whiteUv; }
    int Width() const { return width; }
    int Height() const { return height; }
    // Premultiplied RGBA, Width() × Height(), top row first.
    const std::vector<std::uint8_t>& Pixels() const { return pixels; }

    // Sprites are drawn in square cells of this many pixels.
    static constexpr int kCellSize = 64;

private:
    SpriteAtlas(int atlasWidth, int atlasHeight);
    // Rasterises SHAPE into the next free cell under NAME; BORDER as in SpriteFrame.
    void AddShape(const std::string& name, const Shape& shape, float border = 0.0f);
    // Rasterises SHAPE, a picture for boxes twice as wide as high, under NAME at 240 × 120.
    void AddWideShape(const std::string& name, const Shape& shape);
    void AddWhite();
    Rect CellUv(int column, int row) const;
    // Fills the REGIONWIDTH × REGIONHEIGHT pixels from (LEFT, TOP) with SHAPE stretched over it.
    void PaintRegion(int left, int top, int regionWidth, int regionHeight, const Shape& shape);

    int width;
    int height;
    int nextCell = 0;
    int nextWide = 0;
    std::vector<std::uint8_t> pixels;
    std::unordered_map<std::string, SpriteFrame> frames;
    Rect whiteUv;
};

}  // namespace dv
