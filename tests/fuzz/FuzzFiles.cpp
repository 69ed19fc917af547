/*
 * Gives fuzz harnesses a private folder, whole-file reads and writes, and a check that aborts. The
 * folder and the writer use that same check, so a failed setup stops the run instead of passing
 * for a result.
 */
#include "tests/fuzz/FuzzFiles.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace fuzz {

const std::filesystem::path& scratchFolder()
{
    static const std::filesystem::path folder = [] {
        std::error_code ec;
        // The error-code overload gives false instead of throwing when the path cannot be
        // examined.
        const std::filesystem::path base
            = std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string pattern = (base / "lumiqa-fuzz-XXXXXX").string();
        // mkdtemp replaces the X's in place, so `pattern` must be writable and holds the real name
        // afterwards.
        check(::mkdtemp(pattern.data()) != nullptr, "cannot make the scratch folder");
        std::filesystem::path made = pattern;
        std::atexit([] { std::filesystem::remove_all(scratchFolder()); });
        return made;
    }();
    return folder;
}

void writeFile(const std::filesystem::path& path, std::string_view bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing first brings out errors still hidden in the stream's buffer.
    check(static_cast<bool>(out.flush()), "cannot write an input file");
}

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void check(bool holds, const char* what)
{
    if (holds)
        return;
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

} // namespace fuzz
