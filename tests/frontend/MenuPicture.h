#pragma once

#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/MathTypes.h"
#include "tests/frontend/MenuFixture.h"
#include "tests/support/ScreenPicture.h"

namespace dv::test {

struct Texel {
    int r, g, b;
};

// The largest channel difference between TEXEL and COLOR, in 0..255 steps.
int Distance(const Texel& texel, const Color& color);
// Whether TEXEL is COLOR lit more or less brightly: the same proportions between channels.
bool ShadeOf(const Texel& texel, const Color& color);

// The menu entered from the boot scene with the UI drawn over the 3D pass, and a picture of its
// next frame on demand, drawn offscreen through the game's screenshot path at 540 × 960.
class MenuPicture : public MenuFixture {
protected:
    MenuPicture();
    // Skips the test without an OpenGL ES context; otherwise boots to the menu.
    void SetUp() override;

    // Draws the next frame into NAME.png and keeps it. With the environment variable
    // DV_PICTURE_DIR set, a copy is kept there.
    bool TakePicture(const std::string& name);
    // The picture's texel at pixel (X, Y), Y counted from the bottom as screen points are.
    Texel TexelAt(int x, int y) const;
    // The texel at the centre of the object at PATH, plus OFFSET in screen pixels.
    Texel CentreOf(std::string_view path, Vector2 offset = Vector2(0.0f));
    // Pixels of the rows FROM..TO (counted from the bottom) that PREDICATE accepts, across the
    // picture or between columns LEFT and RIGHT.
    template <class Predicate>
    int CountRows(int from, int to, Predicate predicate, int left = 0,
                  int right = kScreenWidth) const {
        int count = 0;
        for (int y = from; y < to; ++y) {
            for (int x = left; x < right; ++x) {
                if (predicate(TexelAt(x, y))) ++count;
            }
        }
        return count;
    }

private:
    ScreenPicture frame;
};

}  // namespace dv::test
