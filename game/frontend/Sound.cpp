/*
 * Lists a sound's settings by name for the field table; source is left out because it is an object
 * made at run time, not data.
 */
#include "game/frontend/Sound.h"

#include "engine/audio/AudioSource.h"
#include "engine/sceneio/FieldTable.h"

namespace QX {

void Sound::Describe(dv::FieldTable<Sound>& f) {
    f.Add("name", &Sound::name);
    f.Add("clip", &Sound::clip);
    f.Add("volume", &Sound::volume);
    f.Add("volumeVariance", &Sound::volumeVariance);
    f.Add("pitch", &Sound::pitch);
    f.Add("pitchVariance", &Sound::pitchVariance);
    f.Add("loop", &Sound::loop);
    f.Add("mixerGroup", &Sound::mixerGroup);
}

}  // namespace QX
