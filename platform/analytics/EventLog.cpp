/*
 * Keeps analytics events in an SQLite table until they are delivered: Append stores a row, Unsent
 * hands out waiting rows oldest first, and MarkSent or MarkRefused take rows out of that queue
 * without deleting them. Open tries the file in the profile folder, starts afresh once if it is
 * damaged, and otherwise falls back to a database in memory. Connect prepares the statements that
 * appending, reading and marking depend on. One mutex guards the connection and those shared
 * statements, so Collect and UpdateEach expect their caller to hold it.
 */
#include "platform/analytics/EventLog.h"

#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "engine/storage/FileSetAside.h"
#include "platform/analytics/UtcClock.h"

namespace dv::platform {

namespace {

// Bounds two waits: SQLite's own wait for a locked database and the retry loop in
// UseWriteAheadLog.
constexpr std::chrono::milliseconds kBusyTimeout{5000};

// Time is kept as REAL seconds in the file, for anyone reading it with the sqlite3 tool; the
// statements convert from and to integer milliseconds, which the engine's statements bind.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS events ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " time REAL NOT NULL,"
    " service TEXT NOT NULL,"
    " name TEXT NOT NULL,"
    " params TEXT NOT NULL,"
    " sent INTEGER NOT NULL DEFAULT 0,"
    " refused INTEGER NOT NULL DEFAULT 0);"
    "CREATE INDEX IF NOT EXISTS events_unsent ON events (id) WHERE sent = 0;"
    "CREATE TABLE IF NOT EXISTS log_meta (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);";
// Logs written before records could be refused lack the column; their rows were all either sent
// or waiting, which the default 0 (not refused) keeps.
constexpr const char* kHasRefusedColumn =
    "SELECT count(*) FROM pragma_table_info('events') WHERE name = 'refused'";
constexpr const char* kAddRefusedColumn =
    "ALTER TABLE events ADD COLUMN refused INTEGER NOT NULL DEFAULT 0";
constexpr const char* kInsert =
    "INSERT INTO events (time, service, name, params) VALUES (?1 / 1000.0, ?2, ?3, ?4)";
// CAST truncates, so round comes first: a product landing just below 1234 would otherwise read
// back as 1233. Collect depends on this column order.
constexpr const char* kColumns =
    "SELECT id, CAST(round(time * 1000) AS INTEGER), service, name, params, sent, refused "
    "FROM events ";
// A refused row keeps sent = 0, so both flags are tested. The sent = 0 term also lets SQLite use
// the partial index events_unsent.
constexpr const char* kUnsentWhere = "WHERE sent = 0 AND refused = 0 ORDER BY id LIMIT ?1";
// Comparing with substr instead of LIKE keeps the match case-sensitive and makes "_" in a prefix
// such as "QX_" an ordinary character.
constexpr const char* kFilterWhere =
    "WHERE (?1 IS NULL OR time >= ?1 / 1000.0) AND substr(name, 1, length(?2)) = ?2 "
    "ORDER BY id";
constexpr const char* kMarkSent = "UPDATE events SET sent = 1 WHERE id = ?1";
constexpr const char* kMarkRefused = "UPDATE events SET refused = ?2 WHERE id = ?1";

// Extended result codes carry the primary code in their low byte: 267 (SQLITE_CORRUPT_VTAB) & 0xff
// is 11, SQLITE_CORRUPT.
bool IsDamagedFileCode(int resultCode) {
    const int primary = resultCode & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Two 64-bit numbers as 16 zero-padded hex digits each give 32 characters; the buffer's 33rd byte
// holds the terminator.
std::string RandomLogId() {
    std::random_device device;
    std::mt19937_64 generator((static_cast<std::uint64_t>(device()) << 32) ^ device());
    char text[33];
    std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(generator()),
                  static_cast<unsigned long long>(generator()));
    return text;
}

nlohmann::ordered_json ToJson(const EventValue& value) {
    return std::visit([](const auto& held) { return nlohmann::ordered_json(held); }, value);
}

}  // namespace

// Does not return null: when the file fails, by error or by exception, the caller gets a log in
// memory whose events end with the process.
std::unique_ptr<EventLog> EventLog::Open(const std::filesystem::path& profileFolder, Clock clock) {
    if (!clock) clock = [] { return UtcClock::NowMilliseconds(); };
    const auto file = profileFolder / kFileName;
    try {
        if (auto log = OpenOnDisk(file, clock)) return log;
    } catch (const std::exception& e) {
        spdlog::error("Event log {}: {}", file.string(), e.what());
    }
    spdlog::error("Event log {} cannot be used; events of this run are kept in memory only",
                  file.string());
    return OpenInMemory(clock);
}

EventLog::~EventLog() = default;

// Returns null when the file cannot be used. A folder that could not be created is not reported
// here; it shows up as a failure to open the file.
std::unique_ptr<EventLog> EventLog::OpenOnDisk(const std::filesystem::path& file, Clock clock) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    // The second pass starts a fresh file in place of one set aside in the first.
    for (int pass = 0; pass < 2; ++pass) {
        std::unique_ptr<EventLog> log(new EventLog());
        log->file = file;
        log->clock = clock;
        log->persistent = true;
        const std::string error = log->Connect(file.string());
        if (error.empty()) return log;
        // Read before log.reset(), because the result code lives in the log.
        const bool damaged = IsDamagedFileCode(log->lastResult);
        spdlog::error("Event log {}: {}", file.string(), error);
        log.reset();  // closed before its file is renamed
        // Only damage justifies moving the file. After other failures, such as a lock held too
        // long, it may hold good events and stays in place.
        if (!damaged) return nullptr;
        const auto aside = FileSetAside::Move(file, "damaged");
        if (!aside) return nullptr;
        spdlog::warn("Event log {} was moved to {}; a fresh log starts", file.string(),
                     aside->string());
    }
    return nullptr;
}

std::unique_ptr<EventLog> EventLog::OpenInMemory(Clock clock) {
    std::unique_ptr<EventLog> log(new EventLog());
    log->clock = std::move(clock);
    // After a failed Connect the log is still returned; statements left unprepared make Append
    // return 0 and the reads come back empty.
    if (const auto error = log->Connect(":memory:"); !error.empty())
        spdlog::error("In-memory event log failed too ({}); events are dropped", error);
    return log;
}

// Returns an empty string on success, else the reason, with the code left in lastResult for
// OpenOnDisk. The order matters: the id needs the log_meta table, and preparing the statements
// needs the events table with its refused column.
std::string EventLog::Connect(const std::string& location) {
    lastResult = connection.Open(location);
    if (lastResult != SQLITE_OK)
        return "it could not be opened (" + connection.ErrorMessage() + ")";
    connection.SetBusyTimeout(kBusyTimeout);
    std::string error;
    if (persistent) error = UseWriteAheadLog();
    if (error.empty()) error = CreateSchema();
    if (error.empty()) error = ReadOrCreateLogId();
    if (error.empty()) error = PrepareStatements();
    return error;
}

std::string EventLog::UseWriteAheadLog() {
    // NORMAL sync in WAL mode keeps every committed append through a killed process.
    std::string mode;
    // Two processes switching one new file to WAL at once: SQLite answers busy to one of them
    // at once, without waiting, so that one retries.
    const auto deadline = std::chrono::steady_clock::now() + kBusyTimeout;
    lastResult = connection.QueryText("PRAGMA journal_mode = WAL", mode);
    // The mask accepts extended busy codes too. The steady clock keeps the deadline right if the
    // system time is changed meanwhile.
    while ((lastResult & 0xff) == SQLITE_BUSY && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        lastResult = connection.QueryText("PRAGMA journal_mode = WAL", mode);
    }
    if (lastResult == SQLITE_OK) lastResult = connection.Exec("PRAGMA synchronous = NORMAL");
    if (lastResult != SQLITE_OK)
        return "it could not be set up (" + connection.ErrorMessage() + ")";
    return {};
}

std::string EventLog::CreateSchema() {
    // One transaction, so two processes opening an old file cannot both add the column.
    lastResult = connection.Exec("BEGIN IMMEDIATE");
    if (lastResult == SQLITE_OK) lastResult = connection.Exec(kSchema);
    std::int64_t hasRefused = 0;
    if (lastResult == SQLITE_OK) lastResult = connection.QueryInt(kHasRefusedColumn, hasRefused);
    // A new file got the column from kSchema and counts 1. In an old file CREATE TABLE IF NOT
    // EXISTS changed nothing, so the count is 0 and the column is added here.
    if (lastResult == SQLITE_OK && hasRefused == 0) lastResult = connection.Exec(kAddRefusedColumn);
    if (lastResult == SQLITE_OK) lastResult = connection.Exec("COMMIT");
    if (lastResult != SQLITE_OK) {
        // The message is copied before ROLLBACK, which replaces the connection's last error. The
        // rollback's own result is not stored, so lastResult still names the original failure.
        const std::string message = connection.ErrorMessage();
        connection.Exec("ROLLBACK");
        return "its tables could not be created (" + message + ")";
    }
    return {};
}

// Offers a new random id on each open, but the primary key on log_meta lets only the first one in.
// The stored value is then read back, so a file keeps its id across runs.
std::string EventLog::ReadOrCreateLogId() {
    SqliteStatement insert;
    const std::string fresh = RandomLogId();
    // OR IGNORE: a second process creating the same file keeps the first one's id.
    lastResult =
        insert.Prepare(connection.Handle(),
                       "INSERT OR IGNORE INTO log_meta (key, value) VALUES ('log_id', ?1)", false);
    if (lastResult == SQLITE_OK) {
        insert.BindText(1, fresh);
        lastResult = insert.Step() == SQLITE_DONE ? SQLITE_OK : SQLITE_ERROR;
        insert.Reset();
    }
    if (lastResult == SQLITE_OK)
        lastResult = connection.QueryText("SELECT value FROM log_meta WHERE key = 'log_id'", logId);
    if (lastResult != SQLITE_OK)
        return "its id could not be read (" + connection.ErrorMessage() + ")";
    return {};
}

std::string EventLog::PrepareStatements() {
    // These strings must outlive the loop below, whose pairs hold only their c_str() pointers.
    const std::string unsent = std::string(kColumns) + kUnsentWhere;
    const std::string filtered = std::string(kColumns) + kFilterWhere;
    for (auto [statement, sql] :
         {std::pair{&insertStatement, kInsert}, std::pair{&unsentStatement, unsent.c_str()},
          std::pair{&markStatement, kMarkSent}, std::pair{&refuseStatement, kMarkRefused},
          std::pair{&readStatement, filtered.c_str()}}) {
        lastResult = statement->Prepare(connection.Handle(), sql, true);
        if (lastResult != SQLITE_OK)
            return "its statements could not be prepared (" + connection.ErrorMessage() + ")";
    }
    return {};
}

// The ordered object keeps the parameters in the caller's order, and no parameters give "{}". A
// repeated name keeps its first place but takes the last value.
std::string EventLog::ParametersJson(const EventParameters& parameters) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& parameter : parameters) object[parameter.name] = ToJson(parameter.value);
    // Text that is not UTF-8 is replaced rather than refused: the event itself still counts.
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Returns the new row's id, or 0 when nothing was stored; AUTOINCREMENT ids start at 1, so 0 is
// unambiguous. The JSON is built before locking to keep the lock short.
std::int64_t EventLog::Append(std::string_view service, std::string_view name,
                              const EventParameters& parameters) {
    const std::string json = ParametersJson(parameters);
    std::lock_guard lock(mutex);
    if (!insertStatement.IsPrepared()) return 0;
    // The clock is read under the lock, so threads sharing this log get their times in the same
    // order as their ids, unless the clock itself steps back.
    insertStatement.BindInt64(1, clock());
    insertStatement.BindText(2, service);
    insertStatement.BindText(3, name);
    insertStatement.BindText(4, json);
    const int rc = insertStatement.Step();
    // SQLite refuses new bindings on a statement that has been stepped but not reset, so the reset
    // comes before the error check.
    insertStatement.Reset();
    if (rc != SQLITE_DONE) {
        LogFailure("append an event");
        return 0;
    }
    // This value belongs to the connection, so it is read while the lock still keeps other appends
    // out.
    return sqlite3_last_insert_rowid(connection.Handle());
}

// Does not claim the rows: until they are marked, the next call returns them again. A limit of 0
// gives none, while SIZE_MAX turns into -1, which SQLite takes as no limit.
std::vector<EventRecord> EventLog::Unsent(std::size_t limit) {
    std::lock_guard lock(mutex);
    if (!unsentStatement.IsPrepared()) return {};
    unsentStatement.BindInt64(1, static_cast<std::int64_t>(limit));
    return Collect(unsentStatement);
}

// The time bound is inclusive: 12.345 seconds becomes 12345 and is divided by 1000.0 in SQL just
// as Append's times are, so an event of that very millisecond matches.
std::vector<EventRecord> EventLog::Read(const EventLogFilter& filter) {
    std::lock_guard lock(mutex);
    if (!readStatement.IsPrepared()) return {};
    // Left unbound, ?1 is NULL: no lower time bound.
    if (filter.since) readStatement.BindInt64(1, std::llround(*filter.since * 1000.0));
    readStatement.BindText(2, filter.namePrefix);
    return Collect(readStatement);
}

// Runs a statement the caller has already bound and resets it for the next use. If a step fails
// midway, the failure is logged and the rows read so far are returned.
std::vector<EventRecord> EventLog::Collect(SqliteStatement& statement) {
    std::vector<EventRecord> records;
    int rc = SQLITE_ROW;
    while ((rc = statement.Step()) == SQLITE_ROW) {
        EventRecord record;
        record.id = statement.ColumnInt64(0);
        record.time = static_cast<double>(statement.ColumnInt64(1)) / 1000.0;
        record.service = statement.ColumnText(2);
        record.name = statement.ColumnText(3);
        record.parameters = statement.ColumnText(4);
        record.sent = statement.ColumnInt64(5) != 0;
        record.refusedStatus = static_cast<int>(statement.ColumnInt64(6));
        records.push_back(std::move(record));
    }
    statement.Reset();
    if (rc != SQLITE_DONE) LogFailure("read events");
    return records;
}

bool EventLog::MarkSent(const std::vector<std::int64_t>& ids) {
    std::lock_guard lock(mutex);
    return UpdateEach(markStatement, ids, std::nullopt, "mark events sent");
}

// STATUS must not be 0, since 0 in the refused column means not refused and the rows would stay in
// the queue.
bool EventLog::MarkRefused(const std::vector<std::int64_t>& ids, int status) {
    std::lock_guard lock(mutex);
    return UpdateEach(refuseStatement, ids, status, "mark events refused");
}

// Marks all the ids or none, in one transaction. An id without a row changes nothing and still
// counts as success, and an empty list returns true once the empty transaction commits. VALUE is
// bound only for statements that have a ?2.
bool EventLog::UpdateEach(SqliteStatement& update, const std::vector<std::int64_t>& ids,
                          std::optional<std::int64_t> value, const char* action) {
    if (!update.IsPrepared()) return false;
    // IMMEDIATE takes the write lock now, so waiting for another process happens here and not
    // halfway through the ids.
    if (connection.Exec("BEGIN IMMEDIATE") != SQLITE_OK) {
        LogFailure(action);
        return false;
    }
    for (const std::int64_t id : ids) {
        update.BindInt64(1, id);
        if (value) update.BindInt64(2, *value);
        const int rc = update.Step();
        update.Reset();
        if (rc != SQLITE_DONE) {
            LogFailure(action);
            connection.Exec("ROLLBACK");
            return false;
        }
    }
    if (connection.Exec("COMMIT") != SQLITE_OK) {
        LogFailure(action);
        // A commit that fails as busy leaves the transaction open; without the rollback the next
        // BEGIN would fail, and later appends would join the unfinished transaction.
        connection.Exec("ROLLBACK");
        return false;
    }
    return true;
}

// Repeats the condition of kUnsentWhere; the two must change together for the count to match what
// Unsent hands out.
std::int64_t EventLog::UnsentCount() {
    std::lock_guard lock(mutex);
    std::int64_t count = 0;
    if (connection.QueryInt("SELECT count(*) FROM events WHERE sent = 0 AND refused = 0", count) !=
        SQLITE_OK)
        LogFailure("count unsent events");
    return count;
}

// Reports the connection's latest error, so it has to be called before another statement, such as
// a ROLLBACK, replaces it.
void EventLog::LogFailure(const char* action) {
    spdlog::error("Event log {}: could not {} ({})", file.string(), action,
                  connection.ErrorMessage());
}

}  // namespace dv::platform
