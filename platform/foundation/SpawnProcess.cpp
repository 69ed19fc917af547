#include "platform/foundation/SpawnProcess.h"

#include "platform/foundation/UniqueFd.h"

#include <algorithm>
#include <cstring>

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

extern char** environ;

namespace device {

namespace {

// A null-ended vector of pointers into `words`, which must outlive it.
std::vector<char*> nullEnded(const std::vector<std::string>& words)
{
    std::vector<char*> pointers;
    pointers.reserve(words.size() + 1);
    for (const std::string& word : words)
        pointers.push_back(const_cast<char*>(word.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

std::string nameOf(const std::string& entry) { return entry.substr(0, entry.find('=')); }

// Our environment with `overrides` in place of the entries of the same names.
std::vector<std::string> environmentWith(const std::vector<std::string>& overrides)
{
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        const std::string name = nameOf(*entry);
        if (std::none_of(overrides.begin(), overrides.end(),
                [&](const std::string& override) { return nameOf(override) == name; }))
            entries.emplace_back(*entry);
    }
    entries.insert(entries.end(), overrides.begin(), overrides.end());
    return entries;
}

class FileActions {
public:
    FileActions() { posix_spawn_file_actions_init(&m_actions); }
    ~FileActions() { posix_spawn_file_actions_destroy(&m_actions); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;

    posix_spawn_file_actions_t* get() { return &m_actions; }

private:
    posix_spawn_file_actions_t m_actions {};
};

} // namespace

pid_t spawnProcess(const ProcessSpawn& spawn)
{
    if (spawn.arguments.empty())
        throw SpawnFailed("cannot start a process: no program given");
    const std::string& program = spawn.arguments.front();
    auto failed = [&](int error) { return SpawnFailed("cannot start " + program + ": " + std::strerror(error)); };

    // Each descriptor is first copied above every number the child is to get, so that placing
    // one cannot overwrite another that is still to be placed. The copies close on exec.
    int highest = 0;
    for (const auto& [theirs, ours] : spawn.descriptors)
        highest = std::max(highest, theirs);
    std::vector<device::UniqueFd> copies;
    FileActions actions;
    for (const auto& [theirs, ours] : spawn.descriptors) {
        device::UniqueFd copy(::fcntl(ours, F_DUPFD_CLOEXEC, highest + 1));
        if (!copy.isOpen())
            throw failed(errno);
        posix_spawn_file_actions_adddup2(actions.get(), copy.get(), theirs);
        copies.push_back(std::move(copy));
    }

    const std::vector<std::string> environment = environmentWith(spawn.environment);
    std::vector<char*> argv = nullEnded(spawn.arguments);
    std::vector<char*> envp = nullEnded(environment);
    pid_t pid = -1;
    if (const int error = ::posix_spawn(&pid, program.c_str(), actions.get(), nullptr, argv.data(), envp.data()))
        throw failed(error);
    return pid;
}

} // namespace device
