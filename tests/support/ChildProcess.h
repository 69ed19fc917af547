#pragma once
// A program run as a child of the test with some of the test's descriptors as its own, for
// servers and browsers that the test talks to while they run. Ended with SIGTERM and waited for
// when the object goes, so a failed test leaves no process behind.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <sys/types.h>

class ChildProcess {
public:
    // Starts arguments[0] (a path; no search) with `descriptors`: each pair is the child's
    // descriptor number and the test's descriptor it is a copy of.
    ChildProcess(const std::vector<std::string>& arguments, const std::vector<std::pair<int, int>>& descriptors);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void signal(int number) const;
    // Waits for the child to end and answers its wait status.
    int wait();

private:
    pid_t m_pid { -1 };
    std::optional<int> m_status;
};

// Reads what arrives on `fd` until `done` says the text so far is complete, the other end
// closes, or `seconds` pass; answers what arrived.
std::string readUntil(int fd, double seconds, const std::function<bool(const std::string&)>& done);
