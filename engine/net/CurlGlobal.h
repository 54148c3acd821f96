#pragma once

namespace dv {

// libcurl's process-wide set-up, done once before the first transfer from any thread.
class CurlGlobal {
public:
    // Cheap after the first call; thread-safe.
    static void Initialise();
};

}  // namespace dv
