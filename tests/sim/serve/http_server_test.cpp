// The live page's HTTP server on real loopback sockets: what a client sends is bounded (body,
// headers, their count, the time it takes), a refusal never carries the request back, and slow
// or idle clients do not keep the others from being answered.
#include "sim/serve/HttpServer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <thread>

namespace {

using sim::HttpRequest;
using sim::HttpResponse;

// A server answering every GET with its method and path, and refusing every POST quoting what
// it sent, on a thread of the test.
class RunningServer {
public:
    explicit RunningServer(sim::HttpLimits limits)
        : m_server(
            [](const HttpRequest& request) {
                if (request.method == "POST")
                    throw sim::BadRequest(422, "nothing shows \"" + request.body + "\"");
                return HttpResponse { 200, "text/plain", request.method + " " + request.path, {} };
            },
            limits)
    {
        m_port = m_server.listen("127.0.0.1", 0);
        m_thread = std::thread([this] { m_server.serve(); });
    }
    ~RunningServer()
    {
        m_server.stop();
        m_thread.join();
    }
    RunningServer(const RunningServer&) = delete;
    RunningServer& operator=(const RunningServer&) = delete;

    int port() const { return m_port; }

private:
    sim::HttpServer m_server;
    int m_port { 0 };
    std::thread m_thread;
};

// A client connection that sends what the test says and reads what comes back.
class Connection {
public:
    explicit Connection(int port)
        : m_fd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_in where {};
        where.sin_family = AF_INET;
        where.sin_port = htons(static_cast<uint16_t>(port));
        ::inet_pton(AF_INET, "127.0.0.1", &where.sin_addr);
        if (::connect(m_fd, reinterpret_cast<sockaddr*>(&where), sizeof where) != 0)
            throw std::runtime_error("cannot connect");
    }
    ~Connection() { ::close(m_fd); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // False once the server stopped reading.
    bool send(const std::string& bytes)
    {
        return ::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }
    // Everything the server writes until it closes (waiting at most about 30 s).
    std::string answer()
    {
        std::string text;
        for (int polls = 0; polls < 300; ++polls) {
            pollfd ready { m_fd, POLLIN, 0 };
            if (::poll(&ready, 1, 100) <= 0)
                continue;
            char chunk[4096];
            const ssize_t got = ::recv(m_fd, chunk, sizeof chunk, 0);
            if (got <= 0)
                break;
            text.append(chunk, static_cast<size_t>(got));
        }
        return text;
    }

private:
    int m_fd;
};

std::string statusOf(const std::string& answer) { return answer.substr(0, answer.find("\r\n")); }

constexpr char kHead[] = "POST /api/event HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n";

struct Oversized {
    const char* name;
    std::string request;
    const char* status;
};

TEST(HttpServer, ARequestTooLargeIsRefusedWithoutBeingReadOrEchoed)
{
    RunningServer server({});
    std::string manyHeaders = "GET / HTTP/1.1\r\n";
    for (int i = 0; i < 65; ++i)
        manyHeaders += "X-Echo-Me-" + std::to_string(i) + ": ECHOME\r\n";
    const Oversized cases[] = {
        { "body", std::string(kHead) + "Content-Length: 536870912\r\n\r\n" + std::string(60000, 'E') + "ECHOME",
            "HTTP/1.1 413 Content Too Large" },
        { "header count", manyHeaders + "\r\n", "HTTP/1.1 431 Request Header Fields Too Large" },
        { "header size", "GET / HTTP/1.1\r\nX-Echo: " + std::string(20000, 'E') + "ECHOME\r\n\r\n",
            "HTTP/1.1 431 Request Header Fields Too Large" },
        { "endless headers", "GET / HTTP/1.1\r\n" + std::string(1 << 20, 'E') + "ECHOME",
            "HTTP/1.1 431 Request Header Fields Too Large" },
        { "refusal quoting the body",
            std::string(kHead) + "Content-Length: 60006\r\n\r\n" + std::string(60000, 'E') + "ECHOME",
            "HTTP/1.1 422 Unprocessable Content" },
        { "chunked body", std::string(kHead) + "Transfer-Encoding: chunked\r\n\r\n5\r\nECHOME\r\n0\r\n\r\n",
            "HTTP/1.1 411 Length Required" },
    };
    for (const Oversized& c : cases) {
        SCOPED_TRACE(c.name);
        Connection connection(server.port());
        connection.send(c.request);
        const std::string answer = connection.answer();
        EXPECT_EQ(statusOf(answer), c.status) << answer.substr(0, 200);
        EXPECT_EQ(answer.find("ECHOME"), std::string::npos);
        EXPECT_LT(answer.size(), 5000U);
    }
}

TEST(HttpServer, AnIdleOrSlowClientIsCutOffWhileTheOthersAreAnswered)
{
    RunningServer server({ .readSeconds = 1, .writeSeconds = 1, .connections = 20 });
    // More slow clients than the old server had threads, each sending a little of its head.
    std::vector<std::unique_ptr<Connection>> slow;
    for (int i = 0; i < 16; ++i) {
        slow.push_back(std::make_unique<Connection>(server.port()));
        slow.back()->send("GET / HTTP/1.1\r\nHost: 127.");
    }
    Connection prompt(server.port());
    prompt.send("GET /api/state HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    const std::string answer = prompt.answer();
    EXPECT_EQ(statusOf(answer), "HTTP/1.1 200 OK");
    EXPECT_NE(answer.find("\r\n\r\nGET /api/state"), std::string::npos) << answer;
    EXPECT_NE(answer.find("X-Frame-Options: DENY\r\n"), std::string::npos) << answer;
    EXPECT_NE(answer.find("Content-Security-Policy: frame-ancestors 'none'\r\n"), std::string::npos) << answer;
    // Each slow one is told it took too long, and closed.
    for (const auto& connection : slow)
        EXPECT_EQ(statusOf(connection->answer()), "HTTP/1.1 408 Request Timeout");
}

TEST(HttpServer, ConnectionsBeyondTheBoundAreTurnedAway)
{
    RunningServer server({ .readSeconds = 5, .writeSeconds = 1, .connections = 2 });
    Connection first(server.port());
    Connection second(server.port());
    first.send("GET / HTTP/1.1\r\n");
    second.send("GET / HTTP/1.1\r\n");
    // Both are being read once the server answers a third one's connection at all.
    std::string refused;
    for (int tries = 0; tries < 50 && statusOf(refused) != "HTTP/1.1 503 Service Unavailable"; ++tries) {
        Connection third(server.port());
        third.send("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        refused = third.answer();
    }
    EXPECT_EQ(statusOf(refused), "HTTP/1.1 503 Service Unavailable");
}

} // namespace
