#pragma once
// A 64-bit counter kept in a small file and mapped shared, so every process that opens the
// same file reads and bumps the same value without locks or system calls.
//
// Made only by open(); the owner (the notify centre's per-name cache) keeps it as long as it
// may read the counter, and destroying it unmaps the file. A mapping survives fork(), so a
// child keeps sharing the counter. The file itself lives on in the device root.
#include <cstdint>
#include <filesystem>
#include <memory>

namespace device {

class SharedCounter {
public:
    // Opens (creating when needed, with its folders, starting at zero) the counter kept in `file`
    // inside the device root folder `root`, never through a link out of it. Returns null, with
    // a line in the system log, when the file cannot be made or mapped.
    static std::unique_ptr<SharedCounter> open(const std::filesystem::path& root, const std::filesystem::path& file);

    ~SharedCounter();

    std::uint64_t value() const;

    // Adds one, atomically with respect to every process sharing the counter.
    void increment();

    SharedCounter(const SharedCounter&) = delete;
    SharedCounter& operator=(const SharedCounter&) = delete;

private:
    explicit SharedCounter(std::uint64_t* word);

    std::uint64_t* m_word { nullptr };
};

} // namespace device
