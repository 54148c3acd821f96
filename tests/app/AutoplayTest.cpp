#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/GameRun.h"
#include "tests/support/TempDir.h"

namespace {

using dv::test::GameRun;

// One printed level row: level index result seconds shots hits heads taken.
struct Row {
    int level = 0;
    int index = 0;
    std::string result;
    float seconds = 0.0f;
    int shots = 0;
    int hits = 0;
    int heads = 0;
    int taken = 0;
};

// The rows of OUTPUT after its '#' lines and the column names; a line that does not read as a
// whole row fails the test.
std::vector<Row> RowsOf(const std::string& output) {
    std::vector<Row> rows;
    std::istringstream lines(output);
    std::string line;
    bool columnsSeen = false;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (!columnsSeen) {
            EXPECT_EQ(line.find("level"), line.find_first_not_of(' ')) << line;
            columnsSeen = true;
            continue;
        }
        std::istringstream fields(line);
        Row row;
        fields >> row.level >> row.index >> row.result >> row.seconds >> row.shots >> row.hits >>
            row.heads >> row.taken;
        EXPECT_TRUE(fields && (fields >> std::ws).eof()) << "not a row: '" << line << "'";
        rows.push_back(row);
    }
    EXPECT_TRUE(columnsSeen) << output;
    return rows;
}

class Autoplay : public ::testing::Test {
protected:
    GameRun Play(const std::string& args) const {
        return GameRun::Of("--headless " + args + " --profile " + profile.Path().string());
    }
    dv::test::TempDir profile{"autoplay"};
};

TEST_F(Autoplay, ThreeLevelsFromTheFirstAreWonWithOneWellFormedRowEach) {
    const GameRun run = Play("--autoplay 3 --level 0 --seed 3");
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    EXPECT_NE(run.output.find("# level = shown level number"), std::string::npos) << run.output;
    const std::vector<Row> rows = RowsOf(run.output);
    ASSERT_EQ(rows.size(), 3u) << run.output;
    for (int i = 0; i < 3; ++i) {
        const Row& row = rows[static_cast<std::size_t>(i)];
        SCOPED_TRACE("row " + std::to_string(i));
        EXPECT_EQ(row.index, i);
        EXPECT_EQ(row.level, i + 1);  // a fresh profile has no level multiplier
        EXPECT_EQ(row.result, "won") << run.output;
        EXPECT_GT(row.seconds, 0.0f);
        EXPECT_LT(row.seconds, 180.0f);
        EXPECT_GE(row.shots, 1);
        EXPECT_GE(row.hits, 1);
        EXPECT_LE(row.hits, row.shots);
        EXPECT_LE(row.heads, row.hits);
        EXPECT_LT(row.taken, 3);  // the third hit taken loses
    }
}

TEST_F(Autoplay, TheSameSeedPlaysTheSameLevelTheSameWay) {
    const GameRun first = Play("--autoplay 1 --level 0 --seed 11");
    const GameRun second = Play("--autoplay 1 --level 0 --seed 11");
    ASSERT_EQ(first.exitCode, 0) << first.output << first.errors;
    EXPECT_EQ(first.output, second.output);
}

TEST_F(Autoplay, TheIndexWrapsAfterTheTenthLayoutWhileTheShownNumberCounts) {
    const GameRun run = Play("--autoplay 2 --level 9 --seed 5");
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    const std::vector<Row> rows = RowsOf(run.output);
    ASSERT_EQ(rows.size(), 2u) << run.output;
    EXPECT_EQ(rows[0].index, 9);
    EXPECT_EQ(rows[0].level, 10);
    EXPECT_EQ(rows[1].index, 0);
    EXPECT_EQ(rows[1].level, 11);
}

TEST_F(Autoplay, ALevelThatNeverEndsTimesOutWithANonZeroExit) {
    // The profile, and a level scene whose run nothing can end: no player, no rail, no
    // opponents.
    const std::filesystem::path source = std::filesystem::path(DV_SOURCE_DIR) / "content";
    const std::filesystem::path content = profile / "content";
    std::filesystem::create_directories(content / "scenes");
    std::filesystem::copy_file(source / "settings.json", content / "settings.json");
    std::ofstream(content / "scenes" / "build.json") << R"(["Boot", "GamePlay"])";
    std::ofstream(content / "scenes" / "Boot.json")
        << R"({"objects": [{"name": "Controller", "components": [{"type": "Controller"}]}]})";
    std::ofstream(content / "scenes" / "GamePlay.json")
        << R"({"objects": [{"name": "Manager", "components": [{"type": "GamePlayManager"}]}]})";
    const GameRun run = Play("--autoplay 2 --seed 1 --content " + content.string());
    EXPECT_EQ(run.exitCode, 4) << run.output << run.errors;
    const std::vector<Row> rows = RowsOf(run.output);
    ASSERT_EQ(rows.size(), 1u) << run.output;  // the run stops at the level that did not end
    EXPECT_EQ(rows[0].result, "timeout");
    EXPECT_FLOAT_EQ(rows[0].seconds, 180.0f);
}

TEST_F(Autoplay, BadLevelCountsAndIndicesAreRefused) {
    const struct {
        const char* args;
        const char* option;
    } cases[] = {
        {"--autoplay 0", "--autoplay: must be 1 or more, not 0\n"},
        {"--autoplay -2", "--autoplay: must be 1 or more, not -2\n"},
        {"--autoplay 1 --level 10", "--level"},
        {"--autoplay 1 --level -1", "--level"},
    };
    for (const auto& c : cases) {
        const GameRun run = Play(c.args);
        EXPECT_NE(run.exitCode, 0) << c.args;
        EXPECT_NE((run.output + run.errors).find(c.option), std::string::npos)
            << c.args << ": " << run.output << run.errors;
    }
}

}  // namespace
