// Colour markup in UI text (shop names, remote strings): runs and plain text of any bytes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/ui/RichText.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view markup = dv::fuzz::AsText(data, size);
    const auto runs = dv::RichText::Parse(markup, dv::Color{1.0f, 1.0f, 1.0f, 0.5f});
    std::size_t shown = 0;
    for (const dv::TextRun& run : runs) shown += run.text.size();
    // Tags only ever come out of the text, so what shows is never longer than what came in.
    if (shown > markup.size()) std::abort();
    if (dv::RichText::PlainText(markup).size() != shown) std::abort();
    return 0;
}
