/*
 * Rasterises a TrueType font into one square coverage texture with stb_truetype and records where
 * each glyph lies and how to place it. Load reads the file, scales the font's metrics to the
 * chosen pixel height, then lets Pack try growing textures until the glyphs fit. The metrics and
 * the glyphs share that pixel height, so text can scale both by one factor.
 */
#include "engine/ui/FontAtlas.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/ReadFileWithin.h"

#define STB_RECT_PACK_IMPLEMENTATION
#define STBRP_STATIC
#include <stb/stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

namespace dv {

namespace {

// Room around each glyph: mipmaps of the atlas average over it, and must not meet a neighbour.
constexpr int kPadding = 4;

// Marks the game's texts use beyond Latin-1: dashes, curly quotes, bullet, ellipsis, euro,
// arrows, star.
constexpr std::array<int, 13> kExtraCodepoints{0x2013, 0x2014, 0x2018, 0x2019, 0x201C,
                                               0x201D, 0x2022, 0x2026, 0x20AC, 0x2190,
                                               0x2192, 0x2605, 0x2713};

// Far above any font we ship or find on a system (large CJK fonts are some 20 MB).
constexpr std::size_t kMaxFontBytes = 64 * 1024 * 1024;

std::vector<unsigned char> ReadFile(const std::filesystem::path& file) {
    std::string error;
    const std::optional<std::string> bytes = ReadFileWithin(file, kMaxFontBytes, error);
    // A failed read gives an empty vector, which Load treats like a file that is not a font.
    if (!bytes) return {};
    return {bytes->begin(), bytes->end()};
}

}  // namespace

std::unique_ptr<FontAtlas> FontAtlas::Load(const std::filesystem::path& file, float pixelHeight) {
    const std::vector<unsigned char> bytes = ReadFile(file);
    stbtt_fontinfo info;
    if (bytes.empty() ||
        stbtt_InitFont(&info, bytes.data(), stbtt_GetFontOffsetForIndex(bytes.data(), 0)) == 0) {
        spdlog::error("Font '{}' cannot be read as a TrueType font", file.string());
        return nullptr;
    }
    std::unique_ptr<FontAtlas> atlas(new FontAtlas());
    // Heights of 4 or less, and NaN, fall back to 48. This comes before the scale, which Pack must
    // match by using the same member.
    atlas->pixelHeight = pixelHeight > 4.0f ? pixelHeight : 48.0f;
    const float scale = stbtt_ScaleForPixelHeight(&info, atlas->pixelHeight);
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    atlas->ascent = static_cast<float>(ascent) * scale;
    atlas->descent = static_cast<float>(descent) * scale;
    atlas->lineGap = static_cast<float>(lineGap) * scale;
    // Tries 512, 1024, 2048 and 4096 and keeps the first that holds the glyphs, so the texture is
    // no larger than this doubling needs.
    for (int size = 512; size <= 4096; size *= 2) {
        if (atlas->Pack(bytes, size)) return atlas;
    }
    spdlog::error("Font '{}' does not fit an atlas at {} pixels", file.string(), pixelHeight);
    return nullptr;
}

bool FontAtlas::Pack(const std::vector<unsigned char>& fontFile, int atlasSize) {
    width = atlasSize;
    height = atlasSize;
    // Each attempt starts from a cleared texture of its own size, leaving nothing of a smaller
    // attempt behind.
    coverage.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    stbtt_pack_context context;
    if (stbtt_PackBegin(&context, coverage.data(), width, height, 0, kPadding, nullptr) == 0)
        return false;
    std::array<stbtt_packedchar, 95> ascii{};
    std::array<stbtt_packedchar, 96> latin{};
    std::array<stbtt_packedchar, kExtraCodepoints.size()> extra{};
    // stb's range struct takes a pointer to non-const int, so the constant table is copied.
    std::array<int, kExtraCodepoints.size()> extraCodes = kExtraCodepoints;
    std::array<stbtt_pack_range, 3> ranges{};
    // The ranges are 32..126 (95 codepoints) and 160..255 (96); the control codes between them are
    // left out. The third range lists its codepoints one by one.
    ranges[0] = {pixelHeight, 32, nullptr, static_cast<int>(ascii.size()), ascii.data(), 0, 0};
    ranges[1] = {pixelHeight, 160, nullptr, static_cast<int>(latin.size()), latin.data(), 0, 0};
    ranges[2] = {pixelHeight, 0, extraCodes.data(), static_cast<int>(extra.size()), extra.data(),
                 0,           0};
    const int packed = stbtt_PackFontRanges(&context, fontFile.data(), 0, ranges.data(),
                                            static_cast<int>(ranges.size()));
    stbtt_PackEnd(&context);
    // stb returns 0 when a glyph found no room; the glyph table is filled only after a complete
    // pack.
    if (packed == 0) return false;
    glyphs.clear();
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    auto add = [&](char32_t codepoint, const stbtt_packedchar& c) {
        Glyph glyph;
        // Texel corners become fractions of the atlas: x0 = 128 and x1 = 160 in a 512 atlas give u
        // = 0.25 and width 0.0625.
        glyph.uv = {static_cast<float>(c.x0) / w, static_cast<float>(c.y0) / h,
                    static_cast<float>(c.x1 - c.x0) / w, static_cast<float>(c.y1 - c.y0) / h};
        // The packer measures y down from the baseline; ours runs up.
        glyph.offset = {c.xoff, -c.yoff2};
        // With yoff = -20 and yoff2 = 5 the offset is -5 and the height 25, so the glyph spans
        // from 5 below the baseline to 20 above.
        glyph.size = {c.xoff2 - c.xoff, c.yoff2 - c.yoff};
        // A glyph without ink, such as the space, gets no quad area but keeps its advance.
        if (c.x1 <= c.x0 || c.y1 <= c.y0) glyph.size = Vector2(0.0f);
        glyph.advance = c.xadvance;
        glyphs[codepoint] = glyph;
    };
    for (std::size_t i = 0; i < ascii.size(); ++i) add(static_cast<char32_t>(32 + i), ascii[i]);
    for (std::size_t i = 0; i < latin.size(); ++i) add(static_cast<char32_t>(160 + i), latin[i]);
    for (std::size_t i = 0; i < extra.size(); ++i)
        add(static_cast<char32_t>(kExtraCodepoints[i]), extra[i]);
    return true;
}

const Glyph& FontAtlas::Find(char32_t codepoint) const {
    if (auto found = glyphs.find(codepoint); found != glyphs.end()) return found->second;
    // '?' lies in the ASCII range that Pack adds, so the lookup succeeds on an atlas returned by
    // Load.
    return glyphs.at(U'?');
}

}  // namespace dv
