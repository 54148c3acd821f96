#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/ContentLevelFixture.h"

namespace QX {
class debugTransform;
}

namespace dv::test {

// The repository's level scene up to and after its win: the win panel with its reward dial,
// the gun progression and the rate-us prompt, driven through the buttons as a player would.
class WonLevelFixture : public ContentLevelFixture {
protected:
    // Loads level INDEX and wins it; true once the win panel shows (0.5 s later).
    bool LoadAndWin(int index);
    // The dial's needle and its reward multiplier.
    static QX::debugTransform& Needle();
    // Stops the dial's swing and turns the needle so that its rotation has the z component Z.
    static void HoldNeedle(float z);
    // The text of the label at the canvas PATH; "(missing)" when there is none.
    static std::string TextAt(std::string_view path);
    static bool Contains(const std::vector<std::string>& names, std::string_view name);
};

}  // namespace dv::test
