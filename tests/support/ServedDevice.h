#pragma once
// `lumiqa-sim serve` of the test build on a device root, on a free port of the loopback address,
// for tests of the live page. The server is ended with SIGTERM (its processes quit in order)
// when the object goes. Header only: client() needs the HTTP library's build flags, which only
// the simulator's tests have.
#include "tests/support/ChildProcess.h"

#include <httplib.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

class ServedDevice {
public:
    explicit ServedDevice(const std::filesystem::path& root, const std::vector<std::string>& options = {})
        : ServedDevice(root.string(), options)
    {
    }
    // `rootArgument` given as --root as it is written; `options` after it. Throws with the
    // server's output when it does not start.
    ServedDevice(const std::string& rootArgument, const std::vector<std::string>& options)
    {
        std::vector<std::string> arguments { LUMIQA_TEST_SCENE_SIM_PATH, "serve", "--root", rootArgument, "--port",
            "0" };
        arguments.insert(arguments.end(), options.begin(), options.end());
        int output[2];
        if (::pipe2(output, O_CLOEXEC) != 0)
            throw std::runtime_error("pipe");
        m_server = std::make_unique<ChildProcess>(arguments, std::vector<std::pair<int, int>> { { 1, output[1] } });
        ::close(output[1]);
        m_output = output[0];
        const std::string banner = readUntil(
            m_output, 60, [](const std::string& got) { return got.find("/ (Ctrl-C") != std::string::npos; });
        const size_t at = banner.find("http://127.0.0.1:");
        if (at == std::string::npos)
            throw std::runtime_error("serve did not start: " + banner);
        m_address = banner.substr(at, banner.find("/ ", at) + 1 - at);
        m_port = std::stoi(m_address.substr(std::strlen("http://127.0.0.1:")));
    }
    ~ServedDevice() { ::close(m_output); }
    ServedDevice(const ServedDevice&) = delete;
    ServedDevice& operator=(const ServedDevice&) = delete;

    // The page's address, "http://127.0.0.1:PORT/".
    const std::string& address() const { return m_address; }
    // A client of the server that waits up to a minute for an answer.
    httplib::Client client() const
    {
        httplib::Client client("127.0.0.1", m_port);
        client.set_read_timeout(60);
        return client;
    }
    // Sends `signal` and answers the server's wait status.
    int stop(int signal)
    {
        m_server->signal(signal);
        return m_server->wait();
    }

private:
    std::unique_ptr<ChildProcess> m_server;
    int m_output { -1 };
    std::string m_address;
    int m_port { 0 };
};
