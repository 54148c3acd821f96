#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/FontAtlas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextRun.h"
#include "engine/ui/UiDrawList.h"

namespace dv {

// Lays coloured runs of UTF-8 text out in a rectangle: lines broken at '\n' and wrapped at
// spaces (inside a word too long for a line), each line and the block placed by the anchor.
// Text taller than its rectangle runs over it rather than vanishing.
class UiTextLayout {
public:
    // FONT drawn with lines LINEPIXELS tall (fontSize × canvas scale: 20 for a body line on a
    // 540 × 960 screen).
    UiTextLayout(const FontAtlas& font, float linePixels);

    // Appends one quad per visible glyph of RUNS laid out in RECT (target pixels).
    void Append(const std::vector<TextRun>& runs, const Rect& rect, TextAnchor anchor,
                const Rect& clip, UiDrawList& out);

private:
    struct Character {
        char32_t codepoint;
        Color color;
    };
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0.0f;
    };

    void Decode(const std::vector<TextRun>& runs);
    void BreakLines(float maxWidth);
    void EndLine(std::size_t begin, std::size_t end);
    float Advance(char32_t codepoint) const;
    float LineLeft(const Line& line, const Rect& rect, TextAnchor anchor) const;
    float FirstBaseline(const Rect& rect, TextAnchor anchor) const;

    const FontAtlas& font;
    float scale;
    std::vector<Character> characters;
    std::vector<Line> lines;
};

}  // namespace dv
