/*
 * Checks that the built-in atlas gives each listed sprite a region of the right size, a visible
 * shape and a clear border. The UV rect of each frame is turned back into whole pixels, the alpha
 * around and inside it is read, and the region is compared with those of the sprites before it.
 */
#include "engine/ui/SpriteAtlas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace dv {
namespace {

struct Region {
    int left, top, width, height;
};

Region PixelsOf(const SpriteAtlas& atlas, const SpriteFrame& frame) {
    const auto w = static_cast<float>(atlas.Width());
    const auto h = static_cast<float>(atlas.Height());
    // Rounded, not truncated: a product of UV and size may land a hair under the whole pixel, and
    // a plain cast would then lose one.
    return {static_cast<int>(std::lround(frame.uv.x * w)),
            static_cast<int>(std::lround(frame.uv.y * h)),
            static_cast<int>(std::lround(frame.uv.width * w)),
            static_cast<int>(std::lround(frame.uv.height * h))};
}

// Pixels are four bytes each, stored row after row, with alpha as the last byte.
int Alpha(const SpriteAtlas& atlas, int x, int y) {
    return atlas.Pixels()[(static_cast<std::size_t>(y) * atlas.Width() + x) * 4 + 3];
}

TEST(SpriteAtlasTest, EverySpriteHasItsOwnPixelsWithAClearRingAround) {
    const SpriteAtlas atlas = SpriteAtlas::CreateBuiltIn();
    struct Case {
        const char* name;
        int width, height;  // atlas pixels
    };
    const Case cases[] = {
        {"rounded", 64, 64}, {"circle", 64, 64},     {"star", 64, 64}, {"star_outline", 64, 64},
        {"lock", 64, 64},    {"coin", 64, 64},       {"gold", 64, 64}, {"heart", 64, 64},
        {"check", 64, 64},   {"cross", 64, 64},      {"play", 64, 64}, {"pause", 64, 64},
        {"rifle", 240, 120}, {"launcher", 240, 120},
    };
    std::vector<Region> seen;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SpriteFrame* frame = atlas.Find(c.name);
        ASSERT_NE(frame, nullptr);
        const Region r = PixelsOf(atlas, *frame);
        EXPECT_EQ(r.width, c.width);
        EXPECT_EQ(r.height, c.height);
        // These bounds must hold before the ring is read, because it reaches one pixel out on each
        // side and would otherwise index outside the pixels or wrap into another row.
        ASSERT_GE(r.left, 1);
        ASSERT_GE(r.top, 1);
        ASSERT_LE(r.left + r.width, atlas.Width() - 1);
        ASSERT_LE(r.top + r.height, atlas.Height() - 1);
        // The ring of pixels just outside is clear: filtering never pulls in a neighbour, and
        // no sprite spills into another's place.
        int ring = 0;
        // The two rows run one pixel past both sides and so include the corners; the columns then
        // need only the sprite's own rows.
        for (int x = r.left - 1; x <= r.left + r.width; ++x)
            ring += Alpha(atlas, x, r.top - 1) + Alpha(atlas, x, r.top + r.height);
        for (int y = r.top; y < r.top + r.height; ++y)
            ring += Alpha(atlas, r.left - 1, y) + Alpha(atlas, r.left + r.width, y);
        EXPECT_EQ(ring, 0);
        int drawn = 0;
        for (int y = r.top; y < r.top + r.height; ++y)
            for (int x = r.left; x < r.left + r.width; ++x) drawn += Alpha(atlas, x, y) > 128;
        EXPECT_GT(drawn, r.width * r.height / 10) << "the shape is there";
        for (const Region& other : seen) {
            // Boxes are apart when they are separated, or just touch, on at least one axis.
            const bool apart = r.left + r.width <= other.left ||
                               other.left + other.width <= r.left ||
                               r.top + r.height <= other.top || other.top + other.height <= r.top;
            EXPECT_TRUE(apart);
        }
        seen.push_back(r);
    }
}

}  // namespace
}  // namespace dv
