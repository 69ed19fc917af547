#pragma once
// The live page's HTTP server: one request a connection, each on a thread of its own, on an
// address of this machine. Every connection has bounds: its request is read whole (headers and
// body, both limited in size) within a deadline and its answer written within another, so that
// a slow or idle client holds one of a bounded number of threads for a bounded time, and the
// others are answered meanwhile. Every answer forbids being framed by another page.
#include "sim/serve/HttpRequest.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sim {

struct HttpResponse {
    int status { 200 };
    std::string contentType { "application/json" };
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers; // beyond those every answer has
};

struct HttpLimits {
    double readSeconds { 10 };  // for the whole request, from the connection's start
    double writeSeconds { 30 }; // for the whole answer
    size_t connections { 128 }; // at once; one more is answered 503 and closed
};

class HttpServer {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    explicit HttpServer(Handler handler, HttpLimits limits = HttpLimits());
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Listens on `address`:`port` (0: any free port); answers the port. Throws
    // std::runtime_error when it cannot.
    int listen(const std::string& address, int port);

    // Answers connections until stop(); then waits for those under way to end.
    void serve();

    // Makes serve() return; any thread may call it, before or while serve() runs.
    void stop();

private:
    void answer(int connection);
    // The request, or nothing when the client closed without one; throws BadRequest to refuse.
    std::optional<HttpRequest> readRequest(int connection) const;
    void write(int connection, const HttpResponse& response) const;

    Handler m_handler;
    HttpLimits m_limits;
    int m_listener { -1 };
    int m_wake[2] { -1, -1 }; // stop() writes to [1]
    std::mutex m_mutex;
    std::condition_variable m_ended;
    size_t m_connections { 0 };
};

} // namespace sim
