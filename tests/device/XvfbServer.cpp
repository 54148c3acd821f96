/*
 * Runs Xvfb as a child process, learns its display number through a pipe and points DISPLAY at it.
 * Start returns a server only once that number has arrived, so clients can connect straight away.
 * DISPLAY is shared by the whole process, so servers whose lives overlap must end in the reverse
 * order of their start.
 */
#include "tests/device/XvfbServer.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

extern char** environ;

namespace dv::test {

namespace {
// Limits each wait for a byte, not the reading as a whole.
constexpr int kStartTimeoutMs = 10000;

// Reads the display number Xvfb writes to FD once it accepts clients; empty on timeout or exit.
std::string ReadDisplayNumber(int fd) {
    std::string number;
    pollfd ready{fd, POLLIN, 0};
    while (poll(&ready, 1, kStartTimeoutMs) > 0) {
        char c = 0;
        // Reads one byte at a time up to the newline: "97\n" gives "97". At end of file the digits
        // so far are dropped, as the number may be cut short.
        if (read(fd, &c, 1) != 1) break;
        if (c == '\n') return number;
        number += c;
    }
    return {};
}

// Blocks until the child has exited and collects its status, so no zombie stays behind; a wait
// interrupted by a signal is taken up again.
void Reap(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}
}  // namespace

std::unique_ptr<XvfbServer> XvfbServer::Start(std::string& reason) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        reason = "no pipe for Xvfb's display number";
        return nullptr;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Xvfb writes the display it chose to fd 3; its chatter is of no interest.
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 3);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> args{"Xvfb",     "-displayfd", "3", "-nolisten",   "tcp",
                                  "-noreset", "-screen",    "0", "1280x1024x24"};
    // These pointers lead into the strings of args, which must stay unchanged until the spawn is
    // done.
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    // The constructor is private, so make_unique cannot be used.
    std::unique_ptr<XvfbServer> server(new XvfbServer());
    const int spawned = posix_spawnp(&server->pid, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held the write end open, an Xvfb that died early would never show as end
    // of file, and the read would wait out its timeout.
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        // A failed spawn leaves the pid unspecified; -1 tells the destructor there is no child.
        server->pid = -1;
        reason = "Xvfb cannot be run (is the xvfb package installed?)";
        return nullptr;
    }
    const std::string number = ReadDisplayNumber(pipeFds[0]);
    close(pipeFds[0]);
    if (number.empty()) {
        reason = "Xvfb started but never reported a display";
        return nullptr;
    }
    server->displayName = ":" + number;
    if (const char* previous = std::getenv("DISPLAY")) {
        server->hadDisplay = true;
        // Copied, because the setenv below may invalidate the pointer from getenv.
        server->previousDisplay = previous;
    }
    setenv("DISPLAY", server->displayName.c_str(), 1);
    return server;
}

XvfbServer::~XvfbServer() {
    if (hadDisplay) {
        setenv("DISPLAY", previousDisplay.c_str(), 1);
    } else {
        unsetenv("DISPLAY");
    }
    // Sending a signal to pid -1 would reach every process this user may signal.
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    Reap(pid);
}

}  // namespace dv::test
