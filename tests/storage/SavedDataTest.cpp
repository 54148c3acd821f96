/*
 * Exercises the static SavedData facade with and without an installed KeyValueStore. Each test
 * opens its store on a file in its own temporary folder and installs a raw pointer to it, keeping
 * the ownership itself. The first test compares the facade with a second store on the same file,
 * and the second counts the errors logged while nothing is installed.
 */
#include "engine/storage/SavedData.h"

#include <gtest/gtest.h>

#include "engine/storage/KeyValueStore.h"
#include "tests/storage/LogLines.h"
#include "tests/support/TempDir.h"

namespace dv {
namespace {

class SavedDataTest : public ::testing::Test {
protected:
    // The installed pointer is process-wide, so it is cleared after each test to keep the next one
    // from starting with this one's store.
    void TearDown() override { SavedData::Install(nullptr); }

    test::TempDir dir{"saveddata"};
    std::filesystem::path file = dir / "profile.db";
};

TEST_F(SavedDataTest, CallsReachTheInstalledStoreAndItsFile) {
    auto store = KeyValueStore::Open(file);
    SavedData::Install(store.get());
    SavedData::SetInt("DustvaleCurrentLevel", 4);
    SavedData::SetFloat("MusicVolume", 0.25f);
    SavedData::SetString("PlayerName", "Ranger");
    SavedData::SetInt("Temporary", 1);
    SavedData::DeleteKey("Temporary");

    EXPECT_EQ(SavedData::GetInt("DustvaleCurrentLevel", 0), 4);
    EXPECT_EQ(SavedData::GetFloat("MusicVolume", 1.0f), 0.25f);
    EXPECT_EQ(SavedData::GetString("PlayerName", ""), "Ranger");
    EXPECT_TRUE(SavedData::HasKey("PlayerName"));
    // Written and then deleted above, so this shows that DeleteKey removes an entry and leaves
    // PlayerName alone.
    EXPECT_FALSE(SavedData::HasKey("Temporary"));
    // A store of its own on the file sees the same values: the facade wrote them through.
    auto other = KeyValueStore::Open(file);
    EXPECT_EQ(other->GetInt("DustvaleCurrentLevel"), 4);
    EXPECT_EQ(other->GetString("PlayerName"), "Ranger");

    SavedData::DeleteAll();
    // The second store was opened before DeleteAll, so it must notice a deletion made through
    // another connection.
    EXPECT_FALSE(other->HasKey("DustvaleCurrentLevel"));
}

TEST_F(SavedDataTest, WithoutAStoreGetsAnswerDefaultsSetsAreDroppedAndOneErrorIsLogged) {
    auto store = KeyValueStore::Open(file);
    test::LogCapture log;
    SavedData::Install(nullptr);
    SavedData::SetInt("DustvaleCurrentLevel", 4);
    SavedData::SetFloat("MusicVolume", 0.5f);
    SavedData::SetString("PlayerName", "Ranger");
    SavedData::DeleteAll();
    EXPECT_EQ(SavedData::GetInt("DustvaleCurrentLevel", 2), 2);
    EXPECT_EQ(SavedData::GetFloat("MusicVolume", 1.0f), 1.0f);
    EXPECT_EQ(SavedData::GetString("PlayerName", "nobody"), "nobody");
    EXPECT_FALSE(SavedData::HasKey("PlayerName"));
    // Eight calls were made without a store, yet they share a single error line.
    EXPECT_EQ(test::LinesAt(log, spdlog::level::err).size(), 1u);

    // Dropped means dropped: installing the store later does not bring them back.
    SavedData::Install(store.get());
    EXPECT_FALSE(SavedData::HasKey("DustvaleCurrentLevel"));
    EXPECT_FALSE(SavedData::HasKey("PlayerName"));

    // Uninstalling again is a new stretch without a store, reported once more.
    SavedData::Install(nullptr);
    SavedData::GetInt("DustvaleCurrentLevel");
    SavedData::GetInt("DustvaleCurrentLevel");
    // The log still holds the first stretch's line, so two means that both calls above added just
    // one.
    EXPECT_EQ(test::LinesAt(log, spdlog::level::err).size(), 2u);
}

}  // namespace
}  // namespace dv
