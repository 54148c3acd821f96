/*
 * Splits markup into tokens, pairs opening with closing tags, then turns the tokens into coloured
 * runs. Pairing needs its own pass before the runs are built, since whether an opening tag counts
 * is known only once its partner is found. Tokens are views into the caller's markup, which must
 * outlive the parse; runs hold their own copies of the text.
 */
#include "engine/ui/RichText.h"

#include <cctype>

#include "engine/ui/ColorCode.h"

namespace dv {

namespace {
constexpr std::string_view kOpenPrefix = "color=";
constexpr std::string_view kCloseTag = "/color";

// Only TEXT is lowered, so PREFIX must be given in lower case.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

// The value of color=..., without its quotes; nothing when a quote is left unpaired.
std::optional<std::string_view> Unquote(std::string_view value) {
    const bool quoted = !value.empty() && (value.front() == '"' || value.front() == '\'');
    if (!quoted) {
        if (value.find_first_of("\"'") != std::string_view::npos) return std::nullopt;
        return value;
    }
    // A lone quote is both front and back of the value; the size test rejects it.
    if (value.size() < 2 || value.back() != value.front()) return std::nullopt;
    return value.substr(1, value.size() - 2);
}
}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view markup, const Color& baseColor) {
    std::vector<Token> tokens = Tokenize(markup);
    MatchSpans(tokens);
    return BuildRuns(tokens, baseColor);
}

std::string RichText::PlainText(std::string_view markup) {
    std::string plain;
    for (const TextRun& run : Parse(markup, Color::White())) plain += run.text;
    return plain;
}

RichText::Token RichText::Literal(std::string_view text) {
    return Token(Token::Kind::Literal, text);
}

std::vector<RichText::Token> RichText::Tokenize(std::string_view markup) {
    std::vector<Token> tokens;
    std::size_t literalStart = 0;
    std::size_t at = 0;
    while (at < markup.size()) {
        const std::size_t end =
            markup[at] == '<' ? markup.find('>', at + 1) : std::string_view::npos;
        std::optional<Token> tag;
        if (end != std::string_view::npos) {
            tag = ReadTag(markup.substr(at, end - at + 1), markup.substr(at + 1, end - at - 1));
        }
        // Moves on one character, not past the '>', so a valid tag after a stray '<' is still
        // found even though both reach the same '>'.
        if (!tag) {
            ++at;
            continue;
        }
        if (at > literalStart)
            tokens.push_back(Literal(markup.substr(literalStart, at - literalStart)));
        tokens.push_back(*tag);
        at = end + 1;
        literalStart = at;
    }
    if (markup.size() > literalStart) tokens.push_back(Literal(markup.substr(literalStart)));
    return tokens;
}

std::optional<RichText::Token> RichText::ReadTag(std::string_view whole, std::string_view inner) {
    // The size test makes the match exact: "/colors" is no closing tag.
    if (inner.size() == kCloseTag.size() && StartsWithIgnoringCase(inner, kCloseTag)) {
        return Token(Token::Kind::Close, whole);
    }
    if (!StartsWithIgnoringCase(inner, kOpenPrefix)) return std::nullopt;
    const std::optional<std::string_view> value = Unquote(inner.substr(kOpenPrefix.size()));
    if (!value) return std::nullopt;
    const std::optional<Color> color = ColorCode::Parse(*value);
    if (!color) return std::nullopt;
    return Token(Token::Kind::Open, whole, *color);
}

// OPEN is a stack of openings still without a partner, and a closing tag takes the latest. With
// two openings and one closing after them, the second opening is matched and the first stays
// literal.
void RichText::MatchSpans(std::vector<Token>& tokens) {
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == Token::Kind::Open) open.push_back(i);
        if (tokens[i].kind != Token::Kind::Close || open.empty()) continue;
        tokens[i].matched = true;
        tokens[open.back()].matched = true;
        open.pop_back();
    }
}

std::vector<TextRun> RichText::BuildRuns(const std::vector<Token>& tokens, const Color& base) {
    std::vector<TextRun> runs;
    std::vector<Color> colors{base};
    for (const Token& token : tokens) {
        if (token.kind == Token::Kind::Literal || !token.matched) {
            Append(runs, token.text, colors.back());
        } else if (token.kind == Token::Kind::Open) {
            Color span = token.color;
            // Scales by the base alpha alone, not by that of an enclosing span: with base alpha
            // 0.5, a span of 0.5 nested in another of 0.5 gets 0.25, not 0.125.
            span.a *= base.a;
            colors.push_back(span);
        } else {
            // The base colour is never popped, because MatchSpans marks a closing tag only
            // together with an earlier opening one.
            colors.pop_back();
        }
    }
    return runs;
}

void RichText::Append(std::vector<TextRun>& runs, std::string_view text, const Color& color) {
    if (text.empty()) return;
    // Joins neighbours of equal colour, so an unmatched tag and the text around it form one run.
    if (!runs.empty() && runs.back().color == color) {
        runs.back().text += text;
    } else {
        runs.push_back({std::string(text), color});
    }
}

}  // namespace dv
