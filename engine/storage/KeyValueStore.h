#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/storage/SqliteConnection.h"
#include "engine/storage/SqliteStatement.h"
#include "engine/storage/StoreFileCheck.h"
#include "engine/storage/StoreSchema.h"

namespace dv {

// The saved profile: typed values by key in one SQLite file. Nothing is cached: each get is one
// prepared lookup (~5 us) and each set one committed write (~15-40 us), durable once it returns
// even if the process is killed. Several processes may share a file; they wait for each other.
// Calls are serialised, so any thread may use it.
class KeyValueStore {
public:
    static constexpr std::chrono::milliseconds kDefaultBusyTimeout{5000};

    // Opens FILE, creating it and its folders as needed. A file that is not ours or is damaged
    // is moved aside beside it (FILE.damaged-YYYYMMDD-HHMMSS) and a fresh profile starts. When
    // the file cannot be used at all, logs and answers a store that keeps values in memory for
    // this run only. Never null, never throws. BUSYTIMEOUT: how long to wait for another game
    // process's lock before giving up (5 s by default).
    static std::unique_ptr<KeyValueStore> Open(
        const std::filesystem::path& file,
        std::chrono::milliseconds busyTimeout = kDefaultBusyTimeout);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // The value saved under KEY; DEFAULTVALUE when absent or saved with another type.
    int GetInt(std::string_view key, int defaultValue = 0);
    float GetFloat(std::string_view key, float defaultValue = 0.0f);
    std::string GetString(std::string_view key, std::string_view defaultValue = "");
    // Saves VALUE under KEY at once (committed when it returns), replacing any value of any type.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    // Whether anything is saved under KEY, of any type.
    bool HasKey(std::string_view key);
    // Forgets KEY; nothing happens if it is absent.
    void DeleteKey(std::string_view key);
    // Forgets every key: a fresh profile.
    void DeleteAll();

    // False when values live in memory for this run only because the file could not be used.
    bool IsPersistent() const { return persistent; }
    // The file this store writes; empty when it is not persistent.
    const std::filesystem::path& File() const { return file; }

private:
    KeyValueStore() = default;

    static std::unique_ptr<KeyValueStore> OpenOnDisk(const std::filesystem::path& file,
                                                     std::chrono::milliseconds busyTimeout);
    static std::unique_ptr<KeyValueStore> Connect(const std::filesystem::path& file,
                                                  std::chrono::milliseconds busyTimeout);
    // Takes over a file found ours or new; nothing for any other verdict.
    static std::unique_ptr<KeyValueStore> Adopt(std::unique_ptr<KeyValueStore> store,
                                                const StoreFileCheck::Verdict& verdict);
    static std::unique_ptr<KeyValueStore> OpenInMemory();
    static bool CreateFolderOf(const std::filesystem::path& file);
    static bool SetAside(const std::filesystem::path& file, const StoreFileCheck::Verdict& verdict);
    static void LogUnusable(const std::filesystem::path& file, const std::string& reason);
    // These answer an error message, empty on success.
    std::string StartUsing(bool isNew);
    std::string UseWriteAheadLog();
    std::string CreateSchema();
    std::string PrepareStatements();

    template <typename T, typename Read>
    T Lookup(std::string_view key, T fallback, Read read);
    template <typename Bind>
    void Write(std::string_view key, StoreSchema::Kind kind, Bind bindValue);
    void LogFailure(const char* action, std::string_view key, int resultCode);

    std::mutex mutex;
    SqliteConnection connection;
    SqliteStatement selectStatement;
    SqliteStatement writeStatement;
    SqliteStatement deleteStatement;
    SqliteStatement deleteAllStatement;
    std::filesystem::path file;
    std::chrono::milliseconds busyTimeout{0};
    bool persistent = false;
};

}  // namespace dv
