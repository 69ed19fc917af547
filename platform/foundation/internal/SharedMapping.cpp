/*
 * Opens a file inside the root, makes sure it is long enough and maps it shared. The caller owns
 * the mapping and must unmap it with the same size.
 */
#include "platform/foundation/internal/SharedMapping.h"

#include "platform/foundation/UniqueFd.h"
#include "platform/foundation/internal/InsideRoot.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>

namespace device {

namespace {

void* fail(std::string* error, const std::string& why)
{
    if (error)
        *error = why;
    return nullptr;
}

// Reads errno, so it must be called straight after the call that failed.
std::string describe(const char* what, const std::filesystem::path& path)
{
    return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

} // namespace

void* mapSharedFile(
    const std::filesystem::path& root, const std::filesystem::path& path, std::size_t size, std::string* error)
{
    const UniqueFd file { openInsideRoot(root, path, O_RDWR | O_CREAT, 0644, error) };
    if (!file.isOpen())
        return nullptr;
    struct stat info { };
    // Checked before the file is resized or mapped.
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return fail(error, path.string() + ": is not a regular file");
    // Touching a mapped page wholly past the end of the file raises SIGBUS, so the file is
    // lengthened first. The size test keeps ftruncate from cutting a longer file.
    if (info.st_size < static_cast<off_t>(size) && ::ftruncate(file.get(), static_cast<off_t>(size)) != 0)
        return fail(error, describe("cannot size", path));
    // The mapping keeps the file referenced once the descriptor is closed.
    void* mapped = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, file.get(), 0);
    if (mapped == MAP_FAILED)
        return fail(error, describe("cannot map", path));
    return mapped;
}

} // namespace device
