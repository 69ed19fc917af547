#pragma once
// A forked copy of the test process and a pipe from it back to the test, for checks that need a
// second process on the same device root (notifications, settings written by another process).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

// A fork of the test process running `body`; its exit status is body's result. Destroying it
// before wait() kills and reaps the child, so a failed test leaves no process behind.
class ForkedChild {
public:
    explicit ForkedChild(const std::function<int()>& body)
    {
        m_pid = ::fork();
        if (m_pid == 0)
            ::_exit(body());
        EXPECT_GT(m_pid, 0);
    }
    ~ForkedChild()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    // The child's exit code, or -1 when it did not exit normally.
    int wait()
    {
        int status = 0;
        pid_t reaped = ::waitpid(m_pid, &status, 0);
        m_pid = -1;
        return reaped > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t m_pid { -1 };
};

// A pipe from a child to the test. read() gives up (returning "") after a generous guard so a
// broken delivery fails the test instead of hanging it.
class ChildPipe {
public:
    ChildPipe() { EXPECT_EQ(::pipe(m_fds), 0); }
    ~ChildPipe()
    {
        ::close(m_fds[0]);
        ::close(m_fds[1]);
    }
    void write(const std::string& text) { [[maybe_unused]] auto written = ::write(m_fds[1], text.data(), text.size()); }
    std::string read()
    {
        pollfd ready { m_fds[0], POLLIN, 0 };
        if (::poll(&ready, 1, 30000) != 1)
            return "";
        char buffer[2048];
        ssize_t got = ::read(m_fds[0], buffer, sizeof buffer);
        return got > 0 ? std::string(buffer, static_cast<std::size_t>(got)) : "";
    }

private:
    int m_fds[2] { -1, -1 };
};
