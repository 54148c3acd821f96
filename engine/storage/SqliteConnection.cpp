#include "engine/storage/SqliteConnection.h"

#include <sqlite3.h>

#include "engine/storage/SqliteStatement.h"

namespace dv {

SqliteConnection::~SqliteConnection() {
    Close();
}

int SqliteConnection::Open(const std::string& file) {
    Close();
    // The store serialises its own calls, so SQLite's per-connection mutex would be paid twice.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
    if (db != nullptr) sqlite3_extended_result_codes(db, 1);
    return rc;
}

void SqliteConnection::Close() {
    if (db == nullptr) return;
    sqlite3_close_v2(db);
    db = nullptr;
}

void SqliteConnection::SetBusyTimeout(std::chrono::milliseconds timeout) {
    sqlite3_busy_timeout(db, static_cast<int>(timeout.count()));
}

int SqliteConnection::Exec(const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

int SqliteConnection::QueryInt(const char* sql, std::int64_t& out) {
    SqliteStatement statement;
    int rc = statement.Prepare(db, sql, false);
    if (rc != SQLITE_OK) return rc;
    rc = statement.Step();
    out = rc == SQLITE_ROW ? statement.ColumnInt64(0) : 0;
    return rc == SQLITE_ROW || rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int SqliteConnection::QueryText(const char* sql, std::string& out) {
    SqliteStatement statement;
    int rc = statement.Prepare(db, sql, false);
    if (rc != SQLITE_OK) return rc;
    rc = statement.Step();
    out = rc == SQLITE_ROW ? statement.ColumnText(0) : std::string();
    return rc == SQLITE_ROW || rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string SqliteConnection::ErrorMessage() const {
    return db != nullptr ? sqlite3_errmsg(db) : "out of memory";
}

}  // namespace dv
