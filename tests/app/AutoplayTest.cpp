#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/GameRun.h"
#include "tests/support/TempDir.h"

namespace {

using dv::test::GameRun;

// One printed level row: level index result seconds shots hits heads taken dial gun reward
// bonus cash gold.
struct Row {
    int level = 0;
    int index = 0;
    std::string result;
    float seconds = 0.0f;
    int shots = 0;
    int hits = 0;
    int heads = 0;
    int taken = 0;
    std::string dial;
    std::string gun;
    int reward = 0;
    int bonus = 0;
    int cash = 0;
    int gold = 0;
};

// The run's closing line: "# cash: S at the start + R level rewards + G dial, gifts and packs -
// P spent = E; the profile holds F".
struct CashLine {
    int start = 0, rewards = 0, gains = 0, spent = 0, expected = 0, held = -1;
};

CashLine CashLineOf(const std::string& output) {
    CashLine cash;
    const std::size_t at = output.find("# cash: ");
    EXPECT_NE(at, std::string::npos) << output;
    if (at == std::string::npos) return cash;
    const int read = std::sscanf(output.c_str() + at,
                                 "# cash: %d at the start + %d level rewards + %d dial, gifts and "
                                 "packs - %d spent = %d; the profile holds %d",
                                 &cash.start, &cash.rewards, &cash.gains, &cash.spent,
                                 &cash.expected, &cash.held);
    EXPECT_EQ(read, 6) << output.substr(at);
    return cash;
}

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
            row.heads >> row.taken >> row.dial >> row.gun >> row.reward >> row.bonus >> row.cash >>
            row.gold;
        EXPECT_TRUE(fields && (fields >> std::ws).eof()) << "not a row: '" << line << "'";
        rows.push_back(row);
    }
    EXPECT_TRUE(columnsSeen) << output;
    return rows;
}

// A declined dial pays nothing beyond the level's reward; a watched one adds the multiple of its
// band (x2 adds 2, x3 adds 3, x4 adds 3, x5 adds 5 rewards) or nothing in the outer band.
void ExpectTheDialPaidItsBand(const Row& row) {
    ASSERT_GT(row.reward, 0) << "a won level pays its reward";
    if (row.dial == "no") {
        EXPECT_EQ(row.bonus, 0);
        return;
    }
    EXPECT_EQ(row.dial, "yes");
    EXPECT_EQ(row.bonus % row.reward, 0) << row.bonus;
    const int multiple = row.bonus / row.reward;
    EXPECT_TRUE(multiple == 0 || multiple == 2 || multiple == 3 || multiple == 5) << multiple;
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
        ExpectTheDialPaidItsBand(row);
    }
}

TEST_F(Autoplay, TheSameSeedPlaysTheSameLevelTheSameWay) {
    // Each on a fresh profile: the second would otherwise start with the first's cash.
    const dv::test::TempDir other{"autoplay-again"};
    const GameRun first = Play("--autoplay 1 --level 0 --seed 11");
    const GameRun second = GameRun::Of("--headless --autoplay 1 --level 0 --seed 11 --profile " +
                                       other.Path().string());
    ASSERT_EQ(first.exitCode, 0) << first.output << first.errors;
    EXPECT_EQ(first.output, second.output);
}

// The rows of one level played on a fresh profile by BOT with SEED and EXTRA arguments.
std::vector<Row> OneLevel(const std::string& bot, int level, int seed,
                          const std::string& extra = "") {
    const dv::test::TempDir fresh{"autoplay-bot"};
    const GameRun run = GameRun::Of("--headless --autoplay 1 --level " + std::to_string(level) +
                                    " --seed " + std::to_string(seed) + " --bot " + bot + " " +
                                    extra + " --profile " + fresh.Path().string());
    EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
    return RowsOf(run.output);
}

bool SameRows(const std::vector<Row>& a, const std::vector<Row>& b) {
    const auto fields = [](const Row& r) {
        return std::tie(r.level, r.index, r.result, r.seconds, r.shots, r.hits, r.heads, r.taken,
                        r.dial, r.gun, r.reward, r.bonus, r.cash, r.gold);
    };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](const Row& x, const Row& y) { return fields(x) == fields(y); });
}

TEST_F(Autoplay, TheCasualBotReplaysASeedAndPlaysAnotherSeedDifferently) {
    const dv::test::TempDir other{"autoplay-casual-again"};
    const GameRun first = Play("--autoplay 2 --level 0 --seed 11 --bot casual");
    const GameRun second = GameRun::Of(
        "--headless --autoplay 2 --level 0 --seed 11 --bot casual "
        "--profile " +
        other.Path().string());
    ASSERT_EQ(first.exitCode, 0) << first.output << first.errors;
    EXPECT_NE(first.output.find("seed 11, casual bot\n"), std::string::npos) << first.output;
    EXPECT_EQ(first.output, second.output);
    // Its reactions and aim are drawn from --seed, not fixed.
    const std::vector<Row> elsewhere = OneLevel("casual", 0, 12);
    ASSERT_EQ(elsewhere.size(), 1u);
    EXPECT_FALSE(SameRows({RowsOf(first.output).front()}, elsewhere)) << first.output;
}

TEST_F(Autoplay, TheCasualBotMissesMoreAndTakesLongerThanThePerfectOneOnTheSameLevels) {
    // Summed over a few seeds and two levels, so that one lucky game cannot decide it.
    struct Totals {
        int shots = 0, hits = 0;
        float seconds = 0.0f;
    };
    const auto play = [](const std::string& bot) {
        Totals totals;
        for (const int level : {0, 5}) {
            for (const int seed : {1, 2, 3}) {
                for (const Row& row : OneLevel(bot, level, seed)) {
                    totals.shots += row.shots;
                    totals.hits += row.hits;
                    totals.seconds += row.seconds;
                }
            }
        }
        return totals;
    };
    const Totals perfect = play("perfect");
    const Totals casual = play("casual");
    ASSERT_GT(perfect.shots, 0);
    ASSERT_GT(casual.shots, 0);
    EXPECT_LT(casual.hits * perfect.shots, perfect.hits * casual.shots)
        << "casual " << casual.hits << " of " << casual.shots << ", perfect " << perfect.hits
        << " of " << perfect.shots;
    EXPECT_GT(casual.seconds, perfect.seconds);
}

TEST_F(Autoplay, TheCasualBotGivenThePerfectNumbersPlaysAsThePerfectBot) {
    // Every number of the skill comes from the settings: with the perfect player's, the casual
    // player's game is the perfect one's, row for row.
    const std::string perfectNumbers =
        "--set bot.casual.reactionMinSeconds=0.1 --set bot.casual.reactionMaxSeconds=0.25 "
        "--set bot.casual.newTargetMinSeconds=0 --set bot.casual.newTargetMaxSeconds=0 "
        "--set bot.casual.headChance=0.8 --set bot.casual.fingertipPixels=4 "
        "--set bot.casual.aimSpreadMetres=0 --set bot.casual.missChance=0";
    for (const int seed : {4, 9}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const std::vector<Row> perfect = OneLevel("perfect", 1, seed);
        ASSERT_EQ(perfect.size(), 1u);
        EXPECT_TRUE(SameRows(perfect, OneLevel("casual", 1, seed, perfectNumbers)));
        EXPECT_FALSE(SameRows(perfect, OneLevel("casual", 1, seed)));
    }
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
    // The game's own content, but a level scene whose run nothing can end: no player, no rail,
    // no opponents.
    const std::filesystem::path content = profile / "content";
    std::filesystem::copy(std::filesystem::path(DV_SOURCE_DIR) / "content", content,
                          std::filesystem::copy_options::recursive);
    std::ofstream(content / "scenes" / "GamePlay.json")
        << R"({"objects": [{"name": "Manager", "components": [{"type": "GamePlayManager"}]}]})";
    const GameRun run = Play("--autoplay 2 --seed 1 --content " + content.string());
    EXPECT_EQ(run.exitCode, 4) << run.output << run.errors;
    const std::vector<Row> rows = RowsOf(run.output);
    ASSERT_EQ(rows.size(), 1u) << run.output;  // the run stops at the level that did not end
    EXPECT_EQ(rows[0].result, "timeout");
    EXPECT_FLOAT_EQ(rows[0].seconds, 180.0f);
}

TEST_F(Autoplay, TwelveLevelsFromAFreshStartRunInOrderPayWhatTheyBookAndTheNextRunGoesOn) {
    const GameRun run = Play("--autoplay 12 --seed 7");
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    const std::vector<Row> rows = RowsOf(run.output);
    ASSERT_EQ(rows.size(), 12u) << run.output;
    int rewards = 0;
    int wins = 0;
    for (int i = 0; i < 12; ++i) {
        const Row& row = rows[static_cast<std::size_t>(i)];
        SCOPED_TRACE("row " + std::to_string(i));
        EXPECT_EQ(row.level, i + 1) << run.output;
        EXPECT_EQ(row.index, i % 10);
        ASSERT_EQ(row.result, "won") << run.output;
        ExpectTheDialPaidItsBand(row);
        rewards += row.reward;
        ++wins;
        // The progression's bar fills over five wins and then offers its special weapon.
        EXPECT_EQ(row.gun, wins % 5 == 0 ? "yes" : "-") << run.output;
    }
    const CashLine cash = CashLineOf(run.output);
    EXPECT_EQ(cash.rewards, rewards);
    EXPECT_EQ(cash.expected, cash.held) << run.output;
    EXPECT_EQ(cash.held, rows.back().cash);

    const GameRun next = Play("--autoplay 1 --seed 7");
    ASSERT_EQ(next.exitCode, 0) << next.output << next.errors;
    const std::vector<Row> more = RowsOf(next.output);
    ASSERT_EQ(more.size(), 1u) << next.output;
    EXPECT_EQ(more[0].level, 13);
    EXPECT_EQ(more[0].index, 2);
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
        {"--autoplay 1 --bot expert", "--bot: expert not in {perfect,casual}\n"},
        {"--autoplay 1 --bot", "--bot"},
    };
    for (const auto& c : cases) {
        const GameRun run = Play(c.args);
        EXPECT_NE(run.exitCode, 0) << c.args;
        EXPECT_NE((run.output + run.errors).find(c.option), std::string::npos)
            << c.args << ": " << run.output << run.errors;
    }
}

}  // namespace
