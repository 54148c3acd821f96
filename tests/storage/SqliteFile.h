#pragma once

#include <filesystem>
#include <string>

namespace dv::test {

// Plain SQLite calls on a file, independent of the store, to build fixtures and check results.
class SqliteFile {
public:
    // Runs SQL on FILE (creating it); throws with SQLite's message on failure.
    static void Exec(const std::filesystem::path& file, const std::string& sql);
    // The first column of the first row of SQL on FILE, as text.
    static std::string Text(const std::filesystem::path& file, const std::string& sql);
};

}  // namespace dv::test
