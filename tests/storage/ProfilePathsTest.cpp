/*
 * Checks how the profile folder is chosen from an override, XDG_DATA_HOME and HOME, and that the
 * store file is profile.db inside it. A table of cases covers the order of precedence, and a
 * second test covers a missing HOME.
 */
#include "engine/storage/ProfilePaths.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/ScopedEnv.h"

namespace dv {
namespace {

namespace fs = std::filesystem;

struct FolderCase {
    std::string name;
    std::optional<std::string> xdgDataHome;
    std::optional<fs::path> override;
    fs::path expected;
};

TEST(ProfilePathsTest, TheFolderFollowsTheOverrideThenXdgDataHomeThenHome) {
    const std::vector<FolderCase> cases = {
        {"absolute XDG_DATA_HOME", "/data/xdg", std::nullopt, "/data/xdg/dustvale"},
        {"XDG_DATA_HOME unset", std::nullopt, std::nullopt, "/home/player/.local/share/dustvale"},
        {"XDG_DATA_HOME empty", "", std::nullopt, "/home/player/.local/share/dustvale"},
        {"relative XDG_DATA_HOME is ignored", "relative/data", std::nullopt,
         "/home/player/.local/share/dustvale"},
        {"override wins over XDG_DATA_HOME", "/data/xdg", fs::path("/tmp/my-profile"),
         "/tmp/my-profile"},
        {"relative override is kept as given", std::nullopt, fs::path("saves"), "saves"},
        {"empty override means none", "/data/xdg", fs::path(), "/data/xdg/dustvale"},
    };
    // HOME is fixed for the whole table, so rows that fall through to it have a known answer.
    test::ScopedEnv home("HOME", "/home/player");
    for (const auto& folderCase : cases) {
        SCOPED_TRACE(folderCase.name);
        // Set anew for each row: nullopt stands for an unset variable, "" for one that is set but
        // empty.
        test::ScopedEnv xdg("XDG_DATA_HOME", folderCase.xdgDataHome);
        EXPECT_EQ(ProfilePaths::ProfileFolder(folderCase.override), folderCase.expected);
        // The override "saves", for instance, must give "saves/profile.db".
        EXPECT_EQ(ProfilePaths::StoreFile(folderCase.override), folderCase.expected / "profile.db");
    }
}

TEST(ProfilePathsTest, WithoutHomeTheAccountsHomeFolderIsUsed) {
    test::ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
    test::ScopedEnv home("HOME", std::nullopt);
    const fs::path folder = ProfilePaths::ProfileFolder(std::nullopt);
    // The real home folder differs between machines, so only the shape is checked: an absolute
    // path ending in share/dustvale.
    EXPECT_TRUE(folder.is_absolute()) << folder;
    EXPECT_EQ(folder.filename(), "dustvale");
    EXPECT_EQ(folder.parent_path().filename(), "share");
}

}  // namespace
}  // namespace dv
