/*
 * Runs a child process and collects its output within a time limit. The constructor spawns it, and
 * wait() stores the status that tells the destructor whether there is still a child to end.
 */
#include "tests/support/ChildProcess.h"

#include "platform/foundation/SpawnProcess.h"

#include <cerrno>
#include <chrono>
#include <csignal>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

ChildProcess::ChildProcess(
    const std::vector<std::string>& arguments, const std::vector<std::pair<int, int>>& descriptors)
    : m_pid(device::spawnProcess({ .arguments = arguments, .descriptors = descriptors }))
{
}

ChildProcess::~ChildProcess()
{
    // Once wait() has reaped the child its pid may belong to another process, so no signal is sent
    // then.
    if (m_pid > 0 && !m_status) {
        ::kill(m_pid, SIGTERM);
        wait();
    }
}

void ChildProcess::signal(int number) const { ::kill(m_pid, number); }

int ChildProcess::wait()
{
    int status = 0;
    while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) { }
    m_status = status;
    return status;
}

std::string readUntil(int fd, double seconds, const std::function<bool(const std::string&)>& done)
{
    using Clock = std::chrono::steady_clock;
    std::string text;
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (!done(text) && Clock::now() < end) {
        pollfd ready { fd, POLLIN, 0 };
        // Polling in slices of 100 ms lets the loop check the deadline even when nothing arrives.
        if (::poll(&ready, 1, 100) <= 0)
            continue;
        char chunk[65536];
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got <= 0)
            break;
        text.append(chunk, static_cast<size_t>(got));
    }
    return text;
}
