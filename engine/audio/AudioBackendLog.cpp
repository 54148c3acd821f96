#include "engine/audio/AudioBackendLog.h"

#include <alsa/asoundlib.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"

namespace dv {

namespace {
// ALSA's error printer, moved to the debug log: a missing card is not news on every start.
void AlsaErrorToDebugLog(const char* file, int line, const char* function, int error,
                         const char* format, ...) {
    char message[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(message, sizeof message, format, arguments);
    va_end(arguments);
    spdlog::debug("ALSA {}:{} ({}): {}{}{}", file, line, function, message, error != 0 ? ": " : "",
                  error != 0 ? snd_strerror(error) : "");
}
}  // namespace

void AudioBackendLog::Quiet() {
    static bool done = false;
    if (done) return;
    done = true;
    // OpenAL Soft reads its log level when it is first used; 0 is none.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    // OpenAL Soft reaches ALSA through the same loaded libasound, so the handler holds there.
    snd_lib_error_set_handler(&AlsaErrorToDebugLog);
}

}  // namespace dv
