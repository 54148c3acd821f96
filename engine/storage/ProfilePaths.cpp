#include "engine/storage/ProfilePaths.h"

#include <pwd.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace dv {

std::filesystem::path ProfilePaths::ProfileFolder(
    const std::optional<std::filesystem::path>& override) {
    // An empty --profile "" means no choice was made, not "the current folder".
    if (override && !override->empty()) return *override;
    return DataHome() / "dustvale";
}

std::filesystem::path ProfilePaths::StoreFile(
    const std::optional<std::filesystem::path>& override) {
    return ProfileFolder(override) / kStoreFileName;
}

std::filesystem::path ProfilePaths::DataHome() {
    // A relative XDG_DATA_HOME is invalid by the XDG rules and must be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && std::filesystem::path(xdg).is_absolute()) return xdg;
    return HomeFolder() / ".local" / "share";
}

std::filesystem::path ProfilePaths::HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') return home;
    // No HOME (a bare service environment): ask the password database.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr && found->pw_dir != nullptr)
        return found->pw_dir;
    spdlog::warn("No home folder known; the profile goes under the current folder");
    return ".";
}

}  // namespace dv
