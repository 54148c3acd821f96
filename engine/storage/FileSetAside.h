#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace dv {

// Moves a profile file that cannot be used out of the way, under a dated name beside it, so a
// fresh one can start without losing the old bytes.
class FileSetAside {
public:
    // Renames FILE to "FILE.LABEL-YYYYMMDD-HHMMSS" (local time; "-2", "-3"... if that is taken),
    // with its SQLite companions (-wal, -shm, -journal). Answers the new name, or nothing when
    // a rename failed.
    static std::optional<std::filesystem::path> Move(const std::filesystem::path& file,
                                                     std::string_view label);

private:
    static std::filesystem::path FreeAsideName(const std::filesystem::path& file,
                                               std::string_view label);
    static bool IsTaken(const std::filesystem::path& aside);
    static bool Rename(const std::filesystem::path& from, const std::filesystem::path& to);
};

}  // namespace dv
