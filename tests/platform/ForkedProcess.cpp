/*
 * Runs a function in a forked child and makes its result the exit code, while the parent keeps the
 * pid to kill and reap the child.
 */
#include "tests/platform/ForkedProcess.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace dv::test {

ForkedProcess::ForkedProcess(const std::function<int()>& body) {
    pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid > 0) return;
    // The exit code of a body that throws.
    int code = 100;
    try {
        code = body();
    } catch (...) {
    }
    _exit(code);
}

ForkedProcess::~ForkedProcess() {
    Kill();
}

void ForkedProcess::Kill() {
    if (pid <= 0) return;
    kill(pid, SIGKILL);
    int status = 0;
    // A signal may interrupt the wait, which is then repeated.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    pid = -1;
}

}  // namespace dv::test
