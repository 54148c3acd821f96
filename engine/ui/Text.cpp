/*
 * Turns a label's string into coloured runs or plain text, leaving markup to RichText.
 */
#include "engine/ui/Text.h"

#include "engine/sceneio/FieldTable.h"
#include "engine/ui/RichText.h"

namespace dv {

// With markup off, the whole string is one run, and an empty string gives no runs.
std::vector<TextRun> Text::Runs() const {
    if (!richText) {
        if (text.empty()) return {};
        return {TextRun{text, color}};
    }
    return RichText::Parse(text, color);
}

std::string Text::PlainText() const {
    return richText ? RichText::PlainText(text) : text;
}

void Text::Describe(FieldTable<Text>& f) {
    f.Inherit<Graphic>();
    f.Add("text", &Text::text);
    f.Add("fontSize", &Text::fontSize);
    f.Add("alignment", &Text::alignment);
    f.Add("richText", &Text::richText);
}

}  // namespace dv
