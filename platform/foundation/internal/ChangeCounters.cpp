#include "platform/foundation/internal/ChangeCounters.h"

#include "platform/foundation/internal/InsideRoot.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace device {

namespace {
constexpr std::size_t kFileSize = ChangeCounters::kSlotCount * sizeof(uint64_t);

static_assert(std::atomic_ref<uint64_t>::is_always_lock_free,
    "the counters are shared between processes, so their atomics must not use a lock");

std::string describe(const char* what, const std::filesystem::path& path)
{
    return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}
} // namespace

std::unique_ptr<ChangeCounters> ChangeCounters::open(
    const std::filesystem::path& root, const std::filesystem::path& path, std::string* error)
{
    int fd = openInsideRoot(root, path, O_RDWR | O_CREAT, 0644, error);
    if (fd < 0)
        return nullptr;
    // Only a file of our own size is mapped: never a device or a FIFO someone put there.
    struct stat info { };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        if (error)
            *error = path.string() + ": is not a regular file";
        ::close(fd);
        return nullptr;
    }
    // Growing a file that another process has already sized is a no-op, so racing creators
    // are harmless; a file is never shrunk, so no counter is ever reset.
    if ((info.st_size < static_cast<off_t>(kFileSize) && ::ftruncate(fd, kFileSize) != 0)) {
        if (error)
            *error = describe("cannot size", path);
        ::close(fd);
        return nullptr;
    }
    void* mapped = ::mmap(nullptr, kFileSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    ::close(fd); // the mapping keeps the file referenced
    if (mapped == MAP_FAILED) {
        if (error)
            *error = describe("cannot map", path);
        return nullptr;
    }
    return std::unique_ptr<ChangeCounters>(new ChangeCounters(static_cast<uint64_t*>(mapped)));
}

ChangeCounters::~ChangeCounters() { ::munmap(m_slots, kFileSize); }

std::size_t ChangeCounters::slotFor(std::string_view domain)
{
    // FNV-1a: fixed by this code, not by the standard library, so all processes agree.
    uint64_t hash = 0xcbf29ce484222325ULL;
    for (unsigned char c : domain) {
        hash ^= c;
        hash *= 0x100000001b3ULL;
    }
    return static_cast<std::size_t>(hash % kSlotCount);
}

uint64_t ChangeCounters::load(std::size_t slot) const
{
    return std::atomic_ref<uint64_t>(m_slots[slot]).load(std::memory_order_acquire);
}

uint64_t ChangeCounters::bump(std::size_t slot)
{
    return std::atomic_ref<uint64_t>(m_slots[slot]).fetch_add(1, std::memory_order_acq_rel) + 1;
}

} // namespace device
