/*
 * Runs the built game as a separate process and judges it by its exit code, its printed text and
 * the files it leaves. RunGame passes one command line to the shell and gathers both output
 * streams into one string, so a message is found whichever stream it went to. The fixture gives
 * each test a profile folder of its own, and tests put broken settings, content or recorded events
 * there before the game starts. Expected texts are mostly fragments, so the wording around them
 * may change freely.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/analytics/EventLog.h"
#include "tests/support/TempDir.h"

namespace {

struct GameRun {
    int exitCode;
    std::string output;  // stdout and stderr together
};

// Runs the built game binary with ARGS through the shell (test-made arguments only).
GameRun RunGame(const std::string& args) {
    // The redirect comes after ARGS, so it applies to the game's own command, and popen's single
    // pipe then carries stderr too.
    const std::string command = std::string(DV_BINARY_DIR) + "/app/dustvale " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) output += buffer.data();
    // The pipe is read to its end first, so the game cannot block on a full pipe while pclose
    // waits for it. The status is a wait status, not an exit code: an exit with 2 must be unpacked
    // by WEXITSTATUS.
    const int status = pclose(pipe);
    // A game killed by a signal has no exit code and gives -1, which fails both the checks for 0
    // and those for 2.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

class CommandLine : public ::testing::Test {
protected:
    std::string Profile() const { return "--profile " + profile.Path().string(); }
    dv::test::TempDir profile{"app-profile"};
};

TEST_F(CommandLine, VersionAndHelpExitCleanly) {
    const GameRun version = RunGame("--version");
    EXPECT_EQ(version.exitCode, 0);
    // Only the leading "0." is fixed, so later minor versions pass.
    EXPECT_NE(version.output.find("dustvale 0."), std::string::npos) << version.output;
    const GameRun help = RunGame("--help");
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option :
         {"--headless", "--frames", "--seed", "--profile", "--settings", "--log-level"}) {
        EXPECT_NE(help.output.find(option), std::string::npos) << option;
    }
}

TEST_F(CommandLine, HeadlessRunsTheRequestedFramesAndCreatesTheProfile) {
    const GameRun run = RunGame("--headless --frames 30 --seed 4 --log-level info " + Profile());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Ran 30 frames headless"), std::string::npos) << run.output;
    EXPECT_TRUE(std::filesystem::exists(profile / "profile.db"));
}

TEST_F(CommandLine, MistakesAreReportedWithANonZeroExit) {
    // Each of these streams is a temporary, closed at the end of its statement, so the files are
    // complete before the game reads them.
    std::ofstream(profile / "bad.json") << "{ not json";
    std::ofstream(profile / "typed.json") << R"({"ads": {"seed": "one"}})";
    // 100000 nested objects around a 1, closed by as many braces: valid JSON that is refused for
    // its depth alone, far past the limit of 64.
    std::string deep;
    for (int i = 0; i < 100000; ++i) deep += R"({"a":)";
    std::ofstream(profile / "deep.json") << deep + "1" + std::string(100000, '}');
    // One "a" and 59999 times ".a" make a name of 119999 bytes, well over the limit of 256. The
    // shell gets the whole command as one argument, which Linux caps at 131072 bytes, so the count
    // cannot grow much.
    std::string manyParts = "a";
    for (int i = 1; i < 60000; ++i) manyParts += ".a";
    const struct {
        std::string args;
        std::string message;
    } cases[] = {
        {"--frames -3", "--frames: must be 1 or more, not -3\n"},
        {"--frames 0", "--frames: must be 1 or more, not 0\n"},
        {"--log-level loud", "--log-level"},
        {"--settings " + (profile / "absent.json").string(), "absent.json"},
        {"--settings " + (profile / "bad.json").string(), "not valid JSON"},
        {"--set nonsense", "name=value"},
        {"--settings " + (profile / "deep.json").string(), "deeper than 64 levels"},
        {"--settings " + (profile / "typed.json").string(),
         "settings: ads.seed must be a whole number, got a string"},
        {"--set ads.autoClose=maybe", "ads.autoClose must be true or false, got a string"},
        {"--set " + manyParts + "=1", "a setting name has at most 256 bytes"},
        {"--no-such-option", "no-such-option"},
    };
    // The case's arguments come last, so the two --frames cases give that option a second time
    // after a valid 1, and the later value must still be refused.
    for (const auto& c : cases) {
        const GameRun run = RunGame("--headless --frames 1 " + Profile() + " " + c.args);
        EXPECT_NE(run.exitCode, 0) << c.args;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.args << ": " << run.output;
    }
}

TEST_F(CommandLine, BrokenContentStopsTheStartWithTheFileObjectAndField) {
    const auto content = profile / "content";
    std::filesystem::create_directories(content / "scenes");
    // Settings and build list are valid, so the unknown component type in Boot.json is the one
    // mistake the start can stop at.
    std::ofstream(content / "settings.json") << "{}";
    std::ofstream(content / "scenes" / "build.json") << R"(["Boot"])";
    std::ofstream(content / "scenes" / "Boot.json")
        << R"({"objects": [{"name": "Services", "components": [{"type": "NoSuchThing"}]}]})";
    const GameRun run =
        RunGame("--headless --frames 3 " + Profile() + " --content " + content.string());
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("Boot.json"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Services"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("NoSuchThing"), std::string::npos) << run.output;
}

TEST_F(CommandLine, EventsPrintsTheRecordedEventsFilteredByName) {
    {
        // The log goes out of scope before the game opens the profile, so the command reads
        // records left by another process.
        auto log = dv::platform::EventLog::Open(profile.Path());
        log->Append("analytics", "QX_LVL_Start", {{"level", 3LL}});
        log->Append("analytics", "QX_Screen_MainMenu", {});
        log->Append("gameanalytics", "Progression", {});
    }
    const GameRun all = RunGame("events " + Profile());
    EXPECT_EQ(all.exitCode, 0) << all.output;
    EXPECT_NE(all.output.find("Progression"), std::string::npos) << all.output;
    // The start of a name is enough to match: QX_LVL finds QX_LVL_Start and leaves out
    // QX_Screen_MainMenu.
    const GameRun some = RunGame("events --name QX_LVL " + Profile());
    EXPECT_EQ(some.exitCode, 0) << some.output;
    EXPECT_NE(some.output.find("QX_LVL_Start"), std::string::npos) << some.output;
    EXPECT_NE(some.output.find("\"level\":3"), std::string::npos) << some.output;
    EXPECT_EQ(some.output.find("QX_Screen"), std::string::npos) << some.output;
    const GameRun bad = RunGame("events --since someday " + Profile());
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.output.find("--since"), std::string::npos) << bad.output;
}

TEST_F(CommandLine, ScreenshotWritesAPngOfTheChosenScene) {
    const auto file = profile / "shot.png";
    const GameRun run =
        RunGame("--screenshot " + file.string() + " --scene MainMenu --frames 2 " + Profile());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream png(file, std::ios::binary);
    // Filled with zero bytes, so a missing or too short file fails the comparison with the
    // eight-byte PNG signature.
    std::string header(8, '\0');
    png.read(header.data(), 8);
    EXPECT_EQ(header, std::string("\x89PNG\r\n\x1a\n", 8));
    // The picture of the first run still lies at this path, so the refusal is judged by exit code
    // and message, not by the file's absence.
    const GameRun unknown =
        RunGame("--screenshot " + file.string() + " --scene Nowhere " + Profile());
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_NE(unknown.output.find("no scene named 'Nowhere'"), std::string::npos) << unknown.output;
}

}  // namespace
