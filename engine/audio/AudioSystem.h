#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/EngineSystem.h"

namespace dv {

class AudioSource;

// The audio system: owns the device, the clip library and the mixer groups. In the Update
// phase of every frame (after every Behaviour's Update) it pushes each enabled source's
// volume, pitch and loop to its voices, advances the device by the frame's real time, and
// frees voices that ended. Add it with engine.AddSystem<AudioSystem>(device); one runs at a time.
class AudioSystem : public EngineSystem {
public:
    // Plays on DEVICE; the sound card (OpenAlDevice, silent without one) when nullptr.
    explicit AudioSystem(std::unique_ptr<AudioDevice> device = nullptr);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The running system, or nullptr.
    static AudioSystem* Find();

    void OnPhase(FramePhase phase) override;

    AudioDevice& Device() { return *device; }
    ClipLibrary& Clips() { return clips; }
    // The group named NAME, made at volume 1 on first use.
    AudioMixerGroup& Group(std::string_view name);
    // Level of the group NAME; 1 for "" (no group) and for a group never made.
    float GroupVolume(std::string_view name) const;
    // Linear level 0..1 over every source: the game's sound switch.
    float MasterVolume() const { return masterVolume; }
    void SetMasterVolume(float value);
    // Linear factor 0..1 over the master level (1 = no duck): a full-screen advert lowers the
    // game's sound with it and restores 1 after, leaving the player's master switch alone.
    float DuckVolume() const { return duckVolume; }
    void SetDuckVolume(float factor);

    // Engine side, called by AudioSource when it becomes enabled-and-active and stops being so.
    void AddSource(AudioSource& source);
    void RemoveSource(AudioSource& source);

private:
    void AdoptExistingSources();
    void Update();

    std::unique_ptr<AudioDevice> device;
    ClipLibrary clips;
    std::map<std::string, AudioMixerGroup, std::less<>> groups;
    std::vector<AudioSource*> sources;
    float masterVolume = 1.0f;
    float duckVolume = 1.0f;
};

}  // namespace dv
