#pragma once

#include <filesystem>

#include "engine/core/Color.h"
#include "engine/render/RgbaImage.h"
#include "engine/render/Skybox.h"
#include "engine/ui/Rect.h"
#include "tests/support/ContentLevelFixture.h"
#include "tests/support/ScreenPicture.h"

namespace dv::test {

using Texel = RgbaImage::Texel;

// The largest channel difference between a drawn texel and COLOR, in 0..255 steps.
int Distance(const Texel& texel, const Color& color);
// Whether TEXEL is COLOR lit more or less brightly: the same proportions between channels.
bool ShadeOf(const Texel& texel, const Color& color);

// The level scene of the repository's content with the UI drawn over the 3D pass, and a
// picture of its next frame on demand.
class LevelPicture : public ContentLevelFixture {
protected:
    LevelPicture();
    void SetUp() override;

    // Draws the next frame offscreen at the fixture's screen size and keeps it. With the
    // environment variable DV_PICTURE_DIR set, a copy is kept there as NAME.png.
    bool TakePicture(const char* name = "level");
    // The picture's texel at pixel (X, Y), Y counted from the bottom as screen points are.
    Texel At(int x, int y) const;
    // Pixels of RECT (screen pixels, bottom-up) that PREDICATE accepts, given pixel and texel.
    template <class Predicate>
    int Count(const Rect& rect, Predicate predicate) const {
        int count = 0;
        for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.Max().y); ++y) {
            for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.Max().x); ++x) {
                if (predicate(x, y, At(x, y))) ++count;
            }
        }
        return count;
    }
    // The sky SKY shows through the pixel at (X, Y) of the main camera.
    static Color SkyAt(const Skybox& sky, int x, int y);

private:
    ScreenPicture frame;
};

}  // namespace dv::test
