/*
 * Makes a uniquely named temporary folder, copies the store, its write-ahead log and the remote
 * config file into it, and deletes the folder in the destructor. Only a folder that cannot be made
 * is an error for the caller; a failed copy or a failed removal ends in a logged warning.
 */
#include "app/ScratchProfile.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/storage/ProfilePaths.h"
#include "platform/remoteconfig/LocalRemoteConfigService.h"

namespace dv::app {

std::unique_ptr<ScratchProfile> ScratchProfile::CopyOf(const std::filesystem::path& source,
                                                       std::string& error) {
    std::error_code ec;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
    std::string pattern =
        ((ec ? std::filesystem::path("/tmp") : temp) / "dustvale-XXXXXX").string();
    // mkdtemp replaces the six X's in the buffer itself, so after success the string holds the
    // real folder name.
    if (mkdtemp(pattern.data()) == nullptr) {
        error = "no throw-away profile could be made in " + pattern + " (" + std::strerror(errno) +
                "); name a profile folder with --profile DIR";
        return nullptr;
    }
    // From here the object owns the folder and removes it when dropped. The private constructor
    // rules out std::make_unique.
    std::unique_ptr<ScratchProfile> scratch(new ScratchProfile(pattern));
    const std::string store(ProfilePaths::kStoreFileName);
    // The write-ahead log holds the latest saves until SQLite folds them into the file.
    for (const std::string& name :
         {store, store + "-wal", std::string(platform::LocalRemoteConfigService::kFileName)})
        scratch->CopyIn(source, name);
    spdlog::info("Playing on a throw-away copy of the profile in {}: {} is left as it is",
                 scratch->folder.string(), source.string());
    return scratch;
}

ScratchProfile::~ScratchProfile() {
    std::error_code ec;
    // The error_code overload reports a failure that would otherwise be thrown out of a
    // destructor.
    std::filesystem::remove_all(folder, ec);
    if (ec)
        spdlog::warn("The throw-away profile {} stays behind: {}", folder.string(), ec.message());
}

void ScratchProfile::CopyIn(const std::filesystem::path& source, const std::string& name) const {
    std::error_code ec;
    if (!std::filesystem::exists(source / name, ec)) return;
    std::filesystem::copy_file(source / name, folder / name, ec);
    if (ec) {
        spdlog::warn("{} was not copied into the throw-away profile ({}); it starts fresh",
                     (source / name).string(), ec.message());
    }
}

}  // namespace dv::app
