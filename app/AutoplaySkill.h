#pragma once

#include <string>
#include <string_view>

namespace dv::app {

// How the built-in player plays: how long it takes to react and where its taps land. The
// numbers live in settings under bot.<name>.* so that a run can retune them with --set; the
// defaults here are the perfect player's.
struct AutoplaySkill {
    // The names --bot accepts, default first.
    static constexpr std::string_view kPerfect = "perfect";
    static constexpr std::string_view kCasual = "casual";

    // The skill NAME's numbers from the global settings; a number that is missing keeps the
    // perfect player's value.
    static AutoplaySkill FromSettings(std::string_view name);

    std::string name{kPerfect};
    // Pause between the hand coming free (a throw left it, a reload ended) and the next look,
    // seconds drawn from [min, max]: 0.1 to 0.25.
    float reactionMinSeconds = 0.1f;
    float reactionMaxSeconds = 0.25f;
    // Pause before the first tap at a target not tapped at before, seconds; 0 reacts at once.
    float newTargetMinSeconds = 0.0f;
    float newTargetMaxSeconds = 0.0f;
    // Share of soldiers aimed at the head rather than the chest, 0..1.
    float headChance = 0.8f;
    // How far a fingertip lands from its aim, pixels; a tap that would then miss is put back
    // on the aim, so this only spreads taps over the target.
    float fingertipPixels = 4.0f;
    // Radius of the ball around the head or chest that the aim lands in, metres at the target;
    // not corrected, so a wide aim throws past.
    float aimSpreadMetres = 0.0f;
    // Share of taps that go wide of the target altogether, 0..1, and by how far, metres.
    float missChance = 0.0f;
    float missMetres = 1.0f;
};

}  // namespace dv::app
