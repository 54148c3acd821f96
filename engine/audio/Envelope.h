#pragma once

namespace dv {

// Attack-decay-sustain-release loudness over a sound of known length: rises from 0 to 1 over
// attack, falls to sustain over decay, holds, and falls back to 0 over the last release
// seconds. When the phases do not fit the sound they shrink in proportion.
struct Envelope {
    float attack = 0.005f;  // seconds
    float decay = 0.05f;    // seconds
    float sustain = 0.7f;   // level 0..1
    float release = 0.05f;  // seconds

    // Level 0..1 at TIME seconds into a sound of DURATION seconds; 0 at both ends.
    float LevelAt(float time, float duration) const;
};

}  // namespace dv
