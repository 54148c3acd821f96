/*
 * Builds sounds from short recipes of tones, noise, sweeps and note lists, and puts them into a
 * clip library under fixed names. Four constant tables pair a name with a function that makes the
 * clip. AddTo walks the tables and runs a recipe only when the library lacks that name, while
 * Names walks the same tables in the same order without making any sound. The small helpers above
 * the tables hold the settings that related clips share, so a change to one of them alters each
 * clip built on it.
 */
#include "game/frontend/GameClips.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/ClipSynth.h"

namespace QX {

namespace {

using dv::AudioClip;
using dv::ClipSynth;
using dv::Envelope;
using dv::Note;
using dv::Waveform;

// Envelopes shared across the recipes: kPluck serves blips, jingles and short sweeps, kPunch the
// noise bursts and the sweeps layered under them, kSwell the cries and longer glides. Editing one
// reshapes each clip that uses it.
constexpr Envelope kPluck{0.002f, 0.04f, 0.5f, 0.05f};
constexpr Envelope kPunch{0.001f, 0.02f, 0.4f, 0.1f};
constexpr Envelope kSwell{0.02f, 0.05f, 0.8f, 0.1f};
// Short alias so that rests fit into the note lists below.
constexpr int kRest = Note::kRest;

// One catalogue line. The name is a view of a string literal, so it stays valid for the whole run.
struct CatalogueEntry {
    std::string_view name;
    // A plain function pointer keeps the tables constexpr; a lambda converts to it only while it
    // captures nothing. The name comes in as an argument, so the clip is labelled with the same
    // text the library is searched for.
    AudioClip (*make)(std::string name);
};

// Two sounds heard at once (a crack over a thump), as long as the longer one.
AudioClip Layered(std::string name, const AudioClip& first, const AudioClip& second) {
    // Sized by the longer clip, so the tail of neither sound is cut off.
    std::vector<float> mixed(std::max(first.Frames(), second.Frames()));
    for (std::size_t i = 0; i < mixed.size(); ++i)
        mixed[i] = first.SampleAt(i) + second.SampleAt(i);
    // Samples are paired by index, not by time, and the result takes the first clip's rate, so
    // both clips need the same sample rate to stay in step.
    return AudioClip::FromFloat(std::move(name), std::move(mixed), first.SampleRate());
}

// Menu clicks differ only in pitch and length; waveform, level and envelope are fixed here.
AudioClip Blip(std::string name, float frequency, float duration) {
    return ClipSynth::Tone(std::move(name), {Waveform::Square, frequency, duration, 0.3f, kPluck});
}

// A burst of noise. The callers pass differing seeds, so bursts with like settings need not share
// the same noise.
AudioClip Crack(std::string name, float duration, float smoothing, std::uint32_t seed) {
    return ClipSynth::Noise(std::move(name), {duration, 0.5f, smoothing, seed, kPunch});
}

// A tune on the square wave with the plucked envelope, slightly louder than a Track (0.35 against
// 0.3).
AudioClip Jingle(std::string name, float tempo, std::vector<Note> notes) {
    dv::TuneSpec tune;
    tune.waveform = Waveform::Square;
    tune.tempo = tempo;
    tune.amplitude = 0.35f;
    tune.notes = std::move(notes);
    tune.envelope = kPluck;
    return ClipSynth::Tune(std::move(name), tune);
}

// Unlike Jingle, the caller picks the waveform, and the envelope is left at the default of
// TuneSpec.
AudioClip Track(std::string name, Waveform waveform, float tempo, std::vector<Note> notes) {
    dv::TuneSpec tune;
    tune.waveform = waveform;
    tune.tempo = tempo;
    tune.amplitude = 0.3f;
    tune.notes = std::move(notes);
    return ClipSynth::Tune(std::move(name), tune);
}

// The name is copied into each call, not moved: the order in which arguments are evaluated is
// unspecified, so a move in one could leave the others an empty name.
AudioClip Gunshot(std::string name) {
    return Layered(name, Crack(name, 0.18f, 0.3f, 11),
                   ClipSynth::Sweep(name, {Waveform::Sine, 180.0f, 60.0f, 0.2f, 0.5f, kPunch}));
}

// The noise runs for 1.1 s and outlasts the sweep, so it sets the length of the clip. It brings
// its own envelope in place of kPunch and the strongest smoothing in the catalogue, 0.95.
AudioClip Boom(std::string name) {
    return Layered(name,
                   ClipSynth::Noise(name, {1.1f, 0.55f, 0.95f, 5, {0.005f, 0.2f, 0.5f, 0.6f}}),
                   ClipSynth::Sweep(name, {Waveform::Sine, 90.0f, 35.0f, 0.8f, 0.4f, kPunch}));
}

// The sweep falls to half its starting frequency, an octave: Hurt1 starts at 220 and ends at 110.
// FREQUENCY shapes only this sweep; the noise on top varies with SEED alone.
AudioClip Thud(std::string name, float frequency, std::uint32_t seed) {
    return Layered(
        name, Crack(name, 0.12f, 0.7f, seed),
        ClipSynth::Sweep(name, {Waveform::Sine, frequency, frequency * 0.5f, 0.15f, 0.5f, kPunch}));
}

// A saw glide between two pitches. The Death clips pass a higher FROM than TO, so they fall;
// swapping the two would make them rise.
AudioClip Cry(std::string name, float from, float to) {
    return ClipSynth::Sweep(std::move(name), {Waveform::Saw, from, to, 0.45f, 0.3f, kSwell});
}

// Effects of the sound service: shots, hits and menu sounds.
constexpr std::array kEffects{
    CatalogueEntry{"Click1", [](std::string n) { return Blip(std::move(n), 1200.0f, 0.04f); }},
    CatalogueEntry{"Click2", [](std::string n) { return Blip(std::move(n), 1000.0f, 0.04f); }},
    CatalogueEntry{"Click3", [](std::string n) { return Blip(std::move(n), 900.0f, 0.05f); }},
    CatalogueEntry{"Click4", [](std::string n) { return Blip(std::move(n), 1500.0f, 0.05f); }},
    CatalogueEntry{"Click5", [](std::string n) { return Blip(std::move(n), 700.0f, 0.06f); }},
    CatalogueEntry{"Popup1",
                   [](std::string n) {
                       // Rises from 400 to 900; Popup2 runs the same sweep backwards, so keep the
                       // two in step when changing either.
                       return ClipSynth::Sweep(
                           std::move(n), {Waveform::Sine, 400.0f, 900.0f, 0.15f, 0.4f, kPluck});
                   }},
    CatalogueEntry{"Popup2",
                   [](std::string n) {
                       return ClipSynth::Sweep(
                           std::move(n), {Waveform::Sine, 900.0f, 400.0f, 0.15f, 0.4f, kPluck});
                   }},
    CatalogueEntry{"Slider1", [](std::string n) { return Blip(std::move(n), 2000.0f, 0.02f); }},
    CatalogueEntry{"Scope1",
                   [](std::string n) {
                       // Scope1 and Scope2 are a mirrored pair as well, 300 up to 1200 and back
                       // down.
                       return ClipSynth::Sweep(
                           std::move(n), {Waveform::Saw, 300.0f, 1200.0f, 0.25f, 0.25f, kSwell});
                   }},
    CatalogueEntry{"Scope2",
                   [](std::string n) {
                       return ClipSynth::Sweep(
                           std::move(n), {Waveform::Saw, 1200.0f, 300.0f, 0.25f, 0.25f, kSwell});
                   }},
    CatalogueEntry{"Hurt1", [](std::string n) { return Thud(std::move(n), 220.0f, 21); }},
    CatalogueEntry{"Hurt2", [](std::string n) { return Thud(std::move(n), 180.0f, 22); }},
    CatalogueEntry{"Hurt3", [](std::string n) { return Thud(std::move(n), 150.0f, 23); }},
    CatalogueEntry{
        "DroidHurt",
        [](std::string n) {
            // A bare tone without the noise layer that Thud gives the other hurt sounds.
            return ClipSynth::Tone(std::move(n), {Waveform::Square, 160.0f, 0.2f, 0.35f, kPunch});
        }},
    CatalogueEntry{"Death1", [](std::string n) { return Cry(std::move(n), 520.0f, 180.0f); }},
    CatalogueEntry{"Death2", [](std::string n) { return Cry(std::move(n), 440.0f, 140.0f); }},
    CatalogueEntry{"Death3", [](std::string n) { return Cry(std::move(n), 600.0f, 220.0f); }},
    CatalogueEntry{"Blood", [](std::string n) { return Crack(std::move(n), 0.25f, 0.85f, 31); }},
    CatalogueEntry{"GlassBreak", [](std::string n) { return Crack(std::move(n), 0.4f, 0.0f, 41); }},
    CatalogueEntry{"Fire", Gunshot},
    CatalogueEntry{"EnemyFire1", Gunshot},
    CatalogueEntry{"EnemyFire2",
                   [](std::string n) { return Crack(std::move(n), 0.15f, 0.2f, 12); }},
    CatalogueEntry{"BoxHit", [](std::string n) { return Thud(std::move(n), 120.0f, 51); }},
    CatalogueEntry{"Explosion", Boom},
    CatalogueEntry{"Headshot",
                   [](std::string n) {
                       // N is used three times here, so it is copied each time and not moved, as
                       // in Gunshot.
                       return Layered(
                           n, Crack(n, 0.1f, 0.0f, 61),
                           ClipSynth::Tone(n, {Waveform::Square, 1600.0f, 0.12f, 0.3f, kPluck}));
                   }},
    CatalogueEntry{"Warning",
                   [](std::string n) {
                       // The rest sets the two equal notes apart, so they are heard as two beeps.
                       return Jingle(std::move(n), 240.0f, {{81, 1}, {kRest, 1}, {81, 1}});
                   }},
};

// Jingles and loops of the sound service's further sources.
constexpr std::array kJingles{
    CatalogueEntry{"Win",
                   [](std::string n) {
                       // Notes are pairs of pitch and length. The last one is held for 3 where the
                       // others take 1, which gives the tune a clear ending.
                       return Jingle(std::move(n), 200.0f, {{72, 1}, {76, 1}, {79, 1}, {84, 3}});
                   }},
    CatalogueEntry{"Lose",
                   [](std::string n) {
                       return Jingle(std::move(n), 120.0f, {{67, 1}, {63, 1}, {60, 3}});
                   }},
    CatalogueEntry{"LevelFail",
                   [](std::string n) {
                       return Jingle(std::move(n), 140.0f, {{64, 1}, {62, 1}, {59, 1}, {55, 3}});
                   }},
    CatalogueEntry{"Progress",
                   [](std::string n) {
                       return Jingle(std::move(n), 280.0f,
                                     {{60, 1}, {64, 1}, {67, 1}, {72, 1}, {76, 1}, {79, 2}});
                   }},
    CatalogueEntry{"GunReward",
                   [](std::string n) {
                       return Jingle(std::move(n), 180.0f,
                                     {{67, 1}, {72, 1}, {76, 1}, {79, 1}, {76, 1}, {84, 4}});
                   }},
    CatalogueEntry{"Coin",
                   [](std::string n) {
                       return Jingle(std::move(n), 600.0f, {{88, 1}, {93, 3}});
                   }},
    CatalogueEntry{"Zoom",
                   [](std::string n) {
                       return ClipSynth::Sweep(std::move(n), {Waveform::Triangle, 200.0f, 1600.0f,
                                                              0.6f, 0.35f, kSwell});
                   }},
    CatalogueEntry{"Typing",
                   [](std::string n) {
                       // The lengths add up to 3, half of it the closing rest. That rest belongs
                       // to the clip, so a source that loops it leaves a pause between passes.
                       return Jingle(std::move(n), 480.0f,
                                     {{96, 0.5f}, {kRest, 0.5f}, {98, 0.5f}, {kRest, 1.5f}});
                   }},
    CatalogueEntry{"FinalAction",
                   [](std::string n) {
                       // Built with Track and not Jingle because it needs the saw wave, which
                       // Jingle does not offer.
                       return Track(
                           std::move(n), Waveform::Saw, 150.0f,
                           {{45, 1}, {45, 1}, {48, 1}, {45, 1}, {50, 1}, {48, 1}, {47, 2}});
                   }},
};

// Music tracks, one pass each; their looping sources repeat them.
constexpr std::array kMusic{
    CatalogueEntry{"MenuMusic",
                   [](std::string n) {
                       // The lengths add up to 16, in four groups of 1, 1 and 2. Keep the total
                       // when editing notes, or the repeat comes round off the beat.
                       return Track(std::move(n), Waveform::Triangle, 112.0f,
                                    {{64, 1},
                                     {67, 1},
                                     {69, 2},
                                     {67, 1},
                                     {64, 1},
                                     {62, 2},
                                     {60, 1},
                                     {62, 1},
                                     {64, 2},
                                     {67, 1},
                                     {64, 1},
                                     {57, 2}});
                   }},
    CatalogueEntry{"LevelMusic",
                   [](std::string n) {
                       // Also 16 in length, in four groups of 4; the last group is the single long
                       // note. The rests count toward the total, so dropping one shortens the
                       // loop.
                       return Track(std::move(n), Waveform::Square, 132.0f,
                                    {{52, 1},
                                     {kRest, 1},
                                     {52, 1},
                                     {55, 1},
                                     {57, 2},
                                     {55, 1},
                                     {52, 1},
                                     {50, 1},
                                     {kRest, 1},
                                     {50, 1},
                                     {52, 1},
                                     {47, 4}});
                   }},
};

// The named sounds of the AudioManager; each clip carries its sound's name.
constexpr std::array kNamedSounds{
    CatalogueEntry{"Button", [](std::string n) { return Blip(std::move(n), 1100.0f, 0.05f); }},
    CatalogueEntry{
        "GameWin",
        [](std::string n) {
            return Jingle(std::move(n), 220.0f, {{72, 1}, {74, 1}, {76, 1}, {79, 1}, {84, 4}});
        }},
    CatalogueEntry{"GameOver",
                   [](std::string n) {
                       return Jingle(std::move(n), 100.0f, {{60, 1}, {59, 1}, {58, 1}, {57, 4}});
                   }},
    CatalogueEntry{"ReachLine",
                   [](std::string n) {
                       return ClipSynth::Sweep(
                           std::move(n), {Waveform::Sine, 500.0f, 1500.0f, 0.35f, 0.4f, kSwell});
                   }},
    CatalogueEntry{"TakeDamage1", [](std::string n) { return Thud(std::move(n), 260.0f, 71); }},
    CatalogueEntry{"TakeDamage2", [](std::string n) { return Thud(std::move(n), 200.0f, 72); }},
    CatalogueEntry{"TakeDamage3", [](std::string n) { return Thud(std::move(n), 140.0f, 73); }},
    CatalogueEntry{"KnifeThrow",
                   [](std::string n) {
                       return ClipSynth::Sweep(
                           std::move(n), {Waveform::Saw, 1800.0f, 300.0f, 0.2f, 0.3f, kPluck});
                   }},
    CatalogueEntry{"BodyHit", [](std::string n) { return Thud(std::move(n), 110.0f, 81); }},
    CatalogueEntry{"StartMovement",
                   [](std::string n) {
                       return ClipSynth::Sweep(
                           std::move(n), {Waveform::Square, 150.0f, 300.0f, 0.3f, 0.25f, kSwell});
                   }},
    CatalogueEntry{"GunShot", Gunshot},
    CatalogueEntry{"HeadHit", [](std::string n) { return Crack(std::move(n), 0.12f, 0.1f, 91); }},
};

// The size is deduced from the table, so a table can grow without a count to update.
template <std::size_t N>
void AddMissing(dv::ClipLibrary& library, const std::array<CatalogueEntry, N>& entries) {
    for (const CatalogueEntry& entry : entries) {
        // The check comes before the recipe runs, because making a clip is the costly part. It
        // also means that a clip already held under this name is kept, and that of two entries
        // with the same name only the first would be added.
        if (!library.Contains(entry.name)) library.Add(entry.make(std::string(entry.name)));
    }
}

// Takes names straight from the table, whether or not a library holds the clips. A name entered
// twice would be listed twice.
template <std::size_t N>
void AppendNames(std::vector<std::string_view>& names,
                 const std::array<CatalogueEntry, N>& entries) {
    for (const CatalogueEntry& entry : entries) names.push_back(entry.name);
}

}  // namespace

// A new table has to be added both here and in Names, or its clips are playable but unlisted, or
// listed but never made.
void GameClips::AddTo(dv::ClipLibrary& library) {
    AddMissing(library, kEffects);
    AddMissing(library, kJingles);
    AddMissing(library, kMusic);
    AddMissing(library, kNamedSounds);
}

// The views point at the literals in the tables, so callers may keep them after the vector is
// gone.
std::vector<std::string_view> GameClips::Names() {
    std::vector<std::string_view> names;
    AppendNames(names, kEffects);
    AppendNames(names, kJingles);
    AppendNames(names, kMusic);
    AppendNames(names, kNamedSounds);
    return names;
}

}  // namespace QX
