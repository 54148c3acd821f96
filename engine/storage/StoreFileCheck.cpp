#include "engine/storage/StoreFileCheck.h"

#include <sqlite3.h>

#include <array>
#include <fstream>
#include <string_view>

#include "engine/storage/StoreSchema.h"

namespace dv {

std::optional<StoreFileCheck::Verdict> StoreFileCheck::InspectHeader(
    const std::filesystem::path& file) {
    static constexpr std::string_view kMagic{"SQLite format 3\0", 16};
    std::ifstream in(file, std::ios::binary);
    // Absent, unreadable or empty: SQLite creates, reports or starts it.
    if (!in || in.peek() == std::ifstream::traits_type::eof()) return std::nullopt;
    std::array<char, kMagic.size()> start{};
    in.read(start.data(), static_cast<std::streamsize>(start.size()));
    if (in.gcount() == static_cast<std::streamsize>(start.size()) &&
        std::string_view(start.data(), start.size()) == kMagic)
        return std::nullopt;
    return Verdict{Kind::NotSqlite, "it is not a SQLite database (no SQLite header)"};
}

StoreFileCheck::Verdict StoreFileCheck::Inspect(SqliteConnection& connection) {
    // Separate reads could straddle another process's creation of the file, seeing its table
    // but not yet its mark; one read transaction sees one state.
    int rc = connection.Exec("BEGIN");
    if (rc != SQLITE_OK) return FromFailure(rc, connection.ErrorMessage());
    const Verdict verdict = InspectSnapshot(connection);
    connection.Exec("ROLLBACK");
    return verdict;
}

StoreFileCheck::Verdict StoreFileCheck::InspectSnapshot(SqliteConnection& connection) {
    std::int64_t applicationId = 0;
    // The first read of the header is where a file that is not SQLite shows itself.
    int rc = connection.QueryInt("PRAGMA application_id", applicationId);
    if (rc != SQLITE_OK) return FromFailure(rc, connection.ErrorMessage());
    std::string check;
    rc = connection.QueryText("PRAGMA quick_check", check);
    if (rc != SQLITE_OK) return FromFailure(rc, connection.ErrorMessage());
    if (check != "ok") return {Kind::Damaged, "it fails the consistency check (" + check + ")"};
    return FromSchema(connection, applicationId);
}

StoreFileCheck::Verdict StoreFileCheck::FromFailure(int resultCode, const std::string& message) {
    switch (resultCode & 0xff) {
        case SQLITE_NOTADB:
            return {Kind::NotSqlite, "it is not a SQLite database (" + message + ")"};
        case SQLITE_CORRUPT:
            return {Kind::Damaged, "it is damaged (" + message + ")"};
        default:
            // Busy, locked, I/O or out of memory say nothing about the file itself.
            return {Kind::Unreadable, "it could not be read (" + message + ")"};
    }
}

StoreFileCheck::Verdict StoreFileCheck::FromSchema(SqliteConnection& connection,
                                                   std::int64_t applicationId) {
    std::int64_t objects = 0;
    std::int64_t ourTables = 0;
    std::int64_t version = 0;
    const std::string countOurTables =
        std::string("SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = '") +
        StoreSchema::kTableName + "'";
    int rc = connection.QueryInt("SELECT count(*) FROM sqlite_schema", objects);
    if (rc == SQLITE_OK) rc = connection.QueryInt(countOurTables.c_str(), ourTables);
    if (rc == SQLITE_OK) rc = connection.QueryInt("PRAGMA user_version", version);
    if (rc != SQLITE_OK) return FromFailure(rc, connection.ErrorMessage());

    if (applicationId == 0 && objects == 0) return {Kind::New, "it is empty"};
    if (applicationId != StoreSchema::kApplicationId)
        return {Kind::Foreign, "it is another program's SQLite database (application id " +
                                   std::to_string(applicationId) + ")"};
    if (ourTables == 0) return {Kind::Damaged, "it carries our mark but has no saved values table"};
    if (version > StoreSchema::kVersion)
        return {Kind::Newer, "it was written by a newer version of the game (schema " +
                                 std::to_string(version) + ")"};
    return {Kind::Ours, "it is a saved profile"};
}

bool StoreFileCheck::MustSetAside(Kind kind) {
    return kind == Kind::NotSqlite || kind == Kind::Damaged || kind == Kind::Foreign;
}

const char* StoreFileCheck::AsideLabel(Kind kind) {
    return kind == Kind::Foreign ? "foreign" : "damaged";
}

}  // namespace dv
