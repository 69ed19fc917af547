#include "platform/foundation/DarwinNotify.h"

#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/Effects.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SystemLog.h"
#include "platform/foundation/internal/NotifyPort.h"
#include "platform/foundation/internal/SharedCounter.h"

#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <utility>
#include <vector>

#include <unistd.h>

namespace device {

namespace {

std::filesystem::path portFolder() { return resolve("/var/run/notifyd/ports"); }

// A name's counter file: a hash of the name and its length, as names may be longer than a
// file name can be.
std::filesystem::path counterFile(const std::string& name)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char file[48];
    std::snprintf(file, sizeof file, "%016llx-%zu", static_cast<unsigned long long>(hash), name.size());
    return resolve("/var/run/notifyd/names") / file;
}

bool acceptableName(const char* call, const std::string& name)
{
    if (name.size() <= DarwinNotifyCenter::kMaxNameLength)
        return true;
    systemLog(std::string("DarwinNotify: ") + call + " refused a name of " + std::to_string(name.size())
        + " bytes (at most " + std::to_string(DarwinNotifyCenter::kMaxNameLength) + ")");
    return false;
}

} // namespace

DarwinNotifyCenter& DarwinNotifyCenter::shared()
{
    static DarwinNotifyCenter* center = [] {
        auto* made = new DarwinNotifyCenter;
        std::atexit([] { shared().unregisterAtExit(); });
        return made;
    }();
    return *center;
}

DarwinNotifyCenter::DarwinNotifyCenter() = default;

DarwinNotifyCenter::~DarwinNotifyCenter() = default;

// Only the registration goes: nothing is delivered after exit begins, and the observers and
// counters are left for the system to reclaim.
void DarwinNotifyCenter::unregisterAtExit()
{
    std::lock_guard lock(m_mutex);
    stopListeningLocked();
}

int DarwinNotifyCenter::addObserver(std::string name, Callback callback, Suspension suspension)
{
    if (!acceptableName("addObserver", name))
        return 0;
    if (!callback) {
        systemLog("DarwinNotify: addObserver refused an empty callback for " + name);
        return 0;
    }
    std::lock_guard lock(m_mutex);
    adoptAfterForkLocked();
    SharedCounter* counter = counterForLocked(name);
    if (!counter || !listenLocked())
        return 0;
    int token = m_nextToken++;
    std::uint64_t now = counter->value();
    m_observers.emplace(
        token, Observer { std::move(name), std::make_shared<Callback>(std::move(callback)), suspension, counter, now });
    return token;
}

void DarwinNotifyCenter::removeObserver(int token)
{
    std::lock_guard lock(m_mutex);
    adoptAfterForkLocked();
    if (m_observers.erase(token) && m_observers.empty())
        stopListeningLocked();
}

void DarwinNotifyCenter::post(const std::string& name)
{
    if (!acceptableName("post", name))
        return;
    recordNotificationPost(name);
    {
        std::lock_guard lock(m_mutex);
        adoptAfterForkLocked();
        SharedCounter* counter = counterForLocked(name);
        if (!counter)
            return;
        // Bumped before anyone is woken, so a woken process always sees this post.
        counter->increment();
    }
    NotifyPort::wakeAll(portFolder());
}

std::optional<DarwinNotifyCenter::Suspension> DarwinNotifyCenter::suspension(int token) const
{
    std::lock_guard lock(m_mutex);
    auto found = m_observers.find(token);
    if (found == m_observers.end())
        return std::nullopt;
    return found->second.suspension;
}

void DarwinNotifyCenter::resetForTesting()
{
    std::lock_guard lock(m_mutex);
    adoptAfterForkLocked();
    m_observers.clear();
    stopListeningLocked();
    m_counters.clear();
}

// Runs on the main run loop when the port is readable.
void DarwinNotifyCenter::deliver()
{
    std::vector<std::pair<int, std::shared_ptr<Callback>>> due;
    std::vector<std::string> names;
    {
        std::lock_guard lock(m_mutex);
        if (::getpid() != m_ownerPid) {
            // The parent's socket, inherited: leave its wake-ups to the parent.
            adoptAfterForkLocked();
            return;
        }
        if (m_port)
            m_port->drain();
        for (auto& [token, observer] : m_observers) {
            std::uint64_t now = observer.counter->value();
            if (now == observer.lastSeen)
                continue;
            observer.lastSeen = now;
            due.emplace_back(token, observer.callback);
            names.push_back(observer.name);
        }
    }
    for (std::size_t i = 0; i < due.size(); ++i) {
        {
            // An earlier callback may have removed this observer.
            std::lock_guard lock(m_mutex);
            if (!m_observers.count(due[i].first))
                continue;
        }
        (*due[i].second)(names[i]);
    }
}

SharedCounter* DarwinNotifyCenter::counterForLocked(const std::string& name)
{
    std::filesystem::path file = counterFile(name);
    auto found = m_counters.find(file);
    if (found != m_counters.end())
        return found->second.get();
    std::unique_ptr<SharedCounter> counter = SharedCounter::open(root(), file);
    if (!counter)
        return nullptr;
    return m_counters.emplace(std::move(file), std::move(counter)).first->second.get();
}

bool DarwinNotifyCenter::listenLocked()
{
    if (m_port)
        return true;
    m_port = NotifyPort::open(portFolder());
    if (!m_port)
        return false;
    RunLoop::main().addSource(m_port->fd(), [this] { deliver(); });
    return true;
}

void DarwinNotifyCenter::stopListeningLocked()
{
    if (!m_port)
        return;
    RunLoop::main().removeSource(m_port->fd());
    m_port.reset();
}

// A forked child inherits the parent's socket and registration. It drops both (without
// unregistering the parent) and, if it still has the observers it inherited, registers itself.
void DarwinNotifyCenter::adoptAfterForkLocked()
{
    pid_t self = ::getpid();
    if (self == m_ownerPid)
        return;
    m_ownerPid = self;
    stopListeningLocked();
    if (!m_observers.empty() && !listenLocked())
        systemLog("DarwinNotify: a forked process could not listen; its inherited observers stay silent");
}

} // namespace device
