#pragma once
// The user-defaults store: one binary property list per domain at
// "/var/mobile/Library/Preferences/<domain>.plist", shared by every process on the device root.
#include "platform/foundation/PropertyList.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace device {

class ChangeCounters;
struct FileIdentity;

// What a process currently sees of one domain.
struct DomainSnapshot {
    PlistPtr content;          // a dictionary; never null (a domain without a file is empty)
    uint64_t generation { 0 }; // changes whenever `content` changes; never reused within a store
};

// The process's view of the defaults domains, kept in memory per domain and refreshed from disk
// only when a shared change counter says some process replaced a domain file. Changes are seen
// by this process at once and kept pending until synchronised; the destructor writes whatever is
// still pending, so a process that exits normally loses nothing.
//
// shared() lives until static destruction at exit. A store built directly (tests) owns its
// domains and its counter mapping for its own lifetime. Every call is serialised by a mutex; a
// snapshot reference stays valid for the store's lifetime, but its content is changed or replaced
// by the next call naming that domain (and by synchronize()), so read it before calling again.
class DefaultsStore {
public:
    // The process's store, on the device root set at start-up.
    static DefaultsStore& shared();

    // A store on the device root folder `deviceRoot` (the folder that "/" maps to).
    explicit DefaultsStore(const std::filesystem::path& deviceRoot);
    // Writes pending changes (see synchronize()).
    ~DefaultsStore();
    DefaultsStore(const DefaultsStore&) = delete;
    DefaultsStore& operator=(const DefaultsStore&) = delete;

    // The longest domain name: its file names (".<domain>.plist.tmp.<pid>.XXXXXX" is the
    // longest) must fit the 255 bytes a file system allows for a name.
    static constexpr std::size_t kMaxDomainNameLength = 200;

    // A domain name may not be empty, ".", "..", longer than kMaxDomainNameLength, or contain
    // '/' or NUL, so that its file always lies inside the Preferences folder. Calls with any
    // other name do nothing (reads see an empty domain) and log the name once.
    static bool isValidDomainName(std::string_view domain);

    // The domain as last written by any process and synchronised, with this process's pending
    // changes over it. An unreadable or malformed file reads as empty and is moved aside to
    // "<domain>.plist.corrupt" (or ".corrupt.1", ".2", ...), with one log line.
    const DomainSnapshot& snapshot(std::string_view domain);

    // Sets (a null value removes) or removes one key. Seen by this process at once; written by
    // the next synchronize. A key with NUL or that is not UTF-8, and a value that could not be
    // stored (see isStorablePropertyList), are refused with a log line.
    void setValue(std::string_view domain, std::string_view key, PlistPtr value);
    void removeValue(std::string_view domain, std::string_view key);

    // Writes the pending changes of every domain (or of one): re-reads the file under a
    // cross-process lock, applies the pending changes over it so other processes' writes of other
    // keys survive, and replaces the file atomically. False if any write failed; its changes stay
    // pending. A domain with nothing pending is left alone.
    bool synchronize();
    bool synchronize(std::string_view domain);

    // Deletes the domain's file and this process's pending changes for it.
    void removeDomain(std::string_view domain);

    // Where the domain's file lives (for tools and tests); meaningful only for valid names.
    std::filesystem::path fileForDomain(std::string_view domain) const;

private:
    struct Domain;
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view> {}(name); }
    };
    enum class LockState { NotHeld, Held };

    Domain* domainFor(std::string_view name);
    // The domain `name`, when `key` may be written in it (a refused key is logged).
    Domain* domainForWriting(std::string_view name, std::string_view key);
    void refresh(Domain& domain);
    // Both return false when an unreadable file could not be moved aside and is still in place.
    bool loadFromDisk(Domain& domain, LockState lock);
    bool quarantine(Domain& domain, const FileIdentity& identity, const std::string& problem, LockState lock);
    bool synchronizeDomain(Domain& domain);
    void publish(Domain& domain, PlistPtr content);
    uint64_t nextGeneration() { return ++m_lastGeneration; }

    std::filesystem::path m_root;
    std::filesystem::path m_folder;
    std::unique_ptr<ChangeCounters> m_counters;
    std::mutex m_mutex;
    std::unordered_map<std::string, std::unique_ptr<Domain>, NameHash, std::equal_to<>> m_domains;
    std::unordered_set<std::string> m_reportedNames;
    uint64_t m_lastGeneration { 0 };
};

} // namespace device
