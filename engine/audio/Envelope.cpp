/*
 * Builds the loudness curve in two steps: the attack, decay and sustain level comes first, then
 * the release scales it down linearly to zero.
 */
#include "engine/audio/Envelope.h"

#include <algorithm>

namespace dv {

float Envelope::LevelAt(float time, float duration) const {
    if (duration <= 0.0f || time <= 0.0f || time >= duration) return 0.0f;
    float a = std::max(attack, 0.0f);
    float d = std::max(decay, 0.0f);
    float r = std::max(release, 0.0f);
    const float total = a + d + r;
    if (total > duration) {
        // Phases of 0.1, 0.1 and 0.2 s in a 0.2 s sound shrink by 0.5 to 0.05, 0.05 and 0.1 s.
        const float shrink = duration / total;
        a *= shrink;
        d *= shrink;
        r *= shrink;
    }
    const float hold = std::clamp(sustain, 0.0f, 1.0f);
    const float releaseStart = duration - r;
    // Release last: it must reach 0 at the end even when it overlaps a short decay.
    const float beforeRelease = time < a       ? time / a
                                : time < a + d ? 1.0f + (hold - 1.0f) * (time - a) / d
                                               : hold;
    // The r test also guards the division below.
    if (time < releaseStart || r <= 0.0f) return beforeRelease;
    return beforeRelease * (duration - time) / r;
}

}  // namespace dv
