#pragma once

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextRun.h"

namespace dv {

template <class T>
class FieldTable;

// A line or block of UI text. With richText on, colour spans in the text (see RichText) split
// it into runs of one colour each; the Graphic's colour is the colour outside spans.
class Text : public Graphic {
public:
    // The runs to draw, in order; colours already combined with this Graphic's colour.
    std::vector<TextRun> Runs() const;
    // The text as it reads on screen, without valid markup: "Kill 3 enemies".
    std::string PlainText() const;
    // Fields scene data may set: Graphic's, text, fontSize, alignment, richText.
    static void Describe(FieldTable<Text>& f);

    // The text with its markup, as the game sets it: "Kill <color=red>3</color> enemies".
    std::string text;
    // Font size in canvas units (a line is about this tall); 40 is a body line on 1080 x 1920.
    int fontSize = 40;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    // Off: markup is shown as typed.
    bool richText = true;
};

}  // namespace dv
