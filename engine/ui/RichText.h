#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/TextRun.h"

namespace dv {

// Colour markup in UI text: <color="#FF0000">red</color>, <color=#00FF00FF>, <color=yellow>;
// spans nest. A tag that is malformed, or an opening or closing tag without its partner, stays
// in the text as literal characters instead of failing the whole string.
class RichText {
public:
    // The runs of MARKUP. Text outside spans gets BASECOLOR; a span keeps its own red, green and
    // blue, and its alpha is multiplied by BASECOLOR's so that fading the text fades its spans.
    static std::vector<TextRun> Parse(std::string_view markup, const Color& baseColor);
    // MARKUP as it reads on screen: the text of every run, without the valid tags.
    static std::string PlainText(std::string_view markup);

private:
    struct Token {
        enum class Kind { Literal, Open, Close };
        Token(Kind tokenKind, std::string_view source, Color spanColor = Color::White())
            : kind(tokenKind), text(source), color(spanColor) {}

        Kind kind = Kind::Literal;
        std::string_view text;
        Color color;
        bool matched = false;
    };

    static Token Literal(std::string_view text);
    static std::vector<Token> Tokenize(std::string_view markup);
    static std::optional<Token> ReadTag(std::string_view whole, std::string_view inner);
    static void MatchSpans(std::vector<Token>& tokens);
    static std::vector<TextRun> BuildRuns(const std::vector<Token>& tokens, const Color& base);
    static void Append(std::vector<TextRun>& runs, std::string_view text, const Color& color);
};

}  // namespace dv
