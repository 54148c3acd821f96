#include "engine/ui/SpriteAtlas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Assert.h"
#include "engine/ui/SpriteShapes.h"

namespace dv {

namespace {

// Transparent pixels around each cell, so filtering never picks up a neighbour.
constexpr int kPadding = 2;
constexpr int kPitch = SpriteAtlas::kCellSize + 2 * kPadding;
constexpr int kColumns = 7;
constexpr int kRows = 3;
// Samples per pixel side: smooth edges without a distance field.
constexpr int kSamples = 4;
// Corner radius of "rounded", in cell pixels: also its nine-slice border.
constexpr float kRoundedRadius = 24.0f;

std::uint8_t Byte(float unit) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

SpriteAtlas::SpriteAtlas(int atlasWidth, int atlasHeight)
    : width(atlasWidth),
      height(atlasHeight),
      pixels(static_cast<std::size_t>(atlasWidth) * static_cast<std::size_t>(atlasHeight) * 4, 0) {}

SpriteAtlas SpriteAtlas::CreateBuiltIn() {
    SpriteAtlas atlas(512, 256);
    atlas.AddWhite();
    const float half = static_cast<float>(kCellSize) * 0.5f;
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
    return atlas;
}

const SpriteFrame* SpriteAtlas::Find(std::string_view name) const {
    if (auto found = frames.find(std::string(name)); found != frames.end()) return &found->second;
    const std::size_t slash = name.rfind('/');
    if (slash == std::string_view::npos) return nullptr;
    auto found = frames.find(std::string(name.substr(slash + 1)));
    return found != frames.end() ? &found->second : nullptr;
}

void SpriteAtlas::AddWhite() {
    const int cell = nextCell;
    PaintCell(cell % kColumns, cell / kColumns, [](Vector2) { return Color::White(); });
    ++nextCell;
    // The middle of the cell, far from any edge that filtering could blend in.
    const Rect whole = CellUv(cell % kColumns, cell / kColumns);
    whiteUv = {whole.x + whole.width * 0.25f, whole.y + whole.height * 0.25f, whole.width * 0.5f,
               whole.height * 0.5f};
    frames["white"] = {whiteUv, 0.0f, Vector2(static_cast<float>(kCellSize) * 0.5f)};
}

void SpriteAtlas::AddShape(const std::string& name, const Shape& shape, float border) {
    DV_ASSERT(nextCell < kColumns * kRows, "the sprite atlas is full");
    const int column = nextCell % kColumns;
    const int row = nextCell / kColumns;
    ++nextCell;
    PaintCell(column, row, shape);
    frames[name] = {CellUv(column, row), border, Vector2(static_cast<float>(kCellSize))};
}

Rect SpriteAtlas::CellUv(int column, int row) const {
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    return {static_cast<float>(column * kPitch + kPadding) / w,
            static_cast<float>(row * kPitch + kPadding) / h, static_cast<float>(kCellSize) / w,
            static_cast<float>(kCellSize) / h};
}

void SpriteAtlas::PaintCell(int column, int row, const Shape& shape) {
    const float step = 2.0f / static_cast<float>(kCellSize * kSamples);
    for (int py = 0; py < kCellSize; ++py) {
        for (int px = 0; px < kCellSize; ++px) {
            Color sum = Color::Clear();
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Rows count down from the top; shapes have y up.
                    const Vector2 point{
                        -1.0f + (static_cast<float>(px * kSamples + sx) + 0.5f) * step,
                        1.0f - (static_cast<float>(py * kSamples + sy) + 0.5f) * step};
                    const Color c = shape(point);
                    sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
                }
            }
            const float n = static_cast<float>(kSamples * kSamples);
            const int x = column * kPitch + kPadding + px;
            const int y = row * kPitch + kPadding + py;
            const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                    static_cast<std::size_t>(x)) *
                                   4;
            pixels[at] = Byte(sum.r / n);
            pixels[at + 1] = Byte(sum.g / n);
            pixels[at + 2] = Byte(sum.b / n);
            pixels[at + 3] = Byte(sum.a / n);
        }
    }
}

}  // namespace dv
