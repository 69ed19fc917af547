#pragma once
// Starting another program as a child process: its arguments, the descriptors it starts with
// and what it adds to the environment, with a failure to start it reported to the caller
// rather than left to show as the child's exit status.
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <sys/types.h>

namespace device {

struct ProcessSpawn {
    // The argument vector; the first is the program's path, run as it stands (no PATH search).
    std::vector<std::string> arguments;
    // { the child's descriptor, ours }: each of ours is the child's under that number. The
    // child keeps no other descriptor of ours but those not marked close-on-exec.
    std::vector<std::pair<int, int>> descriptors {};
    // "NAME=value" entries over our own environment, which the child otherwise inherits.
    std::vector<std::string> environment {};
};

// The program could not be started (no such file, not executable, no process left, ...).
struct SpawnFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Starts the program and returns its process id, for the caller to wait for. Throws
// SpawnFailed naming the program and the reason when it cannot be started.
pid_t spawnProcess(const ProcessSpawn& spawn);

} // namespace device
