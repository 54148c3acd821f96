/*
 * Opens a fresh SQLite connection for each call, runs the SQL and closes the connection again, so
 * nothing stays open between calls. Failures become exceptions.
 */
#include "tests/storage/SqliteFile.h"

#include <sqlite3.h>

#include <memory>
#include <stdexcept>

namespace dv::test {

namespace {

using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

Connection OpenFile(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open(file.c_str(), &db);
    // Owned before the result is checked, because SQLite can hand back a handle even when opening
    // fails, and that handle must still be closed.
    Connection connection(db, &sqlite3_close);
    if (rc != SQLITE_OK) throw std::runtime_error(sqlite3_errstr(rc));
    return connection;
}

}  // namespace

void SqliteFile::Exec(const std::filesystem::path& file, const std::string& sql) {
    const Connection connection = OpenFile(file);
    if (sqlite3_exec(connection.get(), sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(connection.get()));
}

std::string SqliteFile::Text(const std::filesystem::path& file, const std::string& sql) {
    const Connection connection = OpenFile(file);
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(connection.get(), sql.c_str(), -1, &raw, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(connection.get()));
    // Declared after the connection, so it is finalized first; sqlite3_close refuses while a
    // statement is open.
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(raw, &sqlite3_finalize);
    // A query that yields no row throws as well.
    if (sqlite3_step(raw) != SQLITE_ROW) throw std::runtime_error(sqlite3_errmsg(connection.get()));
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    // The text belongs to the statement, so it is copied out before finalizing; SQL NULL becomes
    // "".
    return text != nullptr ? text : "";
}

}  // namespace dv::test
