#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace dv::app {

// A throw-away copy of a saved profile, for runs that pick their own level (autoplay,
// screenshots, --level): the game saves its progress into the copy, the player's own files are
// only read, and the copy goes when this object does. The event log is not copied: what such a
// run records is not the player's.
class ScratchProfile {
public:
    // A fresh folder under the system's temporary folder holding copies of the profile files of
    // SOURCE that exist (none: a fresh profile). Nullptr with ERROR set when the folder cannot
    // be made.
    static std::unique_ptr<ScratchProfile> CopyOf(const std::filesystem::path& source,
                                                  std::string& error);
    // Removes the folder and everything the run wrote into it.
    ~ScratchProfile();
    ScratchProfile(const ScratchProfile&) = delete;
    ScratchProfile& operator=(const ScratchProfile&) = delete;

    const std::filesystem::path& Folder() const { return folder; }

private:
    explicit ScratchProfile(std::filesystem::path made) : folder(std::move(made)) {}
    // Copies SOURCE/NAME into the folder when it exists; a copy that fails is logged and
    // skipped (the run then starts from that file's defaults).
    void CopyIn(const std::filesystem::path& source, const std::string& name) const;

    std::filesystem::path folder;
};

}  // namespace dv::app
