#include "platform/foundation/DefaultsStore.h"

#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/Effects.h"
#include "platform/foundation/SystemLog.h"
#include "platform/foundation/Utf8.h"
#include "platform/foundation/internal/ChangeCounters.h"
#include "platform/foundation/internal/DomainFileLock.h"
#include "platform/foundation/internal/DomainFiles.h"
#include "platform/foundation/internal/InsideRoot.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <time.h>
#include <unistd.h>

namespace device {

namespace {
constexpr const char* kPreferencesFolder = "var/mobile/Library/Preferences";
constexpr const char* kCountersFile = ".defaults-changes";
constexpr const char* kLogPrefix = "UserDefaults: ";

timespec now()
{
    timespec time {};
    ::clock_gettime(CLOCK_REALTIME, &time);
    return time;
}

// A name as it can be printed: control bytes (NUL included) as \xNN.
std::string printable(std::string_view name)
{
    std::string out;
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7f) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

PlistPtr emptyDictionary() { return PlistPtr(plist_new_dict()); }

// Keys are stored as C strings of UTF-8 text.
bool isAcceptableKey(std::string_view domain, std::string_view key)
{
    const char* problem = key.find('\0') != std::string_view::npos ? "it contains NUL"
        : !isValidUtf8(key)                                        ? "it is not UTF-8 text"
                                                                   : nullptr;
    if (problem)
        systemLog(kLogPrefix + ("refused key \"" + printable(key) + "\" in " + std::string(domain) + ": " + problem));
    return !problem;
}
} // namespace

// One domain as this process sees it. `disk*` describe the file as last read or written;
// `snapshot` is that content with `pending` applied over it.
struct DefaultsStore::Domain {
    std::string name;
    std::filesystem::path file;
    std::filesystem::path lockFile;
    std::size_t slot { 0 };
    DomainSnapshot snapshot;
    bool loaded { false };
    uint64_t seenCounter { 0 };
    FileIdentity diskIdentity;
    timespec diskReadStart {}; // wall-clock time just before the file was read or written
    std::string diskBytes;     // the file's bytes when it parsed; empty for an empty domain
    bool diskBytesKnown { false };
    bool reportedUnreadable { false };
    std::map<std::string, PlistPtr, std::less<>> pending; // a null value is a removal
};

DefaultsStore& DefaultsStore::shared()
{
    systemLogLines(); // the log must outlive the store, whose destructor may still report
    static DefaultsStore store(root());
    return store;
}

DefaultsStore::DefaultsStore(const std::filesystem::path& deviceRoot)
    : m_root(deviceRoot)
    , m_folder(deviceRoot / kPreferencesFolder)
{
    std::string error;
    if (!makeFoldersInsideRoot(m_root, m_folder, &error))
        systemLog(kLogPrefix + ("no Preferences folder: " + error));
    m_counters = ChangeCounters::open(m_root, m_folder / kCountersFile, &error);
    if (!m_counters)
        systemLog(kLogPrefix + ("change counters unavailable (" + error + "); every read will look at the file"));
}

DefaultsStore::~DefaultsStore() { synchronize(); }

bool DefaultsStore::isValidDomainName(std::string_view domain)
{
    return !domain.empty() && domain.size() <= kMaxDomainNameLength && domain != "." && domain != ".."
        && domain.find('/') == std::string_view::npos && domain.find('\0') == std::string_view::npos;
}

std::filesystem::path DefaultsStore::fileForDomain(std::string_view domain) const
{
    return m_folder / (std::string(domain) + ".plist");
}

const DomainSnapshot& DefaultsStore::snapshot(std::string_view name)
{
    static const DomainSnapshot rejected { emptyDictionary(), 0 };
    std::lock_guard lock(m_mutex);
    Domain* domain = domainFor(name);
    if (!domain)
        return rejected;
    refresh(*domain);
    return domain->snapshot;
}

void DefaultsStore::setValue(std::string_view name, std::string_view key, PlistPtr value)
{
    if (!value) {
        removeValue(name, key);
        return;
    }
    std::lock_guard lock(m_mutex);
    Domain* domain = domainForWriting(name, key);
    if (!domain)
        return;
    if (std::string why; !isStorablePropertyList(value.get(), &why)) {
        systemLog(kLogPrefix + ("refused the value of \"" + printable(key) + "\" in " + domain->name + ": " + why));
        return;
    }
    recordDomainWrite(domain->name, key, value.get());
    refresh(*domain);
    std::string keyString(key);
    plist_dict_set_item(domain->snapshot.content.get(), keyString.c_str(), plist_copy(value.get()));
    domain->pending.insert_or_assign(std::move(keyString), std::move(value));
    domain->snapshot.generation = nextGeneration();
}

void DefaultsStore::removeValue(std::string_view name, std::string_view key)
{
    std::lock_guard lock(m_mutex);
    Domain* domain = domainForWriting(name, key);
    if (!domain)
        return;
    recordDomainRemoval(domain->name, key);
    refresh(*domain);
    std::string keyString(key);
    if (plist_dict_get_item(domain->snapshot.content.get(), keyString.c_str())) {
        plist_dict_remove_item(domain->snapshot.content.get(), keyString.c_str());
        domain->snapshot.generation = nextGeneration();
    }
    // Recorded even when the key is not visible: another process may write it before we sync.
    domain->pending.insert_or_assign(std::move(keyString), nullptr);
}

bool DefaultsStore::synchronize()
{
    std::lock_guard lock(m_mutex);
    bool allWritten = true;
    for (auto& [name, domain] : m_domains)
        allWritten = synchronizeDomain(*domain) && allWritten;
    return allWritten;
}

bool DefaultsStore::synchronize(std::string_view name)
{
    std::lock_guard lock(m_mutex);
    Domain* domain = domainFor(name);
    return domain ? synchronizeDomain(*domain) : false;
}

void DefaultsStore::removeDomain(std::string_view name)
{
    std::lock_guard lock(m_mutex);
    Domain* domain = domainFor(name);
    if (!domain)
        return;
    recordDomainRemoval(domain->name);
    domain->pending.clear();
    DomainFileLock fileLock(m_root, domain->lockFile);
    if (!fileLock.held()) {
        systemLog(kLogPrefix + ("cannot remove " + domain->file.string() + ": " + fileLock.error()));
        domain->loaded = false; // pending changes are gone; show whatever the file holds
        return;
    }
    if (::unlink(domain->file.c_str()) != 0 && errno != ENOENT) {
        systemLog(kLogPrefix + ("cannot remove " + domain->file.string() + ": " + std::strerror(errno)));
        domain->loaded = false;
        return;
    }
    if (m_counters)
        domain->seenCounter = m_counters->bump(domain->slot);
    domain->loaded = true;
    domain->diskIdentity = {};
    domain->diskBytes.clear();
    domain->diskBytesKnown = true;
    domain->reportedUnreadable = false;
    if (plist_dict_get_size(domain->snapshot.content.get()) != 0)
        publish(*domain, emptyDictionary());
}

DefaultsStore::Domain* DefaultsStore::domainForWriting(std::string_view name, std::string_view key)
{
    Domain* domain = domainFor(name);
    return domain && isAcceptableKey(domain->name, key) ? domain : nullptr;
}

DefaultsStore::Domain* DefaultsStore::domainFor(std::string_view name)
{
    if (auto found = m_domains.find(name); found != m_domains.end())
        return found->second.get();
    if (!isValidDomainName(name)) {
        if (m_reportedNames.emplace(name).second)
            systemLog(kLogPrefix + ("rejected domain name \"" + printable(name) + "\""));
        return nullptr;
    }
    auto domain = std::make_unique<Domain>();
    domain->name = std::string(name);
    domain->file = fileForDomain(name);
    domain->lockFile = domain->file.string() + ".lock";
    domain->slot = ChangeCounters::slotFor(name);
    domain->snapshot.content = emptyDictionary();
    Domain* raw = domain.get();
    m_domains.emplace(domain->name, std::move(domain));
    return raw;
}

// The hot path: one atomic load when nothing moved. When the counter moved, a stat decides
// whether the file is still the one last read. An equal identity is trusted only when that file
// was already a second old when it was read: a replacement written later could, by inode reuse,
// match inode, size and the coarse timestamps only if its timestamp were later than that.
void DefaultsStore::refresh(Domain& domain)
{
    if (domain.loaded && m_counters) {
        uint64_t counter = m_counters->load(domain.slot);
        if (counter == domain.seenCounter)
            return;
        domain.seenCounter = counter; // before reading: a write after this load moves it again
    } else if (m_counters) {
        domain.seenCounter = m_counters->load(domain.slot);
    }
    if (domain.loaded) {
        const timespec& modified = domain.diskIdentity.modified;
        const timespec& readStart = domain.diskReadStart;
        bool settled = !domain.diskIdentity.present || modified.tv_sec + 1 < readStart.tv_sec
            || (modified.tv_sec + 1 == readStart.tv_sec && modified.tv_nsec < readStart.tv_nsec);
        if (settled && identityOf(domain.file) == domain.diskIdentity)
            return;
    }
    loadFromDisk(domain, LockState::NotHeld);
}

bool DefaultsStore::loadFromDisk(Domain& domain, LockState lock)
{
    timespec readStart = now();
    FileRead read = readWholeFile(domain.file, kMaxPropertyListFileSize);
    domain.loaded = true;
    domain.diskReadStart = readStart;
    domain.diskIdentity = read.identity;

    PlistPtr content;
    std::string problem = read.error;
    if (read.outcome == FileReadOutcome::Read) {
        if (domain.diskBytesKnown && !read.bytes.empty() && read.bytes == domain.diskBytes) {
            domain.reportedUnreadable = false;
            return true; // same content as before: nothing to parse or publish
        }
        content = parsePropertyList(read.bytes, &problem);
        if (content && plist_get_node_type(content.get()) != PLIST_DICT) {
            content.reset();
            problem = "its root is not a dictionary";
        }
    }
    bool pathClear = true;
    if (read.outcome != FileReadOutcome::Absent && !content) {
        pathClear = quarantine(domain, read.identity, problem, lock);
        read.bytes.clear();
    } else {
        domain.reportedUnreadable = false;
    }
    if (!content)
        content = emptyDictionary();
    bool changed = !domain.diskBytesKnown || read.bytes != domain.diskBytes;
    domain.diskBytes = std::move(read.bytes);
    domain.diskBytesKnown = true;
    if (!changed)
        return pathClear;
    for (const auto& [key, value] : domain.pending) {
        if (value)
            plist_dict_set_item(content.get(), key.c_str(), plist_copy(value.get()));
        else
            plist_dict_remove_item(content.get(), key.c_str());
    }
    publish(domain, std::move(content));
    return pathClear;
}

bool DefaultsStore::quarantine(Domain& domain, const FileIdentity& identity, const std::string& problem, LockState lock)
{
    // Under the domain lock, so that a file a writer has just put in place is never the one moved.
    std::optional<DomainFileLock> fileLock;
    if (lock == LockState::NotHeld)
        fileLock.emplace(m_root, domain.lockFile);
    std::string error;
    std::filesystem::path movedTo;
    if (fileLock && !fileLock->held())
        error = fileLock->error();
    else
        movedTo = moveAside(domain.file, identity, &error);
    if (!movedTo.empty()) {
        systemLog(kLogPrefix
            + (domain.file.string() + " is unreadable (" + problem + "); moved aside to " + movedTo.string()
                + ", reading the domain as empty"));
        domain.diskIdentity = {};
        domain.reportedUnreadable = false;
        return true;
    }
    if (error.empty())
        return true; // another process already moved or replaced it
    if (!domain.reportedUnreadable) {
        systemLog(kLogPrefix
            + (domain.file.string() + " is unreadable (" + problem + "), reading the domain as empty; " + error));
        domain.reportedUnreadable = true;
    }
    return false;
}

bool DefaultsStore::synchronizeDomain(Domain& domain)
{
    if (domain.pending.empty())
        return true;
    // The lock walks to the folder inside the root, making it when missing, so the write below
    // goes where the lock is: never into a folder a link leads to outside the root.
    DomainFileLock fileLock(m_root, domain.lockFile);
    if (!fileLock.held()) {
        systemLog(kLogPrefix + ("cannot write " + domain.file.string() + ": " + fileLock.error()));
        return false;
    }
    removeStaleTemporaries(domain.file);
    // The newest file, with our pending changes over it. An unreadable file that could not be
    // moved aside is not written over: it would be lost.
    if (!loadFromDisk(domain, LockState::Held)) {
        systemLog(kLogPrefix + ("not writing " + domain.file.string() + ": its unreadable content is still in place"));
        return false;
    }

    timespec writeStart = now();
    std::string error;
    if (!writePropertyListAtomically(domain.file, domain.snapshot.content.get(), PlistFormat::Binary, &error)) {
        systemLog(kLogPrefix + ("cannot write " + domain.file.string() + ": " + error));
        return false;
    }
    if (m_counters)
        domain.seenCounter = m_counters->bump(domain.slot);
    domain.pending.clear();

    // Remember exactly what is on disk now, so the next moved counter costs no parse.
    FileRead written = readWholeFile(domain.file, kMaxPropertyListFileSize);
    domain.diskIdentity = written.identity;
    domain.diskReadStart = writeStart;
    domain.diskBytesKnown = written.outcome == FileReadOutcome::Read;
    domain.diskBytes = domain.diskBytesKnown ? std::move(written.bytes) : std::string();
    return true;
}

void DefaultsStore::publish(Domain& domain, PlistPtr content)
{
    domain.snapshot.content = std::move(content);
    domain.snapshot.generation = nextGeneration();
}

} // namespace device
