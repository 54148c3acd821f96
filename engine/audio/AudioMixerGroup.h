#pragma once

#include <algorithm>
#include <string>
#include <utility>

namespace dv {

// A named level every source routed to it is multiplied by ("Music", "Effects"): the game's
// sound and music switches set these, not every source.
class AudioMixerGroup {
public:
    explicit AudioMixerGroup(std::string groupName) : name(std::move(groupName)) {}

    const std::string& Name() const { return name; }
    // Linear level 0..1; values outside are clamped. 1 by default.
    float Volume() const { return volume; }
    void SetVolume(float value) { volume = std::clamp(value, 0.0f, 1.0f); }

private:
    std::string name;
    float volume = 1.0f;
};

}  // namespace dv
