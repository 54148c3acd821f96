#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace dv {

// The game's clips by name ("Knife", "Explosion", "MenuMusic"), filled at start-up with
// synthesised clips; sources name their clip from scene data through it.
class ClipLibrary {
public:
    // Adds CLIP under its own name, replacing a clip of that name; returns the stored clip.
    std::shared_ptr<const AudioClip> Add(AudioClip clip);
    // The clip named NAME, or nullptr (with a warning) when there is none.
    std::shared_ptr<const AudioClip> Find(std::string_view name) const;
    bool Contains(std::string_view name) const;
    void Remove(std::string_view name);
    std::vector<std::string> Names() const;
    std::size_t Size() const { return clips.size(); }

private:
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips;
};

}  // namespace dv
