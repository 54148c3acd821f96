#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/SqliteConnection.h"
#include "engine/storage/SqliteStatement.h"
#include "platform/analytics/EventLogFilter.h"
#include "platform/analytics/EventParameter.h"
#include "platform/analytics/EventRecord.h"

namespace dv::platform {

// Every event the analytics stand-ins are asked to send, in one SQLite file beside the profile
// (events.db). Each append is committed before it returns (~15 us), so a crash or a missing
// network loses nothing; records stay until the uploader has them acknowledged. Calls are
// serialised, so the main thread appends while the upload worker reads. Several processes may
// share the file.
class EventLog {
public:
    static constexpr std::string_view kFileName = "events.db";
    // Wall-clock UTC milliseconds since 1970; tests pass a fixed one.
    using Clock = std::function<std::int64_t()>;

    // Opens PROFILEFOLDER/events.db, creating folder and file as needed. A file that is not a
    // usable event log is moved aside (events.db.damaged-...) and a fresh one starts; if no
    // file can be used at all, the log lives in memory for this run. Never null, never throws.
    static std::unique_ptr<EventLog> Open(const std::filesystem::path& profileFolder,
                                          Clock clock = {});
    ~EventLog();
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    // Records one event sent by SERVICE and commits it; answers its id, 0 if it could not be
    // written (logged).
    std::int64_t Append(std::string_view service, std::string_view name,
                        const EventParameters& parameters);
    // The oldest records neither acknowledged nor refused, at most LIMIT, oldest first.
    std::vector<EventRecord> Unsent(std::size_t limit);
    // Marks IDS as acknowledged, all in one transaction; false (nothing marked) on failure.
    bool MarkSent(const std::vector<std::int64_t>& ids);
    // Marks IDS as refused for good with the endpoint's STATUS (e.g. 400): kept, never sent again.
    bool MarkRefused(const std::vector<std::int64_t>& ids, int status);
    // Records matching FILTER, oldest first.
    std::vector<EventRecord> Read(const EventLogFilter& filter);
    // Records still waiting to be sent: neither acknowledged nor refused.
    std::int64_t UnsentCount();

    // Random text naming this log file, sent with every record: ids restart in a fresh file.
    const std::string& LogId() const { return logId; }
    bool IsPersistent() const { return persistent; }
    const std::filesystem::path& File() const { return file; }

    // The parameters as the JSON object text stored in a record, in the given order.
    static std::string ParametersJson(const EventParameters& parameters);

private:
    EventLog() = default;

    static std::unique_ptr<EventLog> OpenOnDisk(const std::filesystem::path& file, Clock clock);
    static std::unique_ptr<EventLog> OpenInMemory(Clock clock);
    // These answer an error message, empty on success.
    std::string Connect(const std::string& location);
    std::string UseWriteAheadLog();
    std::string CreateSchema();
    std::string ReadOrCreateLogId();
    std::string PrepareStatements();
    std::vector<EventRecord> Collect(SqliteStatement& statement);
    // Steps UPDATE once per id (?1), with VALUE as ?2 when given, in one transaction.
    bool UpdateEach(SqliteStatement& update, const std::vector<std::int64_t>& ids,
                    std::optional<std::int64_t> value, const char* action);
    void LogFailure(const char* action);

    std::mutex mutex;
    SqliteConnection connection;
    SqliteStatement insertStatement;
    SqliteStatement unsentStatement;
    SqliteStatement markStatement;
    SqliteStatement refuseStatement;
    SqliteStatement readStatement;
    std::filesystem::path file;
    std::string logId;
    Clock clock;
    bool persistent = false;
    int lastResult = 0;
};

}  // namespace dv::platform
