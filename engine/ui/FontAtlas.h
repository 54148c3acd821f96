#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/ui/Glyph.h"

namespace dv {

// A TrueType font rasterised once, at one pixel size, into a coverage texture (one byte per
// texel, top row first) with the metrics to lay text out at any size by scaling. Holds printable
// ASCII, Latin-1 and a few marks (dashes, curly quotes, •, …, €, ←, →, ★, ✓).
class FontAtlas {
public:
    // The UI's font (DejaVu Sans Bold from fonts-dejavu-core).
    static constexpr const char* kDefaultFontFile =
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // FILE rasterised with lines PIXELHEIGHT tall (48: crisp from small print to titles);
    // nullptr, logged, when the file is missing or not a font.
    static std::unique_ptr<FontAtlas> Load(const std::filesystem::path& file,
                                           float pixelHeight = 48.0f);

    // The glyph of CODEPOINT, or of '?' when the atlas lacks it.
    const Glyph& Find(char32_t codepoint) const;
    bool Contains(char32_t codepoint) const { return glyphs.contains(codepoint); }

    // Metrics in atlas pixels: ascent above and descent (negative) below the baseline.
    float PixelHeight() const { return pixelHeight; }
    float Ascent() const { return ascent; }
    float Descent() const { return descent; }
    // Baseline to baseline.
    float LineHeight() const { return ascent - descent + lineGap; }

    int Width() const { return width; }
    int Height() const { return height; }
    const std::vector<std::uint8_t>& Coverage() const { return coverage; }

private:
    FontAtlas() = default;
    bool Pack(const std::vector<unsigned char>& fontFile, int atlasSize);

    float pixelHeight = 0.0f;
    float ascent = 0.0f;
    float descent = 0.0f;
    float lineGap = 0.0f;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
    std::unordered_map<char32_t, Glyph> glyphs;
};

}  // namespace dv
