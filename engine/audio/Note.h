#pragma once

namespace dv {

// One note of a tune: a piano key number (69 is A4, 440 Hz; 60 middle C) held for some beats.
struct Note {
    static constexpr int kRest = -1;

    int key = 69;        // 0..127, or kRest for silence
    float beats = 1.0f;  // length in beats of the tune's tempo

    // Hz of KEY in equal temperament; 0 for a rest.
    static float Frequency(int key);
};

}  // namespace dv
