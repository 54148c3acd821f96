#pragma once

#include <vector>

#include "engine/audio/Envelope.h"
#include "engine/audio/Note.h"
#include "engine/audio/Waveform.h"

namespace dv {

// A music track: a note list played once per clip; a looping source repeats it. Each note has
// its own envelope, so the loop joins without a click.
struct TuneSpec {
    Waveform waveform = Waveform::Triangle;
    float tempo = 120.0f;    // beats per minute
    float amplitude = 0.3f;  // peak 0..1
    std::vector<Note> notes;
    Envelope envelope{0.01f, 0.05f, 0.6f, 0.04f};
};

}  // namespace dv
