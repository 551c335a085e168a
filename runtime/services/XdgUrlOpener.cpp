// xdg-open hand-off; see XdgUrlOpener.h.
#include "runtime/services/XdgUrlOpener.h"

#include "runtime/core/Debug.h"

#include <cctype>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace rt {

bool XdgUrlOpener::isAllowed(const std::string& url) {
    auto colon = url.find(':');
    if (colon == std::string::npos || colon + 1 >= url.size()) return false;
    std::string scheme;
    for (char c : url.substr(0, colon))
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (scheme != "http" && scheme != "https" && scheme != "file" && scheme != "mailto") return false;
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f) return false;
    }
    return true;
}

bool XdgUrlOpener::open(const std::string& url) {
    if (!isAllowed(url)) {
        debug("open URL refused: " + rt::quoted(url));
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);

    // The URL is one argument of its own; it starts with a scheme, so never looks like an option.
    std::string program = m_program;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    int error = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        debug("open URL: cannot start " + program);
        return false;
    }
    // Reap the child off the main thread so that no zombie stays; it touches nothing else.
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

} // namespace rt
