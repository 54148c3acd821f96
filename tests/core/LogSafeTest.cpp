#include <gtest/gtest.h>

#include <string>

#include "engine/core/LogSafe.h"

namespace dv {
namespace {

TEST(LogSafe, ShowsBytesThatCouldForgeALineOrDriveATerminal) {
    struct Case {
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"plain text 1.0", "plain text 1.0"},
        {"a\nb\rc", "a\\x0Ab\\x0Dc"},
        {"\x1b[31mred\x07", "\\x1B[31mred\\x07"},
        {std::string("nul\0end", 7), "nul\\x00end"},
        {"tab\there\x7f", "tab\\x09here\\x7F"},
        // A backslash is doubled so that a literal "\x0A" in the text cannot pass for an escape.
        {"C:\\x0A", "C:\\\\x0A"},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x9a\x82", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x9a\x82"},
        // Invalid UTF-8: a lone continuation byte, a cut sequence, an overlong slash, a surrogate.
        {"\x80x", "\\x80x"},
        {"\xe2\x82", "\\xE2\\x82"},
        {"\xc0\xaf", "\\xC0\\xAF"},
        {"\xed\xa0\x80", "\\xED\\xA0\\x80"},
        // Valid UTF-8 that still acts as a control: CSI (U+009B) and the line separator.
        {"\xc2\x9b"
         "2J",
         "\\xC2\\x9B2J"},
        {"a\xe2\x80\xa8"
         "b",
         "a\\xE2\\x80\\xA8b"},
    };
    for (const Case& c : cases) EXPECT_EQ(LogSafe(c.text), c.shown) << c.shown;
}

TEST(LogSafe, CutsLongTextWithAMarkerAndNeverSplitsALetter) {
    struct Case {
        std::string text;
        std::size_t maxBytes;
        std::string shown;
    };
    const Case cases[] = {
        {"abcdef", 6, "abcdef"},
        {"abcdef", 4, "abcd…(2 more bytes)"},
        {"ab\ncd", 3, "ab\\x0A…(2 more bytes)"},
        // The euro sign takes three bytes; with room for two only it goes whole into the rest.
        {"ab\xe2\x82\xac", 4, "ab…(3 more bytes)"},
        {"abc", 0, "…(3 more bytes)"},
    };
    for (const Case& c : cases) EXPECT_EQ(LogSafe(c.text, c.maxBytes), c.shown) << c.shown;
    const std::string huge(1'000'000, 'x');
    EXPECT_EQ(LogSafe(huge), std::string(200, 'x') + "…(999800 more bytes)");
}

}  // namespace
}  // namespace dv
