#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/storage/SqliteConnection.h"

namespace dv {

// Looks at a freshly opened profile file, before anything is written to it, and says whether
// it is ours, new, or something that must be moved aside rather than overwritten.
class StoreFileCheck {
public:
    enum class Kind {
        Ours,        // our mark, our table, a schema this game knows
        New,         // empty: no mark and no tables yet
        NotSqlite,   // not a SQLite file at all
        Damaged,     // a SQLite file that fails its consistency check
        Foreign,     // a sound SQLite file of another program
        Newer,       // ours, from a newer version of the game: leave it alone
        Unreadable,  // could not be read now (locked, I/O error): no verdict on its content
    };

    struct Verdict {
        Kind kind;
        std::string detail;  // what was found, in words for the log
    };

    // Looks at the first bytes of FILE without SQLite, which would otherwise already replay or
    // delete a journal beside a file that is not a database. Nothing when SQLite must decide.
    static std::optional<Verdict> InspectHeader(const std::filesystem::path& file);
    // Reads the file's header, consistency and schema in one snapshot; writes nothing to it.
    static Verdict Inspect(SqliteConnection& connection);
    // Whether a file of KIND should be set aside so a fresh profile can start in its place.
    static bool MustSetAside(Kind kind);
    // A word naming the problem, used in the set-aside file's name: "damaged" or "foreign".
    static const char* AsideLabel(Kind kind);

private:
    static Verdict InspectSnapshot(SqliteConnection& connection);
    static Verdict FromFailure(int resultCode, const std::string& message);
    static Verdict FromSchema(SqliteConnection& connection, std::int64_t applicationId);
};

}  // namespace dv
