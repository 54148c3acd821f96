#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/device/XvfbServer.h"
#include "tests/support/TempDir.h"

namespace {

struct GameRun {
    int exitCode;
    std::string output;  // stdout and stderr together
};

// Runs the built game under ENVIRONMENT changes (env(1) arguments) with ARGS; test-made text only.
GameRun RunGame(const std::string& environment, const std::string& args) {
    const std::string command =
        "env " + environment + " " + std::string(DV_BINARY_DIR) + "/app/dustvale " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) output += buffer.data();
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

bool Has(const GameRun& run, const std::string& text) {
    return run.output.find(text) != std::string::npos;
}

class WindowedGameRun : public ::testing::Test {
protected:
    std::string Options() const { return "--log-level info --profile " + profile.Path().string(); }
    dv::test::TempDir profile{"device-profile"};
};

TEST_F(WindowedGameRun, WithADisplayTheGamePlaysInAWindowForTheFramesAsked) {
    std::string reason;
    const auto server = dv::test::XvfbServer::Start(reason);
    if (!server) GTEST_SKIP() << reason;
    const GameRun run = RunGame("-u SDL_VIDEODRIVER", "--frames 30 " + Options());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Has(run, "Window opened: 540x960 pixels, OpenGL ES 3.0")) << run.output;
    EXPECT_TRUE(Has(run, "Ran 30 frames in a window")) << run.output;
    EXPECT_FALSE(Has(run, "No display found")) << run.output;
}

TEST_F(WindowedGameRun, AScreenshotStaysOffscreenEvenWithADisplay) {
    std::string reason;
    const auto server = dv::test::XvfbServer::Start(reason);
    if (!server) GTEST_SKIP() << reason;
    const auto file = profile / "shot.png";
    const GameRun run =
        RunGame("-u SDL_VIDEODRIVER", "--screenshot " + file.string() + " " + Options());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_FALSE(Has(run, "Window opened")) << run.output;
}

TEST_F(WindowedGameRun, WithoutADisplayItSaysSoAndPlaysHeadless) {
    const GameRun run =
        RunGame("-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "--frames 5 " + Options());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Has(run, "No display found: playing the headless demo instead.")) << run.output;
    EXPECT_TRUE(Has(run, "Ran 5 frames headless")) << run.output;
    EXPECT_FALSE(Has(run, "Window opened")) << run.output;
}

TEST_F(WindowedGameRun, WithoutADisplayAPlainStartLetsTheBuiltInPlayerPlay) {
    const GameRun run = RunGame("-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", Options());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Has(run, "No display found: playing the headless demo instead.")) << run.output;
    EXPECT_TRUE(Has(run, "# autoplay: 3 level(s) from index 0")) << run.output;
    for (const char* row : {"    1     0 ", "    2     1 ", "    3     2 "})
        EXPECT_TRUE(Has(run, row)) << "a row for each level played\n" << run.output;
}

}  // namespace
