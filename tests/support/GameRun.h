#pragma once

#include <string>

namespace dv::test {

// One run of the built game binary: its exit code and what it wrote to each stream.
struct GameRun {
    int exitCode = -1;   // -1 when it did not exit normally
    std::string output;  // standard output
    std::string errors;  // standard error (the log)

    // Runs build/app/dustvale with ARGS through the shell (test-made arguments only) and waits.
    static GameRun Of(const std::string& args);
};

}  // namespace dv::test
