#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/VoiceHandle.h"
#include "engine/core/Behaviour.h"

namespace dv {

class AudioDevice;
class AudioSystem;
template <class T>
class FieldTable;

// Plays clips on its object through the AudioSystem: one main clip (Play) and any number of
// overlapping one-shots (PlayOneShot). Heard at volume × the output group's level × the
// master level × the duck level, or not at all while muted; changes to the fields apply on the next
// frame.
//
// State rules:
// - Play starts the clip from its beginning, replacing the main clip if it was playing or
//   paused, and resumes paused one-shots.
// - Pause holds every voice of the source; UnPause resumes them. A one-shot started while
//   paused plays at once.
// - Stop silences everything. A non-looping voice ends on its own at its clip's end.
// - Disabling the component, deactivating its object or destroying it stops everything;
//   nothing is remembered. When it is enabled again a playOnAwake source plays from the start.
// - Play on a disabled or inactive source is refused with a warning, as is playing without
//   an AudioSystem.
class AudioSource : public Behaviour {
public:
    // Starts the clip from its beginning.
    void Play();
    // Plays CLIP once over whatever else plays, at volume × VOLUMESCALE (0..1).
    void PlayOneShot(std::shared_ptr<const AudioClip> shot, float volumeScale = 1.0f);
    // The same with a clip of the system's library by NAME.
    void PlayOneShot(std::string_view name, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();
    // True while the main clip or a one-shot is sounding (not while paused); false once a
    // non-looping clip reached its end.
    bool IsPlaying() const;
    bool IsPaused() const { return paused; }

    // The main clip; resolves a name set by scene data from the system's library.
    std::shared_ptr<const AudioClip> Clip();
    void SetClip(std::shared_ptr<const AudioClip> value);
    // Names the main clip in the system's library ("MenuMusic"); looked up on Play.
    void SetClipName(std::string name);

    // Fields scene data may set: clip (a name), volume, pitch, loop, mute, playOnAwake,
    // outputGroup.
    static void Describe(FieldTable<AudioSource>& f);

    float volume = 1.0f;      // linear 0..1
    float pitch = 1.0f;       // speed, clamped to 0.01..10; 2 plays an octave up in half the time
    bool loop = false;        // the main clip repeats until stopped
    bool mute = false;        // silent, but keeps playing and ending on time
    bool playOnAwake = true;  // Play when enabled
    std::string outputGroup;  // mixer group ("Music", "Effects"); "" for none

    // Engine side, called by the AudioSystem each frame and when it goes away.
    void PushLevels(AudioSystem& system);
    void ReleaseEnded(AudioDevice& device);
    void ForgetVoices();
    // Voices this source holds (main and one-shots), for leak checks.
    int VoiceCount() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct OneShot {
        VoiceHandle voice;
        float volumeScale = 1.0f;
    };

    AudioSystem* ReadySystem(std::string_view action) const;
    float Gain(const AudioSystem& system) const;
    float ClampedPitch() const;
    void StopAll(AudioDevice& device);

    std::shared_ptr<const AudioClip> clip;
    std::string clipName;
    VoiceHandle mainVoice;
    std::vector<OneShot> oneShots;
    bool paused = false;
};

}  // namespace dv
