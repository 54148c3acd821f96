#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace dv {

// Where the player's saved profile lives on this machine.
class ProfilePaths {
public:
    static constexpr std::string_view kStoreFileName = "profile.db";

    // OVERRIDE when given (the --profile DIR option), else $XDG_DATA_HOME/dustvale when that is
    // set and absolute, else $HOME/.local/share/dustvale. The folder may not exist yet.
    static std::filesystem::path ProfileFolder(
        const std::optional<std::filesystem::path>& override);
    // The store file inside ProfileFolder(OVERRIDE): ".../dustvale/profile.db".
    static std::filesystem::path StoreFile(const std::optional<std::filesystem::path>& override);

private:
    static std::filesystem::path DataHome();
    static std::filesystem::path HomeFolder();
};

}  // namespace dv
