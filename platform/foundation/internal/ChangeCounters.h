#pragma once
// Change counters shared by every process on one device root.
//
// A small file of kSlotCount 64-bit counters, mapped MAP_SHARED into each process that opens
// it. A writer bumps the slot of a domain after it has replaced the domain's file; a reader
// compares the slot with the value it saw at its last load, so an unchanged domain costs one
// atomic load instead of a file-system call. Several domains may share a slot: a moved slot only
// means "look at the file again", never "the file changed".
//
// Owned by one DefaultsStore; the mapping lives exactly as long as the object.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace device {

class ChangeCounters {
public:
    static constexpr std::size_t kSlotCount = 512;

    // Opens (creating if needed) the counter file at `path` inside the device root folder `root`
    // (never through a link out of it) and maps it. Null, with *error set, if the file cannot be
    // created, sized or mapped.
    static std::unique_ptr<ChangeCounters> open(
        const std::filesystem::path& root, const std::filesystem::path& path, std::string* error = nullptr);

    ~ChangeCounters();
    ChangeCounters(const ChangeCounters&) = delete;
    ChangeCounters& operator=(const ChangeCounters&) = delete;

    // The slot of a domain: a hash of the name that every process computes alike.
    static std::size_t slotFor(std::string_view domain);

    // The slot's current value (acquire: what the bumping writer did before is visible).
    uint64_t load(std::size_t slot) const;

    // Increments the slot (release) and returns its new value.
    uint64_t bump(std::size_t slot);

private:
    explicit ChangeCounters(uint64_t* slots)
        : m_slots(slots)
    {
    }

    uint64_t* m_slots { nullptr };
};

} // namespace device
