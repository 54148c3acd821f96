/*
 * Checks what KeyValueStore::Open does with a file that is damaged, foreign, too new or locked.
 * The first two kinds must be moved aside with their bytes intact and give way to a fresh store;
 * the last two must stay where they are while the store works without persistence. Helpers plant
 * the files, AsideFiles finds the moved ones by the form of their names, and the captured log
 * tells the outcomes apart: a warning for a file set aside, an error for a store that is not
 * persistent.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/KeyValueStore.h"
#include "engine/storage/StoreSchema.h"
#include "tests/storage/FileBytes.h"
#include "tests/storage/LogLines.h"
#include "tests/storage/SqliteFile.h"
#include "tests/support/TempDir.h"

namespace dv {
namespace {

namespace fs = std::filesystem;

// The seed is fixed, so each run plants the same bytes and a failure can be repeated.
std::string RandomBytes(std::size_t count) {
    std::mt19937 random(1234);
    std::string bytes(count, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random() & 0xff);
    return bytes;
}

// A real profile big enough to span many pages, cut in half.
void WriteTruncatedStore(const fs::path& file) {
    {
        // The inner scope closes the store before the file is cut, so nothing is written to it
        // afterwards. The 300 values of 200 characters come to 60,000 bytes of text.
        auto store = KeyValueStore::Open(file);
        for (int i = 0; i < 300; ++i)
            store->SetString("Key" + std::to_string(i),
                             std::string(200, static_cast<char>('a' + i % 26)));
    }
    // The front half keeps the SQLite header, so the file still passes for a database at first
    // sight while later pages are gone.
    fs::resize_file(file, fs::file_size(file) / 2);
}

// Sets no application id, which SQLite then reports as 0.
void WriteForeignDatabase(const fs::path& file) {
    test::SqliteFile::Exec(file,
                           "CREATE TABLE scores (name TEXT, points INTEGER);"
                           "INSERT INTO scores VALUES ('someone', 99);");
}

// Our very table, even our key, but another program's mark: the mark decides.
void WriteOtherApplicationId(const fs::path& file) {
    // The planted 7 must never be answered: the test expects this key to read 0 in the fresh
    // store. The id set here comes back in the warning text that RecoveryCases asks for.
    test::SqliteFile::Exec(file, std::string(StoreSchema::kCreateTable) +
                                     "; INSERT INTO saved_values VALUES "
                                     "('DustvaleCurrentLevel', 1, 7);"
                                     "PRAGMA application_id = 305419896;");
}

void WriteOurMarkWithoutTable(const fs::path& file) {
    // The reverse of the case above: the mark is right but saved_values is missing, and that
    // counts as damaged, not as foreign.
    test::SqliteFile::Exec(
        file, "PRAGMA application_id = " + std::to_string(StoreSchema::kApplicationId) +
                  "; CREATE TABLE other (x);");
}

struct RecoveryCase {
    std::string name;
    // Creates the file at the path it is given; the test runs it before the store is opened.
    std::function<void(const fs::path&)> plant;
    std::string asideLabel;  // empty: the file is fine to use as it is
    std::string foundText;   // what the warning must say was found
};

// Zero length is the one case without a label: SQLite takes an empty file for a new database, so
// it is used in place and no warning is expected.
std::vector<RecoveryCase> RecoveryCases() {
    return {
        {"garbage", [](const fs::path& f) { test::FileBytes::Write(f, RandomBytes(3000)); },
         "damaged", "not a SQLite database"},
        {"a few bytes", [](const fs::path& f) { test::FileBytes::Write(f, "hello"); }, "damaged",
         "not a SQLite database"},
        {"truncated store", WriteTruncatedStore, "damaged", "damaged"},
        {"zero length", [](const fs::path& f) { test::FileBytes::Write(f, ""); }, "", ""},
        {"foreign database", WriteForeignDatabase, "foreign", "another program's SQLite database"},
        {"other application id", WriteOtherApplicationId, "foreign", "application id 305419896"},
        {"our mark, no table", WriteOurMarkWithoutTable, "damaged", "no saved values table"},
    };
}

bool AllDigits(std::string_view text, std::size_t count) {
    // An empty text with a count of 0 passes, which is why IsAsideName also asks for more than a
    // lone dash.
    return text.size() == count &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// NAME is FILE.LABEL-YYYYMMDD-HHMMSS, or that with "-2", "-3"... after it.
bool IsAsideName(const std::string& name, const std::string& file) {
    for (const std::string label : {"damaged", "foreign"}) {
        const std::string prefix = file + "." + label + "-";
        if (!name.starts_with(prefix)) continue;
        const std::string_view stamp = std::string_view(name).substr(prefix.size());
        // The stamp is 8 digits, a dash at index 8 and 6 digits from index 9, 15 characters in
        // all. The length is tested first so that the index and the cuts stay in range.
        if (stamp.size() < 15 || !AllDigits(stamp.substr(0, 8), 8) || stamp[8] != '-' ||
            !AllDigits(stamp.substr(9, 6), 6))
            return false;
        // For a second file within the same second this is "-2". For a journal file set aside it
        // is "-wal", which fails the digit test, so journals are not counted as databases of their
        // own.
        const std::string_view rest = stamp.substr(15);
        return rest.empty() ||
               (rest[0] == '-' && AllDigits(rest.substr(1), rest.size() - 1) && rest.size() > 1);
    }
    return false;
}

// Files set aside beside FILE.
std::vector<fs::path> AsideFiles(const fs::path& file) {
    // A directory is listed in no particular order, so a caller that compares several files has to
    // sort.
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(file.parent_path()))
        if (IsAsideName(entry.path().filename().string(), file.filename().string()))
            found.push_back(entry.path());
    return found;
}

class KeyValueStoreRecoveryTest : public ::testing::Test {
protected:
    test::TempDir dir{"recovery"};
    fs::path file = dir / "profile.db";
};

TEST_F(KeyValueStoreRecoveryTest, AnUnusableFileIsMovedAsideWithItsBytesAndAFreshStoreStarts) {
    for (const auto& recovery : RecoveryCases()) {
        SCOPED_TRACE(recovery.name);
        // A folder per case, so files set aside by one case are not counted in the next.
        test::TempDir caseDir{"case"};
        const fs::path caseFile = caseDir / "profile.db";
        recovery.plant(caseFile);
        // Read before Open, which may move the file away and put a new one under its name.
        const std::string original = test::FileBytes::Read(caseFile);

        // Covers both openings below, so setting the fresh file aside on the second one would show
        // as an extra warning.
        test::LogCapture log;
        {
            auto store = KeyValueStore::Open(caseFile);
            ASSERT_TRUE(store->IsPersistent());
            EXPECT_EQ(store->GetInt("DustvaleCurrentLevel"), 0);
            store->SetInt("DustvaleCurrentLevel", 3);
        }
        // The fresh file is accepted as ours from now on and keeps what was saved.
        EXPECT_EQ(KeyValueStore::Open(caseFile)->GetInt("DustvaleCurrentLevel"), 3);

        const auto aside = AsideFiles(caseFile);
        const auto warnings = test::LinesAt(log, spdlog::level::warn);
        EXPECT_TRUE(test::LinesAt(log, spdlog::level::err).empty());
        if (recovery.asideLabel.empty()) {
            EXPECT_TRUE(aside.empty());
            EXPECT_TRUE(warnings.empty());
            continue;
        }
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_NE(aside[0].filename().string().find("." + recovery.asideLabel + "-"),
                  std::string::npos);
        EXPECT_EQ(test::FileBytes::Read(aside[0]), original);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(recovery.foundText), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find(aside[0].string()), std::string::npos) << warnings[0];
    }
}

TEST_F(KeyValueStoreRecoveryTest, JournalFilesGoAsideWithTheirDatabase) {
    test::FileBytes::Write(file, RandomBytes(5000));
    const std::vector<std::string> suffixes = {"-wal", "-shm", "-journal"};
    // Each journal file holds its own suffix as content, so a mix-up between them would be
    // noticed.
    for (const auto& suffix : suffixes) test::FileBytes::Write(file.string() + suffix, suffix);

    KeyValueStore::Open(file)->SetInt("Level", 1);

    const auto aside = AsideFiles(file);
    ASSERT_EQ(aside.size(), 1u);
    for (const auto& suffix : suffixes) {
        SCOPED_TRACE(suffix);
        EXPECT_EQ(test::FileBytes::Read(aside[0].string() + suffix), suffix);
    }
    // Only this suffix is checked for absence: the fresh store uses a write-ahead log and may have
    // -wal and -shm files of its own.
    EXPECT_FALSE(fs::exists(file.string() + "-journal"));
}

TEST_F(KeyValueStoreRecoveryTest, EachSetAsideKeepsItsOwnFileEvenWithinOneSecond) {
    for (int i = 0; i < 3; ++i) {
        test::FileBytes::Write(file, "broken " + std::to_string(i));
        // The temporary store closes at the end of this statement, before the next round
        // overwrites its file. Rounds that fall into the same second get the same stamp, so the
        // names need a counter to stay apart.
        KeyValueStore::Open(file);
    }
    std::vector<std::string> contents;
    for (const auto& aside : AsideFiles(file)) contents.push_back(test::FileBytes::Read(aside));
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"broken 0", "broken 1", "broken 2"}));
}

TEST_F(KeyValueStoreRecoveryTest, AFileFromANewerGameIsLeftUntouched) {
    // Mark and table are right and only the version is ahead, so the file is neither damaged nor
    // foreign.
    test::SqliteFile::Exec(file, std::string(StoreSchema::kCreateTable) +
                                     "; INSERT INTO saved_values VALUES ('Level', 1, 8);"
                                     "PRAGMA application_id = " +
                                     std::to_string(StoreSchema::kApplicationId) +
                                     "; PRAGMA user_version = 99;");
    const std::string original = test::FileBytes::Read(file);

    test::LogCapture log;
    {
        auto store = KeyValueStore::Open(file);
        EXPECT_FALSE(store->IsPersistent());
        store->SetInt("Level", 2);
        EXPECT_EQ(store->GetInt("Level"), 2);
    }
    // Compared byte for byte after the store has closed. This would also catch a mere switch to
    // write-ahead logging, which SQLite records in the file's header.
    EXPECT_EQ(test::FileBytes::Read(file), original);
    EXPECT_TRUE(AsideFiles(file).empty());
    const auto errors = test::LinesAt(log, spdlog::level::err);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("newer version"), std::string::npos) << errors[0];
}

TEST_F(KeyValueStoreRecoveryTest, AFileLockedByAnotherProgramIsNotTakenForDamaged) {
    KeyValueStore::Open(file)->SetInt("Level", 6);
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
    // With a write-ahead log, BEGIN EXCLUSIVE alone still lets others read; the exclusive locking
    // mode shuts them out as well.
    ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);

    test::LogCapture log;
    auto blocked = KeyValueStore::Open(file, std::chrono::milliseconds(100));
    EXPECT_FALSE(blocked->IsPersistent());
    // A warning goes with a file set aside, so none may appear for a file that is merely busy.
    EXPECT_TRUE(test::LinesAt(log, spdlog::level::warn).empty());
    ASSERT_EQ(test::LinesAt(log, spdlog::level::err).size(), 1u);
    EXPECT_TRUE(AsideFiles(file).empty());

    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    // Exclusive locking mode keeps its locks after COMMIT, so the connection has to close before
    // the file can be opened again.
    sqlite3_close(holder);
    auto store = KeyValueStore::Open(file);
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_EQ(store->GetInt("Level"), 6);
}

}  // namespace
}  // namespace dv
