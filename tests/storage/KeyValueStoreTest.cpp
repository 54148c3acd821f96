/*
 * Checks that a KeyValueStore gives back ints, floats and strings exactly, by key and by type,
 * both at once and after the file is opened again. SavedCases supplies the values, while Save and
 * ExpectSaved choose the setter and getter by the type that the variant holds. Several tests close
 * the store and open another on the same file, so that the answer has to come from disk, and some
 * look into the file through SqliteFile. Where no file can be opened, the store must still work
 * for the run and log one error.
 */
#include "engine/storage/KeyValueStore.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/storage/StoreSchema.h"
#include "tests/storage/LogLines.h"
#include "tests/storage/SqliteFile.h"
#include "tests/support/TempDir.h"

namespace dv {
namespace {

using Value = std::variant<int, float, std::string>;

struct SavedCase {
    std::string key;
    Value value;
};

// Values that a lossy encoding would bend: extremes, float bit patterns a REAL column or a
// text round trip would not keep, and strings with bytes a C string would cut.
std::vector<SavedCase> SavedCases() {
    // Negative zero equals plain zero and a NaN equals nothing, so these entries need the
    // comparison of bits in ExpectSaved. 0x7fc01234 is a quiet NaN with 0x1234 in its low bits.
    // The string with a NUL inside is given its length, 3, because the constructor would otherwise
    // stop after "a". The empty key is a key like the others.
    return {
        {"Zero", 0},
        {"Level", 12},
        {"Negative", -7},
        {"IntMax", std::numeric_limits<int>::max()},
        {"IntMin", std::numeric_limits<int>::min()},
        {"Tenth", 0.1f},
        {"Tiny", 1e-30f},
        {"NegativeZero", -0.0f},
        {"Subnormal", std::numeric_limits<float>::denorm_min()},
        {"FloatMax", std::numeric_limits<float>::max()},
        {"NegativeInfinity", -std::numeric_limits<float>::infinity()},
        {"NaNWithPayload", std::bit_cast<float>(0x7fc01234u)},
        {"Name", std::string("Ranger")},
        {"EmptyString", std::string()},
        {"Unicode", std::string("Dust\xC5\xA1vale \xE2\x9C\x93")},
        {"EmbeddedNul", std::string("a\0b", 3)},
        {"Long", std::string(100000, 'x')},
        {"", std::string("value under the empty key")},
        {"key with spaces/and:punctuation", 5},
    };
}

void Save(KeyValueStore& store, const SavedCase& saved) {
    // The lambda is compiled once for each type in the variant. The if constexpr tests discard the
    // calls that do not fit; without them SetInt would be compiled with a string and the build
    // would fail.
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int>) store.SetInt(saved.key, v);
            if constexpr (std::is_same_v<T, float>) store.SetFloat(saved.key, v);
            if constexpr (std::is_same_v<T, std::string>) store.SetString(saved.key, v);
        },
        saved.value);
}

// Reads the key back as its own type, with a default that differs from the value saved.
void ExpectSaved(KeyValueStore& store, const SavedCase& saved) {
    SCOPED_TRACE("key '" + saved.key + "'");
    EXPECT_TRUE(store.HasKey(saved.key));
    if (const int* i = std::get_if<int>(&saved.value)) {
        // Flipping the lowest bit gives a default that always differs and cannot overflow: 12
        // becomes 13 and the largest int becomes one less, where adding 1 would overflow.
        EXPECT_EQ(store.GetInt(saved.key, *i ^ 1), *i);
    } else if (const float* f = std::get_if<float>(&saved.value)) {
        const float read = store.GetFloat(saved.key, 42.0f);
        // Compares bit patterns, because == would accept 0.0 for -0.0 and would reject a NaN that
        // came back unchanged.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(*f));
    } else {
        const auto& s = std::get<std::string>(saved.value);
        EXPECT_EQ(store.GetString(saved.key, "not this"), s);
    }
}

class KeyValueStoreTest : public ::testing::Test {
protected:
    test::TempDir dir{"kvstore"};
    std::filesystem::path file = dir / "profile.db";
};

TEST_F(KeyValueStoreTest, ValuesOfEveryTypeReadBackExactlyBeforeAndAfterReopening) {
    const auto cases = SavedCases();
    {
        // The scope closes this store before the second one opens, so the later reads depend on
        // what reached the file.
        auto store = KeyValueStore::Open(file);
        ASSERT_TRUE(store->IsPersistent());
        // Everything is saved before the first read, so a key that overwrote another one's value
        // is noticed.
        for (const auto& saved : cases) Save(*store, saved);
        for (const auto& saved : cases) ExpectSaved(*store, saved);
    }
    auto reopened = KeyValueStore::Open(file);
    ASSERT_TRUE(reopened->IsPersistent());
    for (const auto& saved : cases) ExpectSaved(*reopened, saved);
}

// Text that would change a statement built by joining strings, and every byte but NUL.
std::vector<std::string> HostileTexts() {
    std::string binary;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // never end. NUL is left to the "EmbeddedNul" entry of SavedCases.
    for (int byte = 1; byte < 256; ++byte) binary += static_cast<char>(byte);
    return {"'",
            "\"",
            "O'Brien",
            "'; DROP TABLE saved_values; --",
            "x' OR '1'='1",
            "\"); DELETE FROM saved_values; --",
            "?1 ?2 :key @key $key",
            "%_*?[]\\",
            binary};
}

TEST_F(KeyValueStoreTest, SqlMetacharactersInKeysAndValuesAreKeptAsTextAndTouchNoTable) {
    const std::vector<std::string> texts = HostileTexts();
    {
        auto store = KeyValueStore::Open(file);
        store->SetString("Before", "kept");
        // Each text serves as key and as part of the value, so both ways into the statement are
        // tried: the key ' gets the value '|'.
        for (const std::string& text : texts) store->SetString(text, text + "|" + text);
        // Each of these would match, or delete, every row if it reached the statement's text.
        EXPECT_FALSE(store->HasKey("' OR '1'='1"));
        store->DeleteKey("' OR '1'='1");
        store->DeleteKey("x' OR key <> '");
    }
    auto store = KeyValueStore::Open(file);
    EXPECT_EQ(store->GetString("Before"), "kept");
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 40));
        EXPECT_EQ(store->GetString(text, "missing"), text + "|" + text);
    }
    // The nine texts and "Before" make ten rows, so no row was lost and none was added by the
    // deletes above.
    EXPECT_EQ(test::SqliteFile::Text(file, "SELECT count(*) FROM saved_values"),
              std::to_string(texts.size() + 1));
    // sqlite_master lists indexes as well as tables, so the answer shows that saved_values is the
    // only object in the file.
    EXPECT_EQ(test::SqliteFile::Text(file, "SELECT group_concat(name) FROM sqlite_master"),
              "saved_values");
    EXPECT_EQ(test::SqliteFile::Text(file, "PRAGMA integrity_check"), "ok");
}

TEST_F(KeyValueStoreTest, AbsentKeysAnswerTheDefaultGiven) {
    auto store = KeyValueStore::Open(file);
    // Without a default given, the answer is 0, 0.0 or the empty string; the calls that name one
    // use a different value to tell the two apart.
    EXPECT_EQ(store->GetInt("Missing"), 0);
    EXPECT_EQ(store->GetInt("Missing", -3), -3);
    EXPECT_EQ(store->GetFloat("Missing"), 0.0f);
    EXPECT_EQ(store->GetFloat("Missing", 2.5f), 2.5f);
    EXPECT_EQ(store->GetString("Missing"), "");
    EXPECT_EQ(store->GetString("Missing", "fallback"), "fallback");
    EXPECT_FALSE(store->HasKey("Missing"));
}

TEST_F(KeyValueStoreTest, AGetOfAnotherTypeAnswersTheDefault) {
    auto store = KeyValueStore::Open(file);
    // Values a careless conversion would turn into a plausible answer of the asked type.
    store->SetInt("AnInt", 5);
    store->SetFloat("AFloat", 5.0f);
    store->SetString("AString", "5");

    // The defaults are chosen away from 5 and "5", so an answer made by converting the stored
    // value cannot pass for the default.
    EXPECT_EQ(store->GetFloat("AnInt", -1.0f), -1.0f);
    EXPECT_EQ(store->GetString("AnInt", "d"), "d");
    EXPECT_EQ(store->GetInt("AFloat", -1), -1);
    EXPECT_EQ(store->GetString("AFloat", "d"), "d");
    EXPECT_EQ(store->GetInt("AString", -1), -1);
    EXPECT_EQ(store->GetFloat("AString", -1.0f), -1.0f);
}

TEST_F(KeyValueStoreTest, ASetReplacesTheValueAndTypeOfAKey) {
    auto store = KeyValueStore::Open(file);
    store->SetInt("Key", 3);
    store->SetInt("Key", 4);
    EXPECT_EQ(store->GetInt("Key"), 4);
    store->SetString("Key", "now text");
    EXPECT_EQ(store->GetString("Key"), "now text");
    // The key now holds text, so the earlier 4 must not linger as an int beside it.
    EXPECT_EQ(store->GetInt("Key", -1), -1);
}

TEST_F(KeyValueStoreTest, DeletingForgetsOnlyWhatWasDeletedAndLasts) {
    {
        auto store = KeyValueStore::Open(file);
        store->SetInt("Cash", 100);
        store->SetFloat("Volume", 0.5f);
        store->SetString("Name", "Ranger");
        store->DeleteKey("Volume");
        // Deleting a key that was never saved must leave the other keys as they are.
        store->DeleteKey("NeverSaved");
        EXPECT_FALSE(store->HasKey("Volume"));
        // The default differs from the deleted 0.5, so a value that survived would be seen.
        EXPECT_EQ(store->GetFloat("Volume", 1.0f), 1.0f);
    }
    auto store = KeyValueStore::Open(file);
    EXPECT_FALSE(store->HasKey("Volume"));
    EXPECT_EQ(store->GetInt("Cash"), 100);
    EXPECT_EQ(store->GetString("Name"), "Ranger");

    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("Cash"));
    EXPECT_FALSE(store->HasKey("Name"));
    // The store has to stay usable after DeleteAll: a key that was just wiped can be saved again.
    store->SetInt("Cash", 1);
    EXPECT_EQ(store->GetInt("Cash"), 1);
    // Closes the store first, so the next one shows that both the wipe and the later set reached
    // the file.
    store.reset();
    auto afterDeleteAll = KeyValueStore::Open(file);
    EXPECT_FALSE(afterDeleteAll->HasKey("Name"));
    EXPECT_EQ(afterDeleteAll->GetInt("Cash"), 1);
}

TEST_F(KeyValueStoreTest, TwoStoresOnOneFileSeeEachOthersWritesAtOnce) {
    // Proves nothing is cached: each get reads the file as it is now.
    auto first = KeyValueStore::Open(file);
    // Both stores stay open together, and each reads what the other has just written with no
    // reopening in between.
    auto second = KeyValueStore::Open(file);
    first->SetInt("Level", 2);
    EXPECT_EQ(second->GetInt("Level"), 2);
    second->SetInt("Level", 3);
    EXPECT_EQ(first->GetInt("Level"), 3);
    second->DeleteKey("Level");
    EXPECT_FALSE(first->HasKey("Level"));
}

TEST_F(KeyValueStoreTest, TheFileCarriesOurMarkAndAWriteAheadLog) {
    // The temporary store is destroyed at the end of this statement, so the file is closed before
    // it is examined.
    KeyValueStore::Open(file)->SetInt("Level", 1);
    EXPECT_EQ(test::SqliteFile::Text(file, "PRAGMA application_id"),
              std::to_string(StoreSchema::kApplicationId));
    EXPECT_EQ(test::SqliteFile::Text(file, "PRAGMA user_version"),
              std::to_string(StoreSchema::kVersion));
    // SQLite keeps write-ahead logging as a property of the file, so a later connection reports it
    // too.
    EXPECT_EQ(test::SqliteFile::Text(file, "PRAGMA journal_mode"), "wal");
}

TEST_F(KeyValueStoreTest, MissingFoldersAreCreated) {
    const auto nested = dir / "a/b/c/profile.db";
    auto store = KeyValueStore::Open(nested);
    store->SetInt("Level", 9);
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_EQ(store->File(), nested);
    EXPECT_TRUE(std::filesystem::is_regular_file(nested));
    // Closes the store before the path is opened again, so the 9 has to come from the new file.
    store.reset();
    EXPECT_EQ(KeyValueStore::Open(nested)->GetInt("Level"), 9);
}

TEST_F(KeyValueStoreTest, AnUnusablePlaceGivesAStoreInMemoryForThisRun) {
    // Both fail for root too, unlike a read-only permission.
    test::TempDir blockers{"blocked"};
    // Makes a folder with the very name the store wants for its file.
    std::filesystem::create_directories(blockers / "profile.db");
    { std::ofstream(blockers / "plain-file") << "x"; }
    const std::vector<std::filesystem::path> unusable = {
        blockers / "profile.db",             // a folder where the file should be
        blockers / "plain-file/profile.db",  // a file where the folder should be
    };
    for (const auto& place : unusable) {
        SCOPED_TRACE(place.string());
        // A capture per place, so the single error expected below belongs to this place alone.
        test::LogCapture log;
        auto store = KeyValueStore::Open(place);
        EXPECT_FALSE(store->IsPersistent());
        // Sets and gets must go on working without a file, so callers need no separate path for
        // this case.
        store->SetInt("Level", 4);
        store->SetString("Name", "Ranger");
        EXPECT_EQ(store->GetInt("Level"), 4);
        EXPECT_EQ(store->GetString("Name"), "Ranger");
        const auto errors = test::LinesAt(log, spdlog::level::err);
        ASSERT_EQ(errors.size(), 1u);
        // The message has to name the place that failed and say that values will not last.
        EXPECT_NE(errors[0].find(place.string()), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("in memory only"), std::string::npos) << errors[0];
    }
    // What stood in the way must be left as it was, neither removed nor replaced: the folder is
    // still a folder and the plain file still holds its one byte.
    EXPECT_TRUE(std::filesystem::is_directory(blockers / "profile.db"));
    EXPECT_EQ(std::filesystem::file_size(blockers / "plain-file"), 1u);
}

}  // namespace
}  // namespace dv
