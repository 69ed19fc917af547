#pragma once
// A new, empty folder of the owner's own under $TMPDIR (or /tmp), removed with everything in
// it when the object goes: for one test, a fixture, a test binary or a benchmark run. Header
// only, so the benchmarks (which do not link the GoogleTest support) use it too.
#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

class ScratchFolder {
public:
    // The folder's name begins with `stem` ("lumiqa-images" -> /tmp/lumiqa-images-Ab12Cd).
    // Throws when the folder cannot be made.
    explicit ScratchFolder(std::string_view stem)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / (std::string(stem) + "-XXXXXX")).string();
        if (!::mkdtemp(pattern.data()))
            throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
        m_path = pattern;
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

    // A path inside the folder: folder / "a/b".
    std::filesystem::path operator/(const std::filesystem::path& relative) const { return m_path / relative; }

private:
    std::filesystem::path m_path;
};
