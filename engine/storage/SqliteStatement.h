#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace dv {

// One owned prepared statement; calls answer SQLite result codes.
class SqliteStatement {
public:
    SqliteStatement() = default;
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Compiles SQL on DB; PERSISTENT for statements kept for a connection's whole life.
    int Prepare(sqlite3* db, const char* sql, bool persistent);
    bool IsPrepared() const { return statement != nullptr; }

    // Parameters count from 1. TEXT is not copied: it must stay alive until Reset.
    int BindText(int index, std::string_view text);
    int BindInt64(int index, std::int64_t value);
    // SQLITE_ROW while rows come, SQLITE_DONE at the end, else the error.
    int Step();
    // Ends the current run and releases its read lock; bindings are cleared too.
    void Reset();

    // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL.
    int ColumnType(int column) const;
    std::int64_t ColumnInt64(int column) const;
    std::string ColumnText(int column) const;

private:
    sqlite3_stmt* statement = nullptr;
};

}  // namespace dv
