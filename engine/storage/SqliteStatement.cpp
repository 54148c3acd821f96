#include "engine/storage/SqliteStatement.h"

#include <sqlite3.h>

namespace dv {

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement);
}

int SqliteStatement::Prepare(sqlite3* db, const char* sql, bool persistent) {
    sqlite3_finalize(statement);
    statement = nullptr;
    const unsigned int flags = persistent ? SQLITE_PREPARE_PERSISTENT : 0;
    return sqlite3_prepare_v3(db, sql, -1, flags, &statement, nullptr);
}

int SqliteStatement::BindText(int index, std::string_view text) {
    // An empty view may carry a null pointer, which SQLite would bind as NULL instead of "".
    const char* data = text.data() != nullptr ? text.data() : "";
    // Every caller steps and resets before TEXT goes out of scope, so no copy is needed.
    return sqlite3_bind_text64(statement, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int SqliteStatement::BindInt64(int index, std::int64_t value) {
    return sqlite3_bind_int64(statement, index, value);
}

int SqliteStatement::Step() {
    return sqlite3_step(statement);
}

void SqliteStatement::Reset() {
    // The step's own result code was already handled; reset repeats it, so it is ignored here.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

int SqliteStatement::ColumnType(int column) const {
    return sqlite3_column_type(statement, column);
}

std::int64_t SqliteStatement::ColumnInt64(int column) const {
    return sqlite3_column_int64(statement, column);
}

std::string SqliteStatement::ColumnText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    const int size = sqlite3_column_bytes(statement, column);
    return text != nullptr ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

}  // namespace dv
