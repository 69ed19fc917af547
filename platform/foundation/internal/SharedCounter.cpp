/*
 * Maps the first eight bytes of a file as a shared atomic counter. open() does the work that can
 * fail, in order: open inside the root, check the file type, make it long enough, map it. After
 * that, value() and increment() touch only the mapped word.
 */
#include "platform/foundation/internal/SharedCounter.h"

#include "platform/foundation/SystemLog.h"
#include "platform/foundation/internal/InsideRoot.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace device {

namespace {

std::unique_ptr<SharedCounter> failed(const std::filesystem::path& file, const char* step)
{
    systemLog("SharedCounter: cannot " + std::string(step) + " " + file.string() + ": " + std::strerror(errno));
    return nullptr;
}

} // namespace

std::unique_ptr<SharedCounter> SharedCounter::open(const std::filesystem::path& root, const std::filesystem::path& file)
{
    std::string error;
    int fd = openInsideRoot(root, file, O_RDWR | O_CREAT, 0644, &error);
    if (fd < 0) {
        systemLog("SharedCounter: cannot open " + error);
        return nullptr;
    }
    struct stat info { };
    // If fstat() itself fails, control passes to the next check, which repeats the call and
    // reports the error.
    if (::fstat(fd, &info) == 0 && !S_ISREG(info.st_mode)) {
        systemLog("SharedCounter: cannot open " + file.string() + ": it is not a regular file");
        ::close(fd);
        return nullptr;
    }
    // Growing a short file zero-fills it; two processes growing it at once both set the same
    // size, and a file already long enough is never touched, so no count is ever reset.
    if (::fstat(fd, &info) != 0
        || (info.st_size < static_cast<off_t>(sizeof(std::uint64_t)) && ::ftruncate(fd, sizeof(std::uint64_t)) != 0)) {
        // Logged before the descriptor is closed, since close() may change errno.
        auto result = failed(file, "size");
        ::close(fd);
        return result;
    }
    // MAP_SHARED makes increments visible to other processes. The mapping stays valid after the
    // descriptor is closed, and its page-aligned start suits atomic_ref.
    void* mapped = ::mmap(nullptr, sizeof(std::uint64_t), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    ::close(fd);
    if (mapped == MAP_FAILED)
        return failed(file, "map");
    return std::unique_ptr<SharedCounter>(new SharedCounter(static_cast<std::uint64_t*>(mapped)));
}

SharedCounter::SharedCounter(std::uint64_t* word)
    : m_word(word)
{
}

SharedCounter::~SharedCounter() { ::munmap(m_word, sizeof(std::uint64_t)); }

// The acquire load pairs with the release half of increment(), so a reader that sees a new count
// also sees shared-memory writes made before it.
std::uint64_t SharedCounter::value() const
{
    return std::atomic_ref<std::uint64_t>(*m_word).load(std::memory_order_acquire);
}

void SharedCounter::increment() { std::atomic_ref<std::uint64_t>(*m_word).fetch_add(1, std::memory_order_acq_rel); }

} // namespace device
