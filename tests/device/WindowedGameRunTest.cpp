#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <sstream>
#include <string>
#include <vector>

#include "tests/device/WindowManagerClose.h"
#include "tests/device/XvfbServer.h"
#include "tests/support/GameRun.h"
#include "tests/support/ScopedEnv.h"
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

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

class WindowedGameRun : public ::testing::Test {
protected:
    std::string Options() const { return "--log-level info " + Profile(); }
    std::string Profile() const { return "--profile " + profile.Path().string(); }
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

TEST_F(WindowedGameRun, AStartWithoutSoundOrDisplaySaysSoInOneLine) {
    std::string reason;
    const auto server = dv::test::XvfbServer::Start(reason);
    if (!server) GTEST_SKIP() << reason;
    // The sound libraries as a player's machine has them, SDL choosing its own video driver.
    const dv::test::ScopedEnv video("SDL_VIDEODRIVER", std::nullopt);
    const dv::test::ScopedEnv openAlDrivers("ALSOFT_DRIVERS", std::nullopt);
    const dv::test::ScopedEnv openAlLog("ALSOFT_LOGLEVEL", std::nullopt);
    // A sanitizer build lists the leak suppressions it used at exit: not the game's words.
    const char* leakOptions = std::getenv("LSAN_OPTIONS");
    const dv::test::ScopedEnv quietLeakCheck(
        "LSAN_OPTIONS",
        std::string(leakOptions != nullptr ? leakOptions : "") + ":print_suppressions=0");
    const dv::test::GameRun windowed = dv::test::GameRun::Of("--frames 30 " + Profile());
    EXPECT_EQ(windowed.exitCode, 0) << windowed.errors;
    // Where the machine has a sound card, nothing at all.
    const auto lines = LinesOf(windowed.errors);
    EXPECT_LE(lines.size(), 1u) << windowed.errors;
    for (const std::string& line : lines)
        EXPECT_NE(line.find("OpenAL: no audio device opened"), std::string::npos) << line;

    // No X server, and no runtime folder where a Wayland socket could be.
    const dv::test::ScopedEnv x("DISPLAY", std::nullopt);
    const dv::test::ScopedEnv wayland("WAYLAND_DISPLAY", std::nullopt);
    const dv::test::ScopedEnv runtime("XDG_RUNTIME_DIR", std::nullopt);
    const dv::test::GameRun headless = dv::test::GameRun::Of("--frames 5 " + Profile());
    EXPECT_EQ(headless.exitCode, 0) << headless.errors;
    EXPECT_EQ(headless.errors, "No display found: playing the headless demo instead.\n");
}

TEST_F(WindowedGameRun, TheWindowManagersCloseButtonQuitsCleanly) {
    std::string reason;
    const auto server = dv::test::XvfbServer::Start(reason);
    if (!server) GTEST_SKIP() << reason;
    const dv::test::ScopedEnv video("SDL_VIDEODRIVER", std::nullopt);
    // A close in the first second of a sanitizer build's game can meet X and GL threads on their
    // way out, and the leak checker's own thread scan then crashes after the game has quit
    // cleanly; this test is about the quit, leaks are checked by the other game runs.
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    const dv::test::ScopedEnv leaks(
        "ASAN_OPTIONS", std::string(sanitizer != nullptr ? sanitizer : "") + ":detect_leaks=0");
    const struct {
        std::string args;
        std::string said;  // what the game printed on its way out
    } cases[] = {
        // Frames enough that only the close ends the run in time.
        {"--frames 3000", "Ran "},
        // The built-in player's level has no result to print when the window goes, in the level or
        // before it (the window can close while the menu comes up).
        {"--autoplay 2", "# stopped in level 1 (index 0): the game was asked to quit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        auto running = std::async(std::launch::async,
                                  [&] { return dv::test::GameRun::Of(c.args + " " + Options()); });
        EXPECT_TRUE(dv::test::WindowManagerClose::Send("Dustvale", std::chrono::seconds(60)))
            << "no game window showed";
        const dv::test::GameRun run = running.get();
        EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
        EXPECT_NE((run.output + run.errors).find(c.said), std::string::npos)
            << run.output << run.errors;
        EXPECT_EQ(run.output.find("timeout"), std::string::npos) << run.output;
        EXPECT_EQ(run.errors.find("Ran 3000 frames"), std::string::npos) << run.errors;
    }
}

}  // namespace
