// The saved profile is read and written without a cache, so its cost per call matters: these
// compare KeyValueStore with the bare SQLite calls it wraps, on the same kind of file (WAL,
// synchronous NORMAL, the same table). Targets: get within 1.5x of raw, set within 1.2x.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/KeyValueStore.h"

namespace {

constexpr int kKeyCount = 1000;

std::filesystem::path FreshFolder(const std::string& name) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("dv-bench-" + name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

std::vector<std::string> KeyNames() {
    std::vector<std::string> keys;
    for (int i = 0; i < kKeyCount; ++i) keys.push_back("DustvaleLevel" + std::to_string(i));
    return keys;
}

// A profile holding every key, made by the store so both sides read the very same layout.
std::filesystem::path FilledProfile(const std::string& name, const std::vector<std::string>& keys) {
    const auto file = FreshFolder(name) / "profile.db";
    auto store = dv::KeyValueStore::Open(file);
    for (int i = 0; i < kKeyCount; ++i) store->SetInt(keys[i], i);
    return file;
}

// A bare connection set up as the store sets up its own.
sqlite3* OpenRaw(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db,
                    SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_exec(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL", nullptr, nullptr,
                 nullptr);
    return db;
}

sqlite3_stmt* Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    return statement;
}

void RemoveProfile(const std::filesystem::path& file) {
    std::filesystem::remove_all(file.parent_path());
}

void BM_StoreGetInt(benchmark::State& state) {
    const auto keys = KeyNames();
    const auto file = FilledProfile("store-get", keys);
    auto store = dv::KeyValueStore::Open(file);
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store->GetInt(keys[i]));
        i = (i + 1) % kKeyCount;
    }
    store.reset();
    RemoveProfile(file);
}
BENCHMARK(BM_StoreGetInt);

void BM_StoreGetIntRaw(benchmark::State& state) {
    const auto keys = KeyNames();
    const auto file = FilledProfile("raw-get", keys);
    sqlite3* db = OpenRaw(file);
    sqlite3_stmt* select = Prepare(db, "SELECT value FROM saved_values WHERE key = ?1");
    int i = 0;
    for (auto _ : state) {
        sqlite3_reset(select);
        sqlite3_bind_text(select, 1, keys[i].data(), static_cast<int>(keys[i].size()),
                          SQLITE_STATIC);
        if (sqlite3_step(select) == SQLITE_ROW)
            benchmark::DoNotOptimize(sqlite3_column_int(select, 0));
        i = (i + 1) % kKeyCount;
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    RemoveProfile(file);
}
BENCHMARK(BM_StoreGetIntRaw);

void BM_StoreSetInt(benchmark::State& state) {
    const auto keys = KeyNames();
    const auto file = FilledProfile("store-set", keys);
    auto store = dv::KeyValueStore::Open(file);
    int i = 0;
    for (auto _ : state) {
        store->SetInt(keys[i % kKeyCount], i);
        ++i;
    }
    store.reset();
    RemoveProfile(file);
}
BENCHMARK(BM_StoreSetInt);

void BM_StoreSetIntRaw(benchmark::State& state) {
    const auto keys = KeyNames();
    const auto file = FilledProfile("raw-set", keys);
    sqlite3* db = OpenRaw(file);
    sqlite3_stmt* insert =
        Prepare(db, "INSERT OR REPLACE INTO saved_values (key, kind, value) VALUES (?1, 1, ?2)");
    int i = 0;
    for (auto _ : state) {
        const std::string& key = keys[i % kKeyCount];
        sqlite3_reset(insert);
        sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(insert, 2, i);
        // Autocommit: each step is its own committed transaction, as each store set is.
        sqlite3_step(insert);
        ++i;
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
    RemoveProfile(file);
}
BENCHMARK(BM_StoreSetIntRaw);

}  // namespace
