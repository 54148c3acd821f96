/*
 * Keeps clips in a map sorted by name and hands out shared ownership, so a clip that is replaced
 * or removed here lives on while someone still holds it.
 */
#include "engine/audio/ClipLibrary.h"

#include "engine/core/Log.h"
#include "engine/core/LogSafe.h"

namespace dv {

std::shared_ptr<const AudioClip> ClipLibrary::Add(AudioClip clip) {
    auto stored = std::make_shared<const AudioClip>(std::move(clip));
    // Assigning through the index replaces an existing entry, where emplace would keep the old
    // clip.
    clips[stored->Name()] = stored;
    return stored;
}

std::shared_ptr<const AudioClip> ClipLibrary::Find(std::string_view name) const {
    auto found = clips.find(name);
    if (found != clips.end()) return found->second;
    spdlog::warn("no audio clip named '{}'", LogSafe(name));
    return nullptr;
}

bool ClipLibrary::Contains(std::string_view name) const {
    return clips.find(name) != clips.end();
}

void ClipLibrary::Remove(std::string_view name) {
    auto found = clips.find(name);
    if (found != clips.end()) clips.erase(found);
}

// Names come out in the map's ascending order.
std::vector<std::string> ClipLibrary::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, clip] : clips) names.push_back(name);
    return names;
}

}  // namespace dv
