// What a session script can do outside the device: nothing. A process named by a path or an
// option is refused before anything runs, only a regular file of bounded size is read as a
// script, the device's clock is bounded, and a session ended by a signal leaves no folder.
#include "tests/support/ScratchFolder.h"
#include "tests/support/TemporaryRoot.h"

#include "platform/foundation/SpawnProcess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr char kControls[] = "com.lumiqa.sessiontest";

class SessionSafety : public ::testing::Test {
protected:
    SimProcess session(const std::string& script) const
    {
        const auto file = m_scratch / "script.txt";
        std::ofstream(file) << script;
        return sessionOf(file.string());
    }
    SimProcess sessionOf(const std::string& scriptPath) const
    {
        return m_root.sim({ "session", "--script", scriptPath }, Simulator::WithTestScene);
    }

    TemporaryRoot m_root;
    ScratchFolder m_scratch { "lumiqa-session-safety" };
};

std::string contentOf(const std::filesystem::path& file)
{
    std::ifstream in(file);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST_F(SessionSafety, AProcessNamedByAPathOrAnOptionIsRefusedAndNoFileOutsideIsTouched)
{
    const auto victim = m_scratch / "victim.log";
    std::ofstream(victim) << "kept";
    for (const std::string& identifier :
        { (m_scratch / "victim").string(), std::string("../../victim"), std::string("--url"), std::string("--root") }) {
        SCOPED_TRACE(identifier);
        const SimProcess run = session(std::string("launch ") + kControls + "\nlaunch " + identifier + "\n");
        EXPECT_EQ(run.exitCode, 2) << run;
        EXPECT_NE(run.err.find("line 2: "), std::string::npos) << run;
        EXPECT_EQ(run.out.find("launched"), std::string::npos) << run;
    }
    const SimProcess run = m_root.sim({ "run", (m_scratch / "victim").string(), "--json", "-" });
    EXPECT_EQ(run.exitCode, 2) << run;
    EXPECT_EQ(contentOf(victim), "kept");
}

TEST_F(SessionSafety, OnlyARegularFileOfBoundedSizeIsAScript)
{
    const auto fifo = m_scratch / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto huge = m_scratch / "huge.txt";
    std::ofstream(huge) << std::string(2 << 20, '#');
    for (const std::string& path :
        { std::string("/dev/zero"), fifo.string(), m_scratch.path().string(), huge.string() }) {
        SCOPED_TRACE(path);
        const SimProcess run = sessionOf(path);
        EXPECT_EQ(run.exitCode, 2) << run;
        EXPECT_NE(run.err.find("the script " + path + " is "), std::string::npos) << run;
    }
}

TEST_F(SessionSafety, TheDevicesClockStopsAfterAYear)
{
    std::string script;
    for (int day = 0; day < 366; ++day)
        script += "wait 86400\n";
    const SimProcess run = session(script);
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find("line 366 (wait): the device's clock stops"), std::string::npos) << run.err;
}

// `lumiqa-sim session` by hand with TMPDIR at `temporary`: commands on its standard input.
class HandSession {
public:
    HandSession(const TemporaryRoot& root, const std::filesystem::path& temporary)
    {
        int input[2];
        int output[2];
        if (::pipe2(input, O_CLOEXEC) != 0 || ::pipe2(output, O_CLOEXEC) != 0)
            throw std::runtime_error("pipe");
        m_pid = device::spawnProcess({
            .arguments = { LUMIQA_TEST_SCENE_SIM_PATH, "session", "--root", root.path().string() },
            .descriptors = { { STDIN_FILENO, input[0] }, { STDOUT_FILENO, output[1] } },
            .environment = { "TMPDIR=" + temporary.string() },
        });
        ::close(input[0]);
        ::close(output[1]);
        m_in = input[1];
        m_out = output[0];
    }
    ~HandSession()
    {
        ::close(m_in);
        ::close(m_out);
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    HandSession(const HandSession&) = delete;
    HandSession& operator=(const HandSession&) = delete;

    // Types `line` and waits (up to a minute) for the output to show `answer`.
    bool say(const std::string& line, const std::string& answer)
    {
        const std::string text = line + "\n";
        if (::write(m_in, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
            return false;
        for (int polls = 0; polls < 600 && m_heard.find(answer) == std::string::npos; ++polls) {
            pollfd ready { m_out, POLLIN, 0 };
            if (::poll(&ready, 1, 100) <= 0)
                continue;
            char chunk[4096];
            const ssize_t got = ::read(m_out, chunk, sizeof chunk);
            if (got <= 0)
                break;
            m_heard.append(chunk, static_cast<size_t>(got));
        }
        return m_heard.find(answer) != std::string::npos;
    }
    int stop(int signal)
    {
        ::kill(m_pid, signal);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
        return status;
    }
    const std::string& heard() const { return m_heard; }

private:
    pid_t m_pid { -1 };
    int m_in { -1 };
    int m_out { -1 };
    std::string m_heard;
};

TEST_F(SessionSafety, ASessionEndedByASignalLeavesNoFolder)
{
    for (const int signal : { SIGTERM, SIGINT }) {
        SCOPED_TRACE(signal);
        ScratchFolder temporary("lumiqa-session-tmp");
        HandSession hand(m_root, temporary.path());
        ASSERT_TRUE(hand.say(std::string("launch ") + kControls, "launched")) << hand.heard();
        ASSERT_FALSE(std::filesystem::is_empty(temporary.path()));
        const int status = hand.stop(signal);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        EXPECT_TRUE(std::filesystem::is_empty(temporary.path()));
    }
}

} // namespace
