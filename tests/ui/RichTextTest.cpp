/*
 * Checks how colour tags in a string become runs of coloured text. The parser takes the markup and
 * a base colour and returns runs; the plain text is the same string without the tags that took
 * effect. A tag that is malformed or has no partner stays in the text as written. The last test
 * goes through the Text component, which adds its own colour and can switch markup off.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace dv {

// Stands outside the unnamed namespace, because GoogleTest looks this function up in the namespace
// of TextRun.
void PrintTo(const TextRun& run, std::ostream* out) {
    *out << "\"" << run.text << "\" (" << run.color.r << ", " << run.color.g << ", " << run.color.b
         << ", " << run.color.a << ")";
}

namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kYellow{1, 1, 0, 1};

struct MarkupCase {
    const char* name;
    std::string markup;
    // Neighbouring text of one colour forms a single run: in the quotes case the space and the
    // white x come out together as " x".
    std::vector<TextRun> runs;
    std::string plain;
};

// A closing tag pairs with the nearest open one. In "inner span closed, outer not" it therefore
// belongs to the green tag; the red tag is left without a partner, so it stays visible and the "a"
// after it stays white.
TEST(RichTextTest, ColourSpansBecomeRunsAndBadMarkupStaysLiteral) {
    const MarkupCase cases[] = {
        {"plain", "Tap to start", {{"Tap to start", kWhite}}, "Tap to start"},
        {"empty", "", {}, ""},
        {"one quoted span",
         "Kill <color=\"#FF0000\">all</color> enemies",
         {{"Kill ", kWhite}, {"all", kRed}, {" enemies", kWhite}},
         "Kill all enemies"},
        {"nested spans",
         "<color=red>a<color=#00FF00>b</color>c</color>d",
         {{"a", kRed}, {"b", kGreen}, {"c", kRed}, {"d", kWhite}},
         "abcd"},
        {"hex with alpha, any case",
         "<color=#00ff0080>half</color>",
         {{"half", {0, 1, 0, 128.0f / 255.0f}}},
         "half"},
        {"named, any case, single quotes",
         "<COLOR='Yellow'>gold</Color> <color=white>x</color>",
         {{"gold", kYellow}, {" x", kWhite}},
         "gold x"},
        {"malformed hex kept literal",
         "<color=#GG0000>x</color>",
         {{"<color=#GG0000>x</color>", kWhite}},
         "<color=#GG0000>x</color>"},
        {"unknown name kept literal",
         "<color=sparkle>x</color>",
         {{"<color=sparkle>x</color>", kWhite}},
         "<color=sparkle>x</color>"},
        {"unpaired quote kept literal",
         "<color=\"red>x</color>",
         {{"<color=\"red>x</color>", kWhite}},
         "<color=\"red>x</color>"},
        {"unclosed tag kept literal",
         "a<color=red>b",
         {{"a<color=red>b", kWhite}},
         "a<color=red>b"},
        {"stray closing tag kept literal", "a</color>b", {{"a</color>b", kWhite}}, "a</color>b"},
        {"inner span closed, outer not",
         "<color=red>a<color=#00FF00>b</color>",
         {{"<color=red>a", kWhite}, {"b", kGreen}},
         "<color=red>ab"},
        {"angle brackets that are no tags",
         "3 < 5 > 4 <<color=red>x</color>",
         {{"3 < 5 > 4 <", kWhite}, {"x", kRed}},
         "3 < 5 > 4 <x"},
        {"other tags are text", "<b>bold</b>", {{"<b>bold</b>", kWhite}}, "<b>bold</b>"},
    };
    for (const MarkupCase& markupCase : cases) {
        SCOPED_TRACE(markupCase.name);
        // White is the base colour for text outside the spans, so a white run means that no tag
        // applied.
        EXPECT_EQ(RichText::Parse(markupCase.markup, kWhite), markupCase.runs);
        EXPECT_EQ(RichText::PlainText(markupCase.markup), markupCase.plain);
    }
}

TEST(RichTextTest, TextComponentCombinesSpansWithItsOwnColour) {
    Engine engine;
    auto* label = GameObject::Create("Label")->AddComponent<Text>();
    label->text = "Get <color=#FF0000>3</color> stars";
    // Spans replace the red, green and blue of this colour but are multiplied by its alpha: the
    // opaque red 3 comes out with 1 * 0.5 = 0.5.
    label->SetColor({0, 0, 1, 0.5f});
    // Fading the text (its alpha) fades the red span with it.
    const std::vector<TextRun> expected{
        {"Get ", {0, 0, 1, 0.5f}}, {"3", {1, 0, 0, 0.5f}}, {" stars", {0, 0, 1, 0.5f}}};
    EXPECT_EQ(label->Runs(), expected);
    EXPECT_EQ(label->PlainText(), "Get 3 stars");

    // With markup off, the tags are ordinary characters: one run holds the whole string in the
    // component's colour.
    label->richText = false;
    EXPECT_EQ(label->Runs(), (std::vector<TextRun>{{label->text, {0, 0, 1, 0.5f}}}));
    EXPECT_EQ(label->PlainText(), label->text);
}

}  // namespace
}  // namespace dv
