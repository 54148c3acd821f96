#pragma once

namespace dv {

// What the sound libraries print by themselves. Without a sound card, opening the default
// device makes ALSA print eight lines and OpenAL Soft one more to stderr; the game says once
// that it plays silently instead.
class AudioBackendLog {
public:
    // Before the first OpenAL call: OpenAL Soft logs nothing (unless ALSOFT_LOGLEVEL asks for
    // it) and ALSA's errors go to our debug log. Once per process; main thread.
    static void Quiet();
};

}  // namespace dv
