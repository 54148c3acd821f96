/*
 * Rasterises the built-in shapes into one 512 x 512 texture and records where each landed.
 * CreateBuiltIn drives it: each Add method takes the next free slot from a counter, has
 * PaintRegion sample the shape function there, and stores a SpriteFrame under the sprite's name
 * for Find. Square cells fill a grid at the top and wide pictures a second grid below it, each
 * with its own counter, so the order of the calls alone decides the layout.
 */
#include "engine/ui/SpriteAtlas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Assert.h"
#include "engine/ui/SpriteShapes.h"

namespace dv {

namespace {

// Transparent pixels around each cell, so filtering never picks up a neighbour.
constexpr int kPadding = 2;
// 64 + 2 * 2 = 68 pixels from one cell to the next: seven columns take 476 of the 512 pixels, and
// three rows end at 204, where the wide pictures begin.
constexpr int kPitch = SpriteAtlas::kCellSize + 2 * kPadding;
constexpr int kColumns = 7;
constexpr int kRows = 3;
// Pictures twice as wide as high sit below the cells, two to a row.
constexpr int kWideWidth = 240;
constexpr int kWideHeight = 120;
constexpr int kWidePerRow = 2;
// Two rows of 124 pixels below the cells end at 204 + 248 = 452, inside the 512 high texture.
constexpr int kWideRows = 2;
// Samples per pixel side: smooth edges without a distance field.
constexpr int kSamples = 4;
// Corner radius of "rounded", in cell pixels: also its nine-slice border.
constexpr float kRoundedRadius = 24.0f;

// Clamping comes first so that the cast cannot wrap round; 0.5 becomes 127.5 and rounds to 128.
std::uint8_t UnitToByte(float unit) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

// Zero bytes are transparent black in premultiplied form. The padding relies on this, because
// PaintRegion writes only inside its region.
SpriteAtlas::SpriteAtlas(int atlasWidth, int atlasHeight)
    : width(atlasWidth),
      height(atlasHeight),
      pixels(static_cast<std::size_t>(atlasWidth) * static_cast<std::size_t>(atlasHeight) * 4, 0) {}

SpriteAtlas SpriteAtlas::CreateBuiltIn() {
    SpriteAtlas atlas(512, 512);
    atlas.AddWhite();
    const float half = static_cast<float>(kCellSize) * 0.5f;
    // Shapes measure in half cells, so 24 pixels become 24 / 32 = 0.75, while the border stays in
    // pixels. Both come from the same constant and must agree, or the nine-slice would stretch
    // part of the curve.
    atlas.AddShape("rounded", SpriteShapes::Rounded(kRoundedRadius / half), kRoundedRadius);
    atlas.AddShape("circle", SpriteShapes::Circle());
    atlas.AddShape("star", SpriteShapes::Star());
    atlas.AddShape("lock", SpriteShapes::Lock());
    atlas.AddShape("coin", SpriteShapes::Coin());
    atlas.AddShape("gold", SpriteShapes::Gold());
    atlas.AddShape("heart", SpriteShapes::Heart());
    atlas.AddShape("check", SpriteShapes::Check());
    atlas.AddShape("cross", SpriteShapes::Cross());
    atlas.AddShape("play", SpriteShapes::Play());
    atlas.AddShape("pause", SpriteShapes::Pause());
    atlas.AddShape("star_outline", SpriteShapes::StarOutline());
    atlas.AddWideShape("rifle", SpriteShapes::Rifle());
    atlas.AddWideShape("launcher", SpriteShapes::Launcher());
    return atlas;
}

// The full name wins over its last path part. The pointer refers to an entry of frames, so it must
// not outlive the atlas.
const SpriteFrame* SpriteAtlas::Find(std::string_view name) const {
    if (auto found = frames.find(std::string(name)); found != frames.end()) return &found->second;
    const std::size_t slash = name.rfind('/');
    if (slash == std::string_view::npos) return nullptr;
    auto found = frames.find(std::string(name.substr(slash + 1)));
    return found != frames.end() ? &found->second : nullptr;
}

void SpriteAtlas::AddWhite() {
    const int cell = nextCell;
    PaintRegion((cell % kColumns) * kPitch + kPadding, (cell / kColumns) * kPitch + kPadding,
                kCellSize, kCellSize, [](Vector2) { return Color::White(); });
    ++nextCell;
    // The middle of the cell, far from any edge that filtering could blend in.
    const Rect whole = CellUv(cell % kColumns, cell / kColumns);
    // Keeps the middle half: the first cell covers pixels 2 to 66, so the white block runs from 18
    // to 50. The frame's size of 32 pixels matches that.
    whiteUv = {whole.x + whole.width * 0.25f, whole.y + whole.height * 0.25f, whole.width * 0.5f,
               whole.height * 0.5f};
    frames["white"] = {whiteUv, 0.0f, Vector2(static_cast<float>(kCellSize) * 0.5f)};
}

// Cells fill row by row: index 7 wraps to column 0, row 1, and paints from pixel (2, 70).
void SpriteAtlas::AddShape(const std::string& name, const Shape& shape, float border) {
    DV_ASSERT(nextCell < kColumns * kRows, "the sprite atlas is full");
    const int column = nextCell % kColumns;
    const int row = nextCell / kColumns;
    ++nextCell;
    PaintRegion(column * kPitch + kPadding, row * kPitch + kPadding, kCellSize, kCellSize, shape);
    frames[name] = {CellUv(column, row), border, Vector2(static_cast<float>(kCellSize))};
}

void SpriteAtlas::AddWideShape(const std::string& name, const Shape& shape) {
    DV_ASSERT(nextWide < kWidePerRow * kWideRows, "the sprite atlas has no room for wide pictures");
    // The second wide picture starts at left 244 + 2 = 246 and top 204 + 2 = 206.
    const int left = (nextWide % kWidePerRow) * (kWideWidth + 2 * kPadding) + kPadding;
    const int top =
        kRows * kPitch + (nextWide / kWidePerRow) * (kWideHeight + 2 * kPadding) + kPadding;
    ++nextWide;
    DV_ASSERT(left + kWideWidth + kPadding <= width && top + kWideHeight + kPadding <= height,
              "a wide picture does not fit the sprite atlas");
    PaintRegion(left, top, kWideWidth, kWideHeight, shape);
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    frames[name] = {{static_cast<float>(left) / w, static_cast<float>(top) / h,
                     static_cast<float>(kWideWidth) / w, static_cast<float>(kWideHeight) / h},
                    0.0f,
                    Vector2(static_cast<float>(kWideWidth), static_cast<float>(kWideHeight))};
}

// Leaves the padding out, so the coordinates cover exactly the 64 painted pixels.
Rect SpriteAtlas::CellUv(int column, int row) const {
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    return {static_cast<float>(column * kPitch + kPadding) / w,
            static_cast<float>(row * kPitch + kPadding) / h, static_cast<float>(kCellSize) / w,
            static_cast<float>(kCellSize) / h};
}

void SpriteAtlas::PaintRegion(int left, int top, int regionWidth, int regionHeight,
                              const Shape& shape) {
    // The shape's -1..1 span is divided by the number of samples along each side. For a 64 pixel
    // cell the step is 2 / 256, and the first sample sits half a step in from the edge.
    const float stepX = 2.0f / static_cast<float>(regionWidth * kSamples);
    const float stepY = 2.0f / static_cast<float>(regionHeight * kSamples);
    for (int py = 0; py < regionHeight; ++py) {
        for (int px = 0; px < regionWidth; ++px) {
            Color sum = Color::Clear();
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Rows count down from the top; shapes have y up.
                    const Vector2 point{
                        -1.0f + (static_cast<float>(px * kSamples + sx) + 0.5f) * stepX,
                        1.0f - (static_cast<float>(py * kSamples + sy) + 0.5f) * stepY};
                    const Color c = shape(point);
                    // Colour is weighted by alpha before averaging, which gives premultiplied
                    // output and keeps transparent samples from tinting the edge. A white shape
                    // covering 8 of the 16 samples yields 0.5, stored as 128, in all four
                    // channels.
                    sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
                }
            }
            const float n = static_cast<float>(kSamples * kSamples);
            const int x = left + px;
            const int y = top + py;
            // Four bytes per pixel, row by row: pixel (10, 3) in a 512 wide atlas starts at byte
            // (3 * 512 + 10) * 4 = 6184.
            const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                    static_cast<std::size_t>(x)) *
                                   4;
            pixels[at] = UnitToByte(sum.r / n);
            pixels[at + 1] = UnitToByte(sum.g / n);
            pixels[at + 2] = UnitToByte(sum.b / n);
            pixels[at + 3] = UnitToByte(sum.a / n);
        }
    }
}

}  // namespace dv
