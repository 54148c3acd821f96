/*
 * Runs the game through the shell, reading standard output from a pipe while standard error goes
 * to a temporary file, so the two streams stay apart.
 */
#include "tests/support/GameRun.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "tests/support/TempDir.h"

namespace dv::test {

GameRun GameRun::Of(const std::string& args) {
    const TempDir folder("game-run");
    const auto errorFile = folder / "stderr.txt";
    const std::string command =
        std::string(DV_BINARY_DIR) + "/app/dustvale " + args + " 2>" + errorFile.string();
    GameRun run;
    FILE* pipe = popen(command.c_str(), "r");
    // The exit code is still -1 and both texts are empty here.
    if (pipe == nullptr) return run;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) run.output += buffer.data();
    // Waits for the command to end, so the error file is complete before it is read below.
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ostringstream errors;
    errors << std::ifstream(errorFile).rdbuf();
    run.errors = errors.str();
    return run;
}

}  // namespace dv::test
