/*
 * Keeps typed values in one SQLite table, with a kind beside each value so that a get of another
 * kind falls back to its default. Opening tries the disk first: the header and then the open
 * database are inspected, and the verdict decides whether the file is adopted, set aside or left
 * alone. If no disk store results, a memory store takes its place. Gets and sets go through Lookup
 * and Write, which hold the mutex while they bind, step and reset the shared statements that
 * StartUsing prepared.
 */
#include "engine/storage/KeyValueStore.h"

#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include <bit>
#include <cstdint>
#include <thread>

#include "engine/storage/FileSetAside.h"

namespace dv {

namespace {

using Kind = StoreSchema::Kind;

// A row counts only if it was saved as KIND and holds what that kind is stored as.
bool IsKind(const SqliteStatement& row, Kind kind) {
    // Floats count as integers here because SetFloat saves their bit pattern.
    const int expectedType = kind == Kind::String ? SQLITE_TEXT : SQLITE_INTEGER;
    // Column 0 is the kind and column 1 the value; the gets below rely on the same order.
    return row.ColumnInt64(0) == static_cast<std::int64_t>(kind) &&
           row.ColumnType(1) == expectedType;
}

}  // namespace

std::unique_ptr<KeyValueStore> KeyValueStore::Open(const std::filesystem::path& file,
                                                   std::chrono::milliseconds busyTimeout) {
    // Only exceptions are logged here. Where OpenOnDisk answers null, the reason was logged at the
    // point of failure.
    try {
        if (auto store = OpenOnDisk(file, busyTimeout)) return store;
    } catch (const std::exception& e) {
        LogUnusable(file, e.what());
    }
    return OpenInMemory();
}

// Members are destroyed in reverse order of declaration, so the statements go before the
// connection they were prepared on. Keep the connection declared above them.
KeyValueStore::~KeyValueStore() = default;

std::unique_ptr<KeyValueStore> KeyValueStore::OpenOnDisk(const std::filesystem::path& file,
                                                         std::chrono::milliseconds busyTimeout) {
    if (!CreateFolderOf(file)) return nullptr;
    // The second pass opens the fresh file that replaces one set aside in the first.
    for (int pass = 0; pass < 2; ++pass) {
        std::unique_ptr<KeyValueStore> store;
        // An empty answer means the header alone does not settle the matter, so the database is
        // opened for Inspect to judge.
        auto verdict = StoreFileCheck::InspectHeader(file);
        if (!verdict) {
            store = Connect(file, busyTimeout);
            if (!store) return nullptr;
            verdict = StoreFileCheck::Inspect(store->connection);
        }
        if (!StoreFileCheck::MustSetAside(verdict->kind)) return Adopt(std::move(store), *verdict);
        store.reset();  // closed before its file is renamed
        if (!SetAside(file, *verdict)) return nullptr;
    }
    // Reached only when both passes set a file aside. The limit of two keeps a file that turns bad
    // again from being replaced without end.
    LogUnusable(file, "a fresh profile could not be started in its place");
    return nullptr;
}

std::unique_ptr<KeyValueStore> KeyValueStore::Connect(const std::filesystem::path& file,
                                                      std::chrono::milliseconds busyTimeout) {
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<KeyValueStore> store(new KeyValueStore());
    store->file = file;
    // Kept as well as handed to SQLite, because UseWriteAheadLog times its own retries with it.
    store->busyTimeout = busyTimeout;
    if (store->connection.Open(file.string()) != SQLITE_OK) {
        LogUnusable(file, "it could not be opened (" + store->connection.ErrorMessage() + ")");
        return nullptr;
    }
    // Set before the caller inspects the database, so that reads made there also wait for another
    // process's lock.
    store->connection.SetBusyTimeout(busyTimeout);
    return store;
}

std::unique_ptr<KeyValueStore> KeyValueStore::Adopt(std::unique_ptr<KeyValueStore> store,
                                                    const StoreFileCheck::Verdict& verdict) {
    const bool isNew = verdict.kind == StoreFileCheck::Kind::New;
    // A verdict that is neither New nor Ours gets here only if it does not call for setting aside.
    // The file then stays in place and Open falls back to memory.
    if (!isNew && verdict.kind != StoreFileCheck::Kind::Ours) {
        LogUnusable(store->file, verdict.detail + "; it is left untouched");
        return nullptr;
    }
    // Must come before StartUsing, which switches to the write-ahead log only for a persistent
    // store.
    store->persistent = true;
    if (const auto error = store->StartUsing(isNew); !error.empty()) {
        LogUnusable(store->file, error);
        return nullptr;
    }
    return store;
}

std::unique_ptr<KeyValueStore> KeyValueStore::OpenInMemory() {
    // The flag stays false and the file name empty, so StartUsing leaves the journal mode alone.
    // It is told the store is new because a memory database starts without a table.
    std::unique_ptr<KeyValueStore> store(new KeyValueStore());
    std::string error;
    if (store->connection.Open(":memory:") != SQLITE_OK)
        error = store->connection.ErrorMessage();
    else
        error = store->StartUsing(true);
    // Even then the game goes on: gets answer their defaults and sets are dropped.
    if (!error.empty()) spdlog::error("In-memory profile failed too ({}); nothing is kept", error);
    return store;
}

bool KeyValueStore::CreateFolderOf(const std::filesystem::path& file) {
    const auto folder = file.parent_path();
    // A bare name such as "profile.db" has no parent path, and there is nothing to create.
    if (folder.empty()) return true;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // The error code is tested, not the return value: create_directories also answers false when
    // the folder already exists.
    if (ec) LogUnusable(file, "its folder could not be created (" + ec.message() + ")");
    return !ec;
}

bool KeyValueStore::SetAside(const std::filesystem::path& file,
                             const StoreFileCheck::Verdict& verdict) {
    const auto aside = FileSetAside::Move(file, StoreFileCheck::AsideLabel(verdict.kind));
    if (!aside) {
        LogUnusable(file, verdict.detail + ", and it could not be moved aside");
        return false;
    }
    spdlog::warn("Saved profile {}: {}; it was moved to {} and a fresh profile starts",
                 file.string(), verdict.detail, aside->string());
    return true;
}

void KeyValueStore::LogUnusable(const std::filesystem::path& file, const std::string& reason) {
    spdlog::error("Saved profile {}: {}; progress of this run is kept in memory only",
                  file.string(), reason);
}

std::string KeyValueStore::StartUsing(bool isNew) {
    std::string error;
    // The order is fixed: SQLite cannot switch to WAL inside a transaction, so that comes before
    // CreateSchema opens one, and the statements can be prepared only once their table exists.
    // After the first error the later steps are skipped.
    if (persistent) error = UseWriteAheadLog();
    if (error.empty() && isNew) error = CreateSchema();
    if (error.empty()) error = PrepareStatements();
    return error;
}

std::string KeyValueStore::UseWriteAheadLog() {
    // WAL lets a second game process read while one writes; NORMAL sync keeps every committed
    // set through a killed process (only a power cut can lose the last few).
    std::string mode;
    // Two processes switching one new file to WAL at once deadlock, and SQLite answers busy to
    // one of them without waiting: that one retries until the busy timeout is spent.
    const auto deadline = std::chrono::steady_clock::now() + busyTimeout;
    // Tried once before the deadline is looked at, so a busy timeout of zero still gets one
    // attempt.
    int rc = connection.QueryText("PRAGMA journal_mode = WAL", mode);
    // Extended result codes keep the primary code in their low byte: SQLITE_BUSY_RECOVERY is 261,
    // and 261 & 0xff is 5, which is SQLITE_BUSY.
    while ((rc & 0xff) == SQLITE_BUSY && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        rc = connection.QueryText("PRAGMA journal_mode = WAL", mode);
    }
    if (rc != SQLITE_OK || connection.Exec("PRAGMA synchronous = NORMAL") != SQLITE_OK)
        return "it could not be set up (" + connection.ErrorMessage() + ")";
    // When WAL is not possible, SQLite can answer the mode still in force instead of an error. The
    // store works in that mode too, so this is only a warning.
    if (mode != "wal")
        spdlog::warn("Saved profile {}: no write-ahead log here (journal mode {})", file.string(),
                     mode);
    return {};
}

std::string KeyValueStore::CreateSchema() {
    // One transaction, so a file never carries our table without our mark or the other way round.
    const std::string sql =
        std::string("BEGIN IMMEDIATE; ") + StoreSchema::kCreateTable +
        "; PRAGMA application_id = " + std::to_string(StoreSchema::kApplicationId) +
        "; PRAGMA user_version = " + std::to_string(StoreSchema::kVersion) + "; COMMIT;";
    if (connection.Exec(sql.c_str()) == SQLITE_OK) return {};
    // The message is copied before the ROLLBACK, whose own result would replace it on the
    // connection. The rollback is needed because a statement failing after BEGIN can leave the
    // transaction open.
    std::string error = "its table could not be created (" + connection.ErrorMessage() + ")";
    connection.Exec("ROLLBACK");
    return error;
}

std::string KeyValueStore::PrepareStatements() {
    sqlite3* db = connection.Handle();
    // The chain stops at the first failure, so the connection's message still describes that one.
    if (selectStatement.Prepare(db, StoreSchema::kSelect, true) != SQLITE_OK ||
        writeStatement.Prepare(db, StoreSchema::kInsertOrReplace, true) != SQLITE_OK ||
        deleteStatement.Prepare(db, StoreSchema::kDelete, true) != SQLITE_OK ||
        deleteAllStatement.Prepare(db, StoreSchema::kDeleteAll, true) != SQLITE_OK)
        return "its statements could not be prepared (" + connection.ErrorMessage() + ")";
    return {};
}

// Shared path of the gets and HasKey. READ is called only when a row was found, with the mutex
// held, and decides whether the row or the fallback becomes the result. It must not call back into
// the store, as the mutex is not recursive.
template <typename T, typename Read>
T KeyValueStore::Lookup(std::string_view key, T fallback, Read read) {
    std::lock_guard lock(mutex);
    if (!selectStatement.IsPrepared()) return fallback;
    int rc = selectStatement.BindText(1, key);
    if (rc == SQLITE_OK) rc = selectStatement.Step();
    // The result is built before the Reset below, because SQLite's column data is valid only until
    // then.
    T result = rc == SQLITE_ROW ? read(selectStatement, fallback) : fallback;
    // SQLITE_DONE without a row means that the key is absent, which is no failure.
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) LogFailure("read", key, rc);
    // Resetting at once ends the read transaction, so this connection never pins an old snapshot.
    selectStatement.Reset();
    return result;
}

// Shared path of the sets: parameter 1 is the key, 2 the kind, and BINDVALUE fills 3. As the kind
// is replaced along with the value, SetInt on a key that held a string makes GetString answer its
// default from then on.
template <typename Bind>
void KeyValueStore::Write(std::string_view key, Kind kind, Bind bindValue) {
    std::lock_guard lock(mutex);
    if (!writeStatement.IsPrepared()) return;
    int rc = writeStatement.BindText(1, key);
    if (rc == SQLITE_OK) rc = writeStatement.BindInt64(2, static_cast<std::int64_t>(kind));
    if (rc == SQLITE_OK) rc = bindValue(writeStatement);
    // Autocommit: the set is committed when this step returns.
    if (rc == SQLITE_OK) rc = writeStatement.Step();
    // A failed bind skips the step and leaves its own code in rc, so this one test catches bind
    // and step failures alike.
    if (rc != SQLITE_DONE) LogFailure("save", key, rc);
    writeStatement.Reset();
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) {
    return Lookup(key, defaultValue, [](const SqliteStatement& row, int fallback) {
        return IsKind(row, Kind::Int) ? static_cast<int>(row.ColumnInt64(1)) : fallback;
    });
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) {
    return Lookup(key, defaultValue, [](const SqliteStatement& row, float fallback) {
        if (!IsKind(row, Kind::Float)) return fallback;
        // Undoes SetFloat: 1.0f is stored as 1065353216 and -2.0f as 3221225472. The second is
        // beyond a signed 32-bit int, hence the unsigned type between the 64-bit column and the
        // float.
        return std::bit_cast<float>(static_cast<std::uint32_t>(row.ColumnInt64(1)));
    });
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) {
    // The default is copied into a std::string so that T is an owning type and the result does not
    // point into the caller's buffer or the row.
    return Lookup(key, std::string(defaultValue),
                  [](const SqliteStatement& row, const std::string& fallback) {
                      return IsKind(row, Kind::String) ? row.ColumnText(1) : fallback;
                  });
}

bool KeyValueStore::HasKey(std::string_view key) {
    // The kind is not looked at, so a key saved as a float counts here even though GetInt would
    // answer its default.
    return Lookup(key, false, [](const SqliteStatement&, bool) { return true; });
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    Write(key, Kind::Int, [value](SqliteStatement& s) { return s.BindInt64(3, value); });
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
    // Saved as its 32 bits: a SQLite REAL would turn NaN into NULL.
    const auto bits = std::bit_cast<std::uint32_t>(value);
    Write(key, Kind::Float, [bits](SqliteStatement& s) { return s.BindInt64(3, bits); });
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    Write(key, Kind::String, [value](SqliteStatement& s) { return s.BindText(3, value); });
}

void KeyValueStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex);
    if (!deleteStatement.IsPrepared()) return;
    int rc = deleteStatement.BindText(1, key);
    if (rc == SQLITE_OK) rc = deleteStatement.Step();
    // Deleting an absent key also ends in SQLITE_DONE and is not logged.
    if (rc != SQLITE_DONE) LogFailure("delete", key, rc);
    deleteStatement.Reset();
}

void KeyValueStore::DeleteAll() {
    std::lock_guard lock(mutex);
    if (!deleteAllStatement.IsPrepared()) return;
    if (const int rc = deleteAllStatement.Step(); rc != SQLITE_DONE)
        LogFailure("delete", "every key", rc);
    deleteAllStatement.Reset();
}

// Call it with the mutex held and before the statement is reset, so that the connection's message
// still belongs to the call that failed.
void KeyValueStore::LogFailure(const char* action, std::string_view key, int resultCode) {
    spdlog::error("Saved profile {}: could not {} '{}' ({}: {})",
                  persistent ? file.string() : "in memory", action, key, sqlite3_errstr(resultCode),
                  connection.ErrorMessage());
}

}  // namespace dv
