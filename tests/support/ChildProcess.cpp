#include "tests/support/ChildProcess.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace dv::test {

ChildProcess::ChildProcess(const std::function<int()>& body) {
    pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid > 0) return;
    int code = 100;
    try {
        code = body();
    } catch (...) {
    }
    // _exit: the child must not run the parent's test teardown or exit handlers.
    _exit(code);
}

ChildProcess::~ChildProcess() {
    if (pid <= 0) return;
    Kill();
    Wait();
}

void ChildProcess::Kill() {
    if (pid > 0) kill(pid, SIGKILL);
}

int ChildProcess::Wait() {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    pid = -1;
    return status;
}

}  // namespace dv::test
