#include "tests/support/SimProcess.h"

#include "platform/foundation/SpawnProcess.h"
#include "platform/foundation/UniqueFd.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// An anonymous temporary file: the child writes into it without the risk of a full pipe
// blocking it, and the parent reads it back once the child has ended.
FilePtr captureFile()
{
    // The system deletes a tmpfile once it is closed, so FilePtr is all the cleanup needed, on the
    // throwing paths too.
    FilePtr file(std::tmpfile());
    if (!file)
        throw std::runtime_error(std::string("tmpfile: ") + std::strerror(errno));
    return file;
}

// The child wrote through a duplicate of this descriptor, which shares its file offset, so the
// position is at the end of the output until the rewind.
std::string contents(std::FILE* file)
{
    std::string text;
    std::rewind(file);
    char buffer[4096];
    size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        text.append(buffer, count);
    return text;
}

// A sanitizer build of the CLI reports on stderr; the exit code alone could hide a report
// behind an expected failure code, or (UBSan without halt_on_error) behind success.
bool hasSanitizerReport(const std::string& err)
{
    for (const char* mark : { "ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:" }) {
        if (err.find(mark) != std::string::npos)
            return true;
    }
    return false;
}

} // namespace

SimProcess SimProcess::run(const std::vector<std::string>& arguments, Simulator simulator)
{
    const std::string program = simulator == Simulator::Shipped ? LUMIQA_SIM_PATH : LUMIQA_TEST_SCENE_SIM_PATH;
    std::vector<std::string> argv { program };
    argv.insert(argv.end(), arguments.begin(), arguments.end());

    FilePtr out = captureFile();
    FilePtr err = captureFile();
    const device::UniqueFd nothing(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    const pid_t child = device::spawnProcess({ .arguments = argv,
        .descriptors = { { STDIN_FILENO, nothing.get() }, { STDOUT_FILENO, fileno(out.get()) },
            { STDERR_FILENO, fileno(err.get()) } } });

    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            throw std::runtime_error(std::string("waitpid: ") + std::strerror(errno));
    }

    SimProcess result;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.out = contents(out.get());
    result.err = contents(err.get());
    if (hasSanitizerReport(result.err))
        ADD_FAILURE() << "sanitizer report from lumiqa-sim:\n" << result;
    return result;
}

// Both outputs go into the exception text, since the reason for missing JSON is often on stderr.
nlohmann::json SimProcess::json() const
{
    try {
        return nlohmann::json::parse(out);
    } catch (const nlohmann::json::parse_error& error) {
        throw std::runtime_error(std::string("lumiqa-sim printed no JSON (") + error.what() + "):\n" + out + err);
    }
}

std::ostream& operator<<(std::ostream& stream, const SimProcess& process)
{
    return stream << "lumiqa-sim exited " << process.exitCode << "\n--- stdout\n"
                  << process.out << "--- stderr\n"
                  << process.err;
}
