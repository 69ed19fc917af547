#pragma once
// Darwin notifications: names posted by any process on a device root reach the observers of
// that name in every process on the same root, the poster included, each on its own
// process's main run loop (RunLoop::main()), never inside post() and never on another thread.
// Processes on another device root never see them. Posts in quick succession may coalesce
// into one callback per observer, but a callback always follows the last post.
//
// How: each name has a counter shared by all processes (a file under /var/run/notifyd/names of
// the device root); post() bumps it and wakes every listening process, found through its
// registration in /var/run/notifyd/ports. A woken process calls each observer whose name's
// counter moved since that observer last looked. Registrations of processes that have exited
// are removed by the next post.
//
// The centre is one per process, made on first use and never destroyed (the run loop holds a
// callback into it). It keeps its registration only while it has observers, and gives it up
// when the process exits normally; a process that dies leaves one behind for the next post to
// remove. Its state belongs to the process that made it: a
// forked child that uses it takes a registration of its own and keeps the observers it
// inherited. The device root must be set before first use and not change afterwards (tests
// change it only after resetForTesting()).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include <sys/types.h>

namespace device {

class NotifyPort;
class SharedCounter;

class DarwinNotifyCenter {
public:
    // What the caller asked for while the process is suspended. Kept as given; this platform
    // never suspends a process, so every value delivers like Coalesce.
    enum class Suspension { Coalesce, DeliverImmediately, Drop, Hold };

    using Callback = std::function<void(const std::string& name)>;

    // Longest accepted name, in bytes.
    static constexpr std::size_t kMaxNameLength = 1024;

    static DarwinNotifyCenter& shared();

    // Calls `callback` on the main run loop after every post of `name` from now on (coalesced
    // as above). Returns a token for removeObserver, always positive; 0, with a line in the
    // system log, when refused: a name longer than kMaxNameLength, an empty callback, or a
    // device root where notifications cannot be kept.
    int addObserver(std::string name, Callback callback, Suspension suspension = Suspension::Coalesce);

    // Stops the observer; a callback not yet made is not made. Unknown tokens do nothing.
    void removeObserver(int token);

    // Posts `name` to every observer of it on this device root. Never calls a callback itself.
    // A name longer than kMaxNameLength is logged and ignored; a name no one observes is fine.
    void post(const std::string& name);

    // The suspension behaviour an observer was added with, if the token is live.
    std::optional<Suspension> suspension(int token) const;

    // Forgets every observer, the registration and the per-root state, so a test may then
    // switch to another device root.
    void resetForTesting();

    DarwinNotifyCenter(const DarwinNotifyCenter&) = delete;
    DarwinNotifyCenter& operator=(const DarwinNotifyCenter&) = delete;

private:
    struct Observer {
        std::string name;
        std::shared_ptr<Callback> callback;
        Suspension suspension;
        SharedCounter* counter;
        std::uint64_t lastSeen;
    };

    DarwinNotifyCenter();
    ~DarwinNotifyCenter();

    void deliver();
    void unregisterAtExit();
    SharedCounter* counterForLocked(const std::string& name);
    bool listenLocked();
    void stopListeningLocked();
    void adoptAfterForkLocked();

    mutable std::mutex m_mutex;
    std::map<int, Observer> m_observers;
    int m_nextToken { 1 };
    std::map<std::filesystem::path, std::unique_ptr<SharedCounter>> m_counters;
    std::unique_ptr<NotifyPort> m_port;
    pid_t m_ownerPid { 0 };
};

} // namespace device
