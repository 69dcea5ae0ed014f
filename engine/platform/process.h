#pragma once
// Starting helper programs (the desktop's opener, the user's service manager) directly, without a shell:
// every argument reaches the program as it stands, so no text can change what runs.
#include <string>
#include <vector>

namespace rexo::process {

// Starts argv[0] (looked up on PATH) with the given arguments and returns at once; the child is reaped in
// the background. False when argv is empty or the program could not be started.
bool spawnDetached(const std::vector<std::string>& argv);
// Starts the program and waits for it; returns its exit status, or -1 when it could not be started or was
// killed.
int run(const std::vector<std::string>& argv);
// Whether a program of that name is on PATH and executable.
bool onPath(const std::string& program);

}  // namespace rexo::process
