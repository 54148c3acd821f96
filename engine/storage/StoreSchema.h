#pragma once

#include <cstdint>

namespace dv {

// The layout of a saved-profile file: the mark that tells it apart from any other SQLite file,
// and the one table that holds every saved value.
struct StoreSchema {
    // "DVPF" in the file header; a file with another id belongs to some other program.
    static constexpr std::int32_t kApplicationId = 0x44565046;
    // Raised with each change of the table below; a file with a higher number is from a newer game.
    static constexpr std::int32_t kVersion = 1;

    // How a value was stored, so a get of another type can answer its default.
    enum class Kind : std::int32_t { Int = 1, Float = 2, String = 3 };

    static constexpr const char* kTableName = "saved_values";
    // Untyped value column: SQLite then keeps exactly what was bound, with no affinity casts.
    static constexpr const char* kCreateTable =
        "CREATE TABLE IF NOT EXISTS saved_values ("
        "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";
    static constexpr const char* kSelect = "SELECT kind, value FROM saved_values WHERE key = ?1";
    static constexpr const char* kInsertOrReplace =
        "INSERT OR REPLACE INTO saved_values (key, kind, value) VALUES (?1, ?2, ?3)";
    static constexpr const char* kDelete = "DELETE FROM saved_values WHERE key = ?1";
    static constexpr const char* kDeleteAll = "DELETE FROM saved_values";
};

}  // namespace dv
