// Screenshots of a level asked for on the command line, taken by the game binary.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/GameRun.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace {

using dv::test::GameRun;

struct Rgb {
    int r, g, b;
};

// The largest channel difference between two colours, in 0..255 steps.
int Distance(const Rgb& a, const Rgb& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// Top colours of the level scene's two skies (content/scenes/GamePlay.json): the day sky of
// the first five layouts and the last, the evening sky of the others.
constexpr Rgb kDayTop{0x0B, 0x4F, 0xB3};
constexpr Rgb kEveningTop{0x4A, 0x78, 0x96};

class LevelScreenshot : public ::testing::Test {
protected:
    // The PNG's bytes after the game drew ARGS into it; empty when the run failed.
    std::string Shot(const std::string& args) {
        const auto file = folder / ("shot" + std::to_string(shots++) + ".png");
        const GameRun run = GameRun::Of("--screenshot " + file.string() + " " + args);
        EXPECT_EQ(run.exitCode, 0) << args << ": " << run.output << run.errors;
        std::ostringstream bytes;
        bytes << std::ifstream(file, std::ios::binary).rdbuf();
        return bytes.str();
    }
    // The colour of the top-left pixel of PNG, open sky in every layout.
    static Rgb TopLeft(const std::string& png) {
        int width = 0;
        int height = 0;
        int channels = 0;
        stbi_uc* pixels =
            stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()),
                                  static_cast<int>(png.size()), &width, &height, &channels, 3);
        EXPECT_NE(pixels, nullptr) << "not a PNG";
        if (pixels == nullptr) return {};
        const Rgb corner{pixels[0], pixels[1], pixels[2]};
        stbi_image_free(pixels);
        return corner;
    }

    dv::test::TempDir folder{"level-shot"};
    // A fresh player: nothing of this machine's saved game shows in the pictures.
    dv::test::ScopedEnv dataHome{"XDG_DATA_HOME", folder.Path().string()};
    int shots = 0;
};

TEST_F(LevelScreenshot, ALevelAskedForIsTheLevelDrawn) {
    const std::string third = Shot("--level 3");
    const std::string first = Shot("--level 0");
    ASSERT_FALSE(third.empty());
    // Compared whole; a failure would print nothing but the PNG's bytes.
    EXPECT_TRUE(third == Shot("--scene GamePlay --level 3")) << "the level scene at index 3";
    EXPECT_TRUE(third != first) << "another layout than the first";

    // The sky tells the layouts apart by itself: day for the first, evening for the seventh.
    const Rgb day = TopLeft(first);
    const Rgb evening = TopLeft(Shot("--level 6"));
    EXPECT_LT(Distance(day, kDayTop), Distance(day, kEveningTop));
    EXPECT_LT(Distance(evening, kEveningTop), Distance(evening, kDayTop));
}

}  // namespace
