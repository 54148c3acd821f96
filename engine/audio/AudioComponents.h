#pragma once

namespace dv {

class ComponentRegistry;

// Registers the audio components scene data may name: AudioSource.
void RegisterAudioComponents(ComponentRegistry& registry);

}  // namespace dv
