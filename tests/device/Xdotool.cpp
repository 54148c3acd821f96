#include "tests/device/Xdotool.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

#include "engine/device/GameWindow.h"

// Last: the X headers it pulls in define macros (None, Status, Bool) that clash with C++ names.
#include <SDL_syswm.h>

extern char** environ;

namespace dv::test {

bool Xdotool::Installed() {
    // "version" needs a display but any exit code will do: only a missing program says no.
    return Run({"version"}).has_value();
}

bool Xdotool::MapAndFocus(const GameWindow& window) {
    const std::string id = XWindowId(window);
    // Focusing a window that is not viewable yet fails with BadMatch.
    return !id.empty() && Run({"windowmap", "--sync", id, "windowfocus", "--sync", id}) == 0;
}

bool Xdotool::ClickAt(const GameWindow& window, int x, int y) {
    const std::string id = XWindowId(window);
    return !id.empty() && Run({"mousemove", "--window", id, "--sync", std::to_string(x),
                               std::to_string(y), "click", "1"}) == 0;
}

std::optional<int> Xdotool::Run(const std::vector<std::string>& args) {
    std::vector<std::string> words{"xdotool"};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // What it prints ("xdotool version 3...") is of no interest; its errors go to the test log.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int spawned = posix_spawnp(&pid, "xdotool", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return std::nullopt;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Xdotool::XWindowId(const GameWindow& window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window.Native(), &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
        return {};
    return std::to_string(info.info.x11.window);
}

}  // namespace dv::test
