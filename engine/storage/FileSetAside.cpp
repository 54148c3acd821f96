/*
 * Renames a file and its companions to one shared new name, chosen so that neither the main name
 * nor a companion name is in use. The main file goes first, then each companion that exists, and
 * the new name is answered only if all of these renames worked.
 */
#include "engine/storage/FileSetAside.h"

#include <spdlog/spdlog.h>

#include <array>
#include <ctime>
#include <string>

namespace dv {

namespace {

// Left behind a main file, any of these would be replayed into the fresh file made in its place.
constexpr std::array<const char*, 3> kCompanionSuffixes = {"-wal", "-shm", "-journal"};

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
    // Appends to the full name and keeps the extension: "profile.db" with "-wal" gives
    // "profile.db-wal", the name SQLite uses.
    return std::filesystem::path(file.native() + suffix);
}

std::string LocalTimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // The _r form fills our own struct, where plain localtime shares one buffer between threads.
    localtime_r(&now, &local);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &local);
    return text.data();
}

}  // namespace

std::optional<std::filesystem::path> FileSetAside::Move(const std::filesystem::path& file,
                                                        std::string_view label) {
    const std::filesystem::path aside = FreeAsideName(file, label);
    // If the main file cannot be moved, its companions stay with it.
    if (!Rename(file, aside)) return std::nullopt;
    bool allMoved = true;
    for (const char* suffix : kCompanionSuffixes) {
        const auto companion = WithSuffix(file, suffix);
        std::error_code ec;
        // Rename stands left of && so that the remaining companions are still moved after one has
        // failed.
        if (std::filesystem::exists(companion, ec))
            allMoved = Rename(companion, WithSuffix(aside, suffix)) && allMoved;
    }
    // The main file has already moved by now and is not moved back.
    if (!allMoved) return std::nullopt;
    return aside;
}

std::filesystem::path FileSetAside::FreeAsideName(const std::filesystem::path& file,
                                                  std::string_view label) {
    const std::string base = file.native() + "." + std::string(label) + "-" + LocalTimeStamp();
    std::filesystem::path aside(base);
    for (int n = 2; IsTaken(aside); ++n) aside = base + "-" + std::to_string(n);
    return aside;
}

bool FileSetAside::IsTaken(const std::filesystem::path& aside) {
    std::error_code ec;
    if (std::filesystem::exists(aside, ec)) return true;
    // A companion left under this name would be replaced by the rename, or be taken for part of
    // the moved file.
    for (const char* suffix : kCompanionSuffixes)
        if (std::filesystem::exists(WithSuffix(aside, suffix), ec)) return true;
    return false;
}

bool FileSetAside::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code ec;
    std::filesystem::rename(from, to, ec);
    if (ec) spdlog::error("Could not move {} to {}: {}", from.string(), to.string(), ec.message());
    return !ec;
}

}  // namespace dv
