#pragma once

#include <string>

#include "engine/core/Color.h"

namespace dv {

// A stretch of text drawn in one colour: what rich-text markup turns into.
struct TextRun {
    std::string text;
    Color color;

    bool operator==(const TextRun&) const = default;
};

}  // namespace dv
