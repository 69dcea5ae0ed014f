/*
 * Launches child processes through posix_spawnp and collects their exit status with waitpid. start
 * builds the argument array and spawns; run then waits on the calling thread, while spawnDetached
 * moves the same wait to a background thread. onPath searches PATH by itself and starts nothing.
 */
#include "engine/platform/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <thread>

#include "engine/platform/log.h"

extern char** environ;

namespace rexo::process {
namespace {

// posix_spawnp with stdin closed to /dev/null so a helper never reads the game's terminal.
pid_t start(const std::vector<std::string>& argv) {
    if (argv.empty() || argv[0].empty()) return -1;
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    // These pointers borrow the text of argv's strings, so argv has to stay unchanged until the
    // spawn call returns.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t pid = -1;
    // The error comes back as the return value, not through errno.
    int err = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (err != 0) {
        log::warn("process", "could not start " + argv[0] + ": " + std::strerror(err));
        return -1;
    }
    return pid;
}

int waitFor(pid_t pid) {
    int status = 0;
    // A signal can interrupt the wait with EINTR while the child still runs, so only other errors
    // end the loop.
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

bool spawnDetached(const std::vector<std::string>& argv) {
    pid_t pid = start(argv);
    if (pid < 0) return false;
    // Without this wait the ended child would stay behind as a zombie process.
    std::thread([pid] { waitFor(pid); }).detach();
    return true;
}

int run(const std::vector<std::string>& argv) {
    pid_t pid = start(argv);
    return pid < 0 ? -1 : waitFor(pid);
}

bool onPath(const std::string& program) {
    if (program.empty() || program.find('/') != std::string::npos) return false;
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
    return false;
}

}  // namespace rexo::process
