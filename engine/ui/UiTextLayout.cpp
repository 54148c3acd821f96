/*
 * Turns runs of coloured UTF-8 into glyph quads in three passes: decode to one flat list of
 * characters, cut that list into lines, then walk each line with a pen. The lines are index ranges
 * into the character list, so both are rebuilt together on every Append and the passes must run in
 * that order. Since the two lists are members, one layout can serve many texts in turn but not two
 * at once.
 */
#include "engine/ui/UiTextLayout.h"

namespace dv {

namespace {

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t';
}

// The next code point of TEXT from AT (moved past it); U+FFFD for a malformed sequence.
char32_t NextCodepoint(std::string_view text, std::size_t& at) {
    // AT must be inside TEXT; Decode's loop condition sees to that.
    const auto lead = static_cast<unsigned char>(text[at++]);
    int extra = 0;
    char32_t value = 0;
    if (lead < 0x80) return lead;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        value = lead & 0x07;
    } else {
        return 0xFFFD;
    }
    for (; extra > 0; --extra) {
        if (at >= text.size()) return 0xFFFD;
        const auto next = static_cast<unsigned char>(text[at]);
        // The byte that breaks the sequence is not consumed, so it is read afresh as the next
        // lead: C3 41 gives U+FFFD and then 'A'.
        if ((next & 0xC0) != 0x80) return 0xFFFD;
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC, the euro sign.
        value = (value << 6) | (next & 0x3F);
        ++at;
    }
    return value;
}

bool IsLeft(TextAnchor anchor) {
    return anchor == TextAnchor::UpperLeft || anchor == TextAnchor::MiddleLeft ||
           anchor == TextAnchor::LowerLeft;
}

bool IsRight(TextAnchor anchor) {
    return anchor == TextAnchor::UpperRight || anchor == TextAnchor::MiddleRight ||
           anchor == TextAnchor::LowerRight;
}

bool IsUpper(TextAnchor anchor) {
    return anchor == TextAnchor::UpperLeft || anchor == TextAnchor::UpperCenter ||
           anchor == TextAnchor::UpperRight;
}

bool IsLower(TextAnchor anchor) {
    return anchor == TextAnchor::LowerLeft || anchor == TextAnchor::LowerCenter ||
           anchor == TextAnchor::LowerRight;
}

}  // namespace

// The scale turns atlas pixels into target pixels: 20-pixel lines from an atlas 40 pixels high
// give 0.5. The atlas is kept by reference and must outlive the layout.
UiTextLayout::UiTextLayout(const FontAtlas& atlas, float linePixels)
    : font(atlas), scale(linePixels / atlas.PixelHeight()) {}

void UiTextLayout::Append(const std::vector<TextRun>& runs, const Rect& rect, TextAnchor anchor,
                          const Rect& clip, UiDrawList& out) {
    Decode(runs);
    BreakLines(rect.width);
    // Needs the line count from BreakLines, as the height of the whole block decides where a
    // middle or lower anchor starts.
    float baseline = FirstBaseline(rect, anchor);
    for (const Line& line : lines) {
        float pen = LineLeft(line, rect, anchor);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Glyph& glyph = font.Find(characters[i].codepoint);
            if (glyph.IsVisible()) {
                const Rect placed{pen + glyph.offset.x * scale, baseline + glyph.offset.y * scale,
                                  glyph.size.x * scale, glyph.size.y * scale};
                out.Add(UiQuad::Upright(placed, glyph.uv, characters[i].color, UiTexture::Glyphs,
                                        clip));
            }
            // Glyphs with nothing to draw still move the pen; this is what makes a space a gap.
            pen += glyph.advance * scale;
        }
        // y points up, so the next line lies at a smaller y.
        baseline -= font.LineHeight() * scale;
    }
}

void UiTextLayout::Decode(const std::vector<TextRun>& runs) {
    characters.clear();
    for (const TextRun& run : runs) {
        for (std::size_t at = 0; at < run.text.size();) {
            char32_t codepoint = NextCodepoint(run.text, at);
            if (codepoint == U'\t') codepoint = U' ';
            // Dropping the carriage return makes "\r\n" break a line just as a lone '\n' does.
            if (codepoint == U'\r') continue;
            characters.push_back({codepoint, run.color});
        }
    }
}

float UiTextLayout::Advance(char32_t codepoint) const {
    return font.Find(codepoint).advance * scale;
}

// Greedy: a line takes words while they fit; the spaces where it breaks are dropped.
void UiTextLayout::BreakLines(float maxWidth) {
    lines.clear();
    std::size_t begin = 0;
    std::size_t lastSpace = std::string_view::npos;
    float width = 0.0f;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const char32_t c = characters[i].codepoint;
        if (c == U'\n') {
            EndLine(begin, i);
            begin = i + 1;
            lastSpace = std::string_view::npos;
            width = 0.0f;
            continue;
        }
        const float advance = Advance(c);
        // Spaces never cause a wrap, as EndLine trims them at a break. The test i > begin gives
        // every wrapped line at least one character, so a rectangle narrower than a glyph still
        // makes progress.
        if (!IsSpace(c) && width + advance > maxWidth && i > begin) {
            // With characters 10 wide and room for 50, "ab cdef" overflows at 'e': "ab" ends at
            // the space, the new line begins at 'c', and "cd" is measured again as 20 before 'e'
            // is added. Without a usable space the line is cut just before character i.
            const bool atWord = lastSpace != std::string_view::npos && lastSpace > begin;
            const std::size_t next = atWord ? lastSpace + 1 : i;
            EndLine(begin, atWord ? lastSpace : i);
            begin = next;
            lastSpace = std::string_view::npos;
            width = 0.0f;
            for (std::size_t j = begin; j < i; ++j) width += Advance(characters[j].codepoint);
        }
        if (IsSpace(c)) lastSpace = i;
        width += advance;
    }
    // Runs even for empty text, so there is at least one line and the lines.size() - 1 in
    // FirstBaseline cannot wrap around.
    EndLine(begin, characters.size());
}

// Leading spaces survive only on the first line, trailing ones on none. The width is summed after
// the trimming, so that centred and right-aligned lines are not shifted by spaces nobody sees.
void UiTextLayout::EndLine(std::size_t begin, std::size_t end) {
    while (begin < end && IsSpace(characters[begin].codepoint) && !lines.empty()) ++begin;
    while (end > begin && IsSpace(characters[end - 1].codepoint)) --end;
    Line line{begin, end, 0.0f};
    for (std::size_t i = begin; i < end; ++i) line.width += Advance(characters[i].codepoint);
    lines.push_back(line);
}

float UiTextLayout::LineLeft(const Line& line, const Rect& rect, TextAnchor anchor) const {
    if (IsLeft(anchor)) return rect.x;
    if (IsRight(anchor)) return rect.x + rect.width - line.width;
    return rect.x + (rect.width - line.width) * 0.5f;
}

// In a rectangle from y 0 to 100, a block 40 high has its top at 100 for an upper anchor, 70 for a
// middle one and 40 for a lower one. A block too tall runs out below, on both sides equally, or
// above, respectively.
float UiTextLayout::FirstBaseline(const Rect& rect, TextAnchor anchor) const {
    const float lineHeight = font.LineHeight() * scale;
    // The block spans the first line's ascent to the last line's descent.
    const float blockHeight = static_cast<float>(lines.size() - 1) * lineHeight +
                              (font.Ascent() - font.Descent()) * scale;
    float top = rect.y + rect.height;
    if (IsLower(anchor))
        top = rect.y + blockHeight;
    else if (!IsUpper(anchor))
        top = rect.y + (rect.height + blockHeight) * 0.5f;
    return top - font.Ascent() * scale;
}

}  // namespace dv
