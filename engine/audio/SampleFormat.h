#pragma once

namespace dv {

// How an AudioClip stores its mono samples.
enum class SampleFormat {
    Pcm16,    // signed 16-bit integers
    Float32,  // floats in -1..1
};

}  // namespace dv
