// What runs of the game binary leave of the player's saved game: the profile at its default
// place ($XDG_DATA_HOME/dustvale), seeded with a game in progress and read back afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "engine/storage/KeyValueStore.h"
#include "tests/support/GameRun.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

namespace {

using dv::test::GameRun;

constexpr const char* kCurrentLevel = "DustvaleCurrentLevel";
constexpr const char* kLevelMultiplier = "DustvaleLevelMultiplier";

// Every file below FOLDER by its path, with its bytes.
std::map<std::string, std::string> FilesIn(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    if (!std::filesystem::exists(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ostringstream bytes;
        bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        files[std::filesystem::relative(entry.path(), folder).string()] = bytes.str();
    }
    return files;
}

// A player's profile at the default place, at level index 4 of the third round (multiplier
// 20), and a temporary folder of the game's own.
class SavedGame : public ::testing::Test {
protected:
    SavedGame() {
        auto store = dv::KeyValueStore::Open(profile / "profile.db");
        store->SetInt(kCurrentLevel, 4);
        store->SetInt(kLevelMultiplier, 20);
    }

    struct Saved {
        int currentLevel;
        int levelMultiplier;
    };
    Saved ReadBack() const {
        auto store = dv::KeyValueStore::Open(profile / "profile.db");
        return {store->GetInt(kCurrentLevel, -1), store->GetInt(kLevelMultiplier, -1)};
    }

    dv::test::TempDir dataHome{"data-home"};
    dv::test::TempDir temp{"game-temp"};
    dv::test::ScopedEnv xdg{"XDG_DATA_HOME", dataHome.Path().string()};
    dv::test::ScopedEnv tmpdir{"TMPDIR", temp.Path().string()};
    const std::filesystem::path profile = dataHome / "dustvale";
};

TEST_F(SavedGame, RunsThatPickTheirLevelLeaveTheProfileUntouched) {
    const auto shot = temp / "shot.png";
    const struct {
        std::string args;
        std::string output;  // what shows the run played on the player's progress
    } cases[] = {
        {"--screenshot " + shot.string() + " --level 9", ""},
        {"--headless --level 2 --frames 5 --log-level info", "scene 'GamePlay'"},
        // The copy starts from the player's profile: the menu's play button starts the saved
        // level, and the shown number counts on from it.
        {"--headless --autoplay 3 --seed 3", "\n   25     4 "},
        {"--headless", "# autoplay: 3 level(s) from index 4"},  // the demo without a window
    };
    const auto before = FilesIn(profile);
    ASSERT_EQ(before.size(), 1u) << "the seeded profile.db alone";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const GameRun run = GameRun::Of(c.args);
        ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
        EXPECT_NE((run.output + run.errors).find(c.output), std::string::npos)
            << run.output << run.errors;
        EXPECT_TRUE(FilesIn(profile) == before) << "the player's folder changed";
        std::filesystem::remove(shot);
        EXPECT_TRUE(std::filesystem::is_empty(temp.Path()))
            << "the throw-away profile went with the run";
    }
    const Saved saved = ReadBack();
    EXPECT_EQ(saved.currentLevel, 4);
    EXPECT_EQ(saved.levelMultiplier, 20);
}

TEST_F(SavedGame, TheLevelSceneAloneResumesTheSavedLevelAndKeepsIt) {
    const GameRun run = GameRun::Of("--headless --scene GamePlay --frames 30");
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    const Saved saved = ReadBack();
    EXPECT_EQ(saved.currentLevel, 4);
    EXPECT_EQ(saved.levelMultiplier, 20);
}

TEST_F(SavedGame, AProfileNamedOnPurposeIsPlayedOn) {
    const auto shot = temp / "shot.png";
    const GameRun run =
        GameRun::Of("--screenshot " + shot.string() + " --level 9 --profile " + profile.string());
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    EXPECT_EQ(ReadBack().currentLevel, 9);
}

}  // namespace
