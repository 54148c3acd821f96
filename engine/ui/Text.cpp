#include "engine/ui/Text.h"

#include "engine/ui/RichText.h"

namespace dv {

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

}  // namespace dv
