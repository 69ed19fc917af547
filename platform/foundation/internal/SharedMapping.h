#pragma once
// A small file inside the device root mapped into every process that opens it, for counters
// that all processes of one device share without a lock.
#include <cstddef>
#include <filesystem>
#include <string>

namespace device {

// Maps the first `size` bytes of the file at `path` (inside `root`, opened as openInsideRoot
// opens it, made when missing) for reading and writing, shared between processes. A shorter
// file is grown with zeros first; two processes growing it at once both set the same size, and
// a file is never shrunk, so no count kept in it is ever reset. Only a regular file is mapped,
// never a device or a FIFO someone put there. Null on failure, with *error naming the path and
// the reason.
void* mapSharedFile(
    const std::filesystem::path& root, const std::filesystem::path& path, std::size_t size, std::string* error);

} // namespace device
