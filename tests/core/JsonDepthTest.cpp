#include <gtest/gtest.h>

#include <string>

#include "engine/core/JsonDepth.h"

namespace dv {
namespace {

std::string Nested(int levels, char open, char close) {
    return std::string(static_cast<std::size_t>(levels), open) +
           std::string(static_cast<std::size_t>(levels), close);
}

TEST(JsonDepth, CountsArraysAndObjectsButNotBracketsInStrings) {
    struct Case {
        std::string text;
        int maxDepth;
        bool within;
    };
    const Case cases[] = {
        {"7", 0, true},
        {"[]", 0, false},
        {"[]", 1, true},
        {R"({"a": [1, {"b": 2}]})", 3, true},
        {R"({"a": [1, {"b": 2}]})", 2, false},
        // Siblings do not add up: depth is how far down, not how many.
        {"[[], [], [[]]]", 3, true},
        {R"(["[[[[", "{{{{"])", 1, true},
        // An escaped quote does not end the string, so the brackets after it are still text.
        {R"(["\"[[[["])", 1, true},
        {R"(["\\", [[1]]])", 2, false},
        // Stray closers never make room for more openers.
        {"]]]][[", 1, false},
        {Nested(64, '[', ']'), kMaxJsonDepth, true},
        {Nested(65, '{', '}'), kMaxJsonDepth, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JsonDepthWithin(c.text, c.maxDepth), c.within) << c.text << " / " << c.maxDepth;
}

TEST(JsonDepth, ScansAHundredThousandLevelsWithoutRecursing) {
    EXPECT_FALSE(JsonDepthWithin(Nested(100000, '[', ']'), kMaxJsonDepth));
    EXPECT_TRUE(JsonDepthWithin(Nested(100000, '[', ']'), 100000));
}

}  // namespace
}  // namespace dv
