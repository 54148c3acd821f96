#pragma once

#include <chrono>
#include <cstdint>
#include <string>

struct sqlite3;

namespace dv {

// One owned SQLite connection; calls answer SQLite result codes (SQLITE_OK, SQLITE_BUSY, ...)
// instead of throwing, so the store can decide what each failure means.
class SqliteConnection {
public:
    SqliteConnection() = default;
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // Opens FILE read-write, creating it when absent; ":memory:" gives a private in-memory one.
    int Open(const std::string& file);
    // Closes the connection; safe to call when it is not open.
    void Close();
    bool IsOpen() const { return db != nullptr; }

    // How long a call waits for another connection's lock before answering SQLITE_BUSY (~5 s).
    void SetBusyTimeout(std::chrono::milliseconds timeout);
    // Runs one or more statements that return no rows.
    int Exec(const char* sql);
    // First column of the first row of SQL as an integer (0 when there is no row).
    int QueryInt(const char* sql, std::int64_t& out);
    // First column of the first row of SQL as text ("" when there is no row).
    int QueryText(const char* sql, std::string& out);

    // SQLite's message for the last failed call on this connection.
    std::string ErrorMessage() const;
    sqlite3* Handle() const { return db; }

private:
    sqlite3* db = nullptr;
};

}  // namespace dv
