#pragma once
// A process's listening end for Darwin notifications: a Linux abstract-namespace Unix datagram
// socket, and a registration file in the device root's port folder whose name says how to
// reach that socket. A wake-up datagram carries no content; it only tells the process to look
// at the notification counters it watches.
//
// Made only by open(); owned by the notify centre, which keeps one while the process has
// observers. Destroying it closes the socket and, in the process that opened it (not in a
// forked child that inherited it), removes the registration file. A process that dies leaves
// its file behind; the socket closes with the process, so the next wakeAll() gets a refusal
// and removes the file.
#include "platform/foundation/UniqueFd.h"

#include <filesystem>
#include <memory>
#include <string>

#include <sys/types.h>

namespace device {

class NotifyPort {
public:
    // Binds a new socket and registers it in `folder` (created when missing). Returns null,
    // with a line in the system log, on failure.
    static std::unique_ptr<NotifyPort> open(const std::filesystem::path& folder);

    // Sends one wake-up to every port registered in `folder`, the caller's own included, and
    // removes the registrations of processes that are gone. A missing folder means no one
    // listens. A port whose queue is full already has a wake-up waiting and is skipped.
    static void wakeAll(const std::filesystem::path& folder);

    ~NotifyPort();

    // The socket, for the run loop to watch.
    int fd() const { return m_fd.get(); }

    // Reads the wake-ups waiting on the socket (a bounded number, so a flood cannot hold up the
    // loop; any left keep the socket readable).
    void drain();

    NotifyPort(const NotifyPort&) = delete;
    NotifyPort& operator=(const NotifyPort&) = delete;

private:
    NotifyPort(UniqueFd fd, std::filesystem::path registration);

    UniqueFd m_fd;
    std::filesystem::path m_registration;
    pid_t m_ownerPid { 0 };
};

} // namespace device
