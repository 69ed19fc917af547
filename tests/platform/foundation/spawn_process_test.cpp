// Starting a program: its arguments as given, our descriptors under the numbers asked for
// (whatever numbers ours have), the environment with the entries given over it, and a program
// that cannot start reported as such.
#include "platform/foundation/SpawnProcess.h"

#include "platform/foundation/UniqueFd.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs `script` in a shell with `descriptors`, and answers what it wrote on its standard
// output and its exit status.
std::pair<std::string, int> run(
    const std::string& script, std::vector<std::pair<int, int>> descriptors, std::vector<std::string> environment = {})
{
    int output[2];
    EXPECT_EQ(::pipe2(output, O_CLOEXEC), 0);
    const device::UniqueFd reading(output[0]);
    device::UniqueFd writing(output[1]);
    descriptors.emplace_back(STDOUT_FILENO, writing.get());
    const pid_t pid = device::spawnProcess({ .arguments = { "/bin/sh", "-c", script, "sh", "one two" },
        .descriptors = descriptors,
        .environment = std::move(environment) });
    writing.reset();
    std::string printed;
    char chunk[256];
    for (ssize_t got; (got = ::read(reading.get(), chunk, sizeof chunk)) > 0;)
        printed.append(chunk, static_cast<size_t>(got));
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) { }
    return { printed, WIFEXITED(status) ? WEXITSTATUS(status) : -1 };
}

TEST(SpawnProcess, PassesTheArgumentsAsTheyStandAndTheEnvironmentWithTheEntriesGivenOverIt)
{
    ::setenv("LUMIQA_SPAWN_KEPT", "kept", 1);
    ::setenv("LUMIQA_SPAWN_REPLACED", "ours", 1);
    const auto [printed, status] = run("printf '%s|%s|%s|%s' \"$1\" \"$LUMIQA_SPAWN_KEPT\" \"$LUMIQA_SPAWN_REPLACED\" "
                                       "\"$LUMIQA_SPAWN_NEW\"",
        {}, { "LUMIQA_SPAWN_REPLACED=theirs", "LUMIQA_SPAWN_NEW=new" });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(printed, "one two|kept|theirs|new");
    EXPECT_STREQ(::getenv("LUMIQA_SPAWN_REPLACED"), "ours") << "our own environment is left as it was";
}

TEST(SpawnProcess, GivesEachDescriptorItsNumberEvenWhereTheNumbersCross)
{
    // Two files whose descriptors are each placed at the other's number.
    const std::string first = testing::TempDir() + "spawn-first", second = testing::TempDir() + "spawn-second";
    device::UniqueFd a(::open(first.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    device::UniqueFd b(::open(second.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    ASSERT_TRUE(a.isOpen() && b.isOpen());
    ASSERT_EQ(::write(a.get(), "A", 1), 1);
    ASSERT_EQ(::write(b.get(), "B", 1), 1);
    const std::string script
        = "cat /proc/self/fd/" + std::to_string(a.get()) + " /proc/self/fd/" + std::to_string(b.get());
    const auto [printed, status] = run(script, { { a.get(), b.get() }, { b.get(), a.get() } });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(printed, "BA");
}

TEST(SpawnProcess, AProgramThatCannotStartIsReportedByName)
{
    try {
        device::spawnProcess({ .arguments = { "/nonexistent/lumiqa-program" } });
        FAIL() << "started";
    } catch (const device::SpawnFailed& failure) {
        EXPECT_NE(std::string(failure.what()).find("cannot start /nonexistent/lumiqa-program: No such file"),
            std::string::npos)
            << failure.what();
    }
    EXPECT_THROW(device::spawnProcess({}), device::SpawnFailed);
}

} // namespace
