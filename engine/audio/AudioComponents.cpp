/*
 * Ties the scene data name "AudioSource" to the AudioSource class in the given registry.
 */
#include "engine/audio/AudioComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/sceneio/ComponentRegistry.h"

namespace dv {

void RegisterAudioComponents(ComponentRegistry& registry) {
    registry.Register<AudioSource>("AudioSource");
}

}  // namespace dv
