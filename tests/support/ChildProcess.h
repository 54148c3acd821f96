#pragma once

#include <sys/types.h>

#include <functional>

namespace dv::test {

// A forked copy of the test process running one function, for tests that need a second
// process on the same file or a process killed mid-work.
class ChildProcess {
public:
    // Forks; the child runs BODY and exits with its result (100 if it throws).
    explicit ChildProcess(const std::function<int()>& body);
    // Kills and reaps a child still running, so no test leaves one behind.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Sends SIGKILL: the child gets no chance to finish anything.
    void Kill();
    // Waits for the child to end; answers the waitpid status (WIFEXITED, WTERMSIG...).
    int Wait();

private:
    pid_t pid = -1;
};

}  // namespace dv::test
