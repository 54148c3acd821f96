#pragma once

#include <filesystem>
#include <optional>

#include "platform/remoteconfig/RemoteConfigDocument.h"

namespace dv::platform {

// The activated remote values kept in the profile folder (remoteconfig.json), so that a new
// run starts with what the last one activated, as the real service does.
class ActivatedConfigFile {
public:
    // The values saved in FILE; nothing when there is no file or it cannot be read (logged).
    static std::optional<RemoteConfigDocument::Values> Load(const std::filesystem::path& file);
    // Replaces FILE with VALUES in one rename, so a crash leaves the old or the new file whole.
    static bool Save(const std::filesystem::path& file, const RemoteConfigDocument::Values& values);
};

}  // namespace dv::platform
