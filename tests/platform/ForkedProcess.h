#pragma once

#include <sys/types.h>

#include <functional>

namespace dv::test {

// A forked copy of the test process running one function, so a test can kill it mid-work.
class ForkedProcess {
public:
    // The child runs BODY and exits with its result, without the parent's teardown.
    explicit ForkedProcess(const std::function<int()>& body);
    // Kills and reaps a child still running.
    ~ForkedProcess();
    ForkedProcess(const ForkedProcess&) = delete;
    ForkedProcess& operator=(const ForkedProcess&) = delete;

    // SIGKILL, then waits for it: the child finishes nothing.
    void Kill();

private:
    pid_t pid = -1;
};

}  // namespace dv::test
