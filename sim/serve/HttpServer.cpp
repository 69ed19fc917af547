/*
 * Accepts connections on one listening socket and answers a single request on each, in a detached
 * thread of its own. listen comes before serve, which loops until stop writes to the wake pipe and
 * then waits for the running connections to end. In each thread, answer reads the request, calls
 * the handler, writes the response and drains what is left. Connection sockets do not block: poll
 * with a deadline bounds each wait. m_mutex guards the connection count, which serve and the
 * threads share.
 */
#include "sim/serve/HttpServer.h"

#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace sim {

namespace {

using Clock = std::chrono::steady_clock;

// What a client that sent too much may still be sending when its refusal is written: read and
// dropped for a moment, so that closing does not reset the connection before it reads it.
constexpr size_t kDrainBytes = 1 << 20;
constexpr auto kDrainTime = std::chrono::seconds(1);

// A status without a case here goes out with the text of a 500, so a new one needs its own line.
const char* reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 408: return "Request Timeout";
    case 409: return "Conflict";
    case 411: return "Length Required";
    case 413: return "Content Too Large";
    case 422: return "Unprocessable Content";
    case 431: return "Request Header Fields Too Large";
    case 501: return "Not Implemented";
    case 503: return "Service Unavailable";
    default: return "Internal Server Error";
    }
}

// A refusal's message, cut short should it quote much of what was sent: a request is never
// echoed back.
constexpr size_t kMaxMessageBytes = 4096;

HttpResponse errorResponse(int status, const std::string& message)
{
    const std::string shown = message.size() > kMaxMessageBytes ? message.substr(0, kMaxMessageBytes) + "..." : message;
    // The cut above can fall inside a UTF-8 character, and dump throws on invalid UTF-8 by
    // default; the replace handler writes a substitute instead.
    return { status, "application/json",
        nlohmann::json { { "error", shown } }.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), {} };
}

// Milliseconds until `deadline` (0 once it has passed).
int millisecondsUntil(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// Waits for `events` on `fd` until `deadline`; false when it passes first.
bool ready(int fd, short events, Clock::time_point deadline)
{
    for (;;) {
        // The time left is worked out anew on each turn, so signals that interrupt poll do not
        // lengthen the wait. A hang-up or socket error also counts as ready, and the recv or send
        // that follows finds it.
        pollfd waiting { fd, events, 0 };
        const int got = ::poll(&waiting, 1, millisecondsUntil(deadline));
        if (got > 0)
            return true;
        if (got == 0 || errno != EINTR)
            return false;
    }
}

} // namespace

HttpServer::HttpServer(Handler handler, HttpLimits limits)
    : m_handler(std::move(handler))
    , m_limits(limits)
{
    // Non-blocking, so that stop cannot hang on a full pipe.
    if (::pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error(std::string("cannot make the server's stop pipe: ") + std::strerror(errno));
}

HttpServer::~HttpServer()
{
    if (m_listener >= 0)
        ::close(m_listener);
    ::close(m_wake[0]);
    ::close(m_wake[1]);
}

int HttpServer::listen(const std::string& address, int port)
{
    // Takes a numeric IPv4 address, not a host name. With port 0 the system picks a free port,
    // which is why the result is read back with getsockname rather than copied from the argument.
    sockaddr_in where {};
    where.sin_family = AF_INET;
    where.sin_port = htons(static_cast<uint16_t>(port));
    if (::inet_pton(AF_INET, address.c_str(), &where.sin_addr) != 1)
        throw std::runtime_error(address + " is not an address");
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int yes = 1;
    socklen_t length = sizeof where;
    if (m_listener < 0 || ::setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) != 0
        || ::bind(m_listener, reinterpret_cast<sockaddr*>(&where), sizeof where) != 0 || ::listen(m_listener, 128) != 0
        || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&where), &length) != 0)
        throw std::runtime_error(
            "cannot listen on " + address + ":" + std::to_string(port) + ": " + std::strerror(errno));
    return ntohs(where.sin_port);
}

void HttpServer::stop()
{
    const char byte = 1;
    // The byte is never read, so the pipe stays readable and a stop before serve still ends it. A
    // failed write on a full pipe changes nothing, as bytes are already waiting there.
    [[maybe_unused]] const ssize_t written = ::write(m_wake[1], &byte, 1);
}

void HttpServer::serve()
{
    for (;;) {
        pollfd waiting[2] { { m_listener, POLLIN, 0 }, { m_wake[0], POLLIN, 0 } };
        if (::poll(waiting, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        // Looked at before the listener, so that a stop wins over clients still queued.
        if (waiting[1].revents)
            break;
        const int connection = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (connection < 0)
            continue;
        std::unique_lock lock(m_mutex);
        if (m_connections >= m_limits.connections) {
            // Released before the refusal is sent, so that ending connections need not wait for
            // it. The socket does not block, so a slow client cannot hold up the accept loop.
            lock.unlock();
            const std::string busy
                = "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            [[maybe_unused]] const ssize_t sent = ::send(connection, busy.data(), busy.size(), MSG_NOSIGNAL);
            ::close(connection);
            continue;
        }
        // Counted before the thread starts; otherwise the final wait could see 0 while a
        // connection was about to begin.
        ++m_connections;
        lock.unlock();
        try {
            std::thread([this, connection] {
                answer(connection);
                ::close(connection);
                // The lock is held through the notify. serve needs it to leave its wait, so it
                // cannot return, and let the server be destroyed, while this thread still uses its
                // members.
                const std::lock_guard ended(m_mutex);
                --m_connections;
                m_ended.notify_all();
            }).detach();
        } catch (const std::system_error&) {
            ::close(connection);
            // No notify is needed: the wait comes later, on this same thread.
            const std::lock_guard ended(m_mutex);
            --m_connections;
        }
    }
    std::unique_lock lock(m_mutex);
    m_ended.wait(lock, [this] { return m_connections == 0; });
}

std::optional<HttpRequest> HttpServer::readRequest(int connection) const
{
    // One deadline covers head and body together, so a client that sends a byte at a time gains no
    // extra time.
    const auto deadline = Clock::now()
        + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(m_limits.readSeconds));
    std::string received;
    // Reads what has arrived; false when the client has closed its end.
    const auto receive = [&] {
        if (!ready(connection, POLLIN, deadline))
            throw BadRequest(408, "the request did not arrive in time");
        char chunk[16384];
        const ssize_t got = ::recv(connection, chunk, sizeof chunk, 0);
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            return true;
        if (got <= 0)
            return false;
        received.append(chunk, static_cast<size_t>(got));
        return true;
    };
    size_t headEnd = std::string::npos;
    while ((headEnd = received.find("\r\n\r\n")) == std::string::npos) {
        // The 4 leaves room for the blank line after a head of exactly the largest size. One more
        // read may follow a passing check, so received holds at most 16388 + 16384 = 32772 bytes
        // here; parseRequestHead applies the exact limit.
        if (received.size() > HttpRequest::kMaxHeadBytes + 4)
            throw BadRequest(
                431, "the request's headers are longer than " + std::to_string(HttpRequest::kMaxHeadBytes) + " bytes");
        if (!receive())
            return std::nullopt;
    }
    HttpRequest request = parseRequestHead(std::string_view(received).substr(0, headEnd));
    // Checked before more is read, so a body announced as too large is refused without waiting for
    // it.
    const size_t length = request.bodyLength();
    request.body = received.substr(headEnd + 4);
    while (request.body.size() < length) {
        const size_t before = received.size();
        if (!receive())
            throw BadRequest(400, "the body ended before its Content-Length");
        // Adds only what the last read brought: with a length of 10 and 4 bytes that came with the
        // head, a read of 6 completes the body. A read that got nothing adds nothing.
        request.body.append(received, before);
    }
    // Drops bytes past the announced length, such as a second request sent early, which gets no
    // answer.
    request.body.resize(length);
    return request;
}

void HttpServer::answer(int connection)
{
    HttpResponse response;
    try {
        const std::optional<HttpRequest> request = readRequest(connection);
        if (!request)
            return;
        // Runs on the connection's thread, so the handler must bear several calls at once.
        // BadRequest is caught first because it is itself a std::exception and would otherwise be
        // answered as a 500.
        response = m_handler(*request);
    } catch (const BadRequest& refused) {
        response = errorResponse(refused.status, refused.what());
    } catch (const std::exception& error) {
        response = errorResponse(500, error.what());
    }
    write(connection, response);
    // Whatever the client still sends is dropped, for a moment, before the connection closes.
    ::shutdown(connection, SHUT_WR);
    const auto until = Clock::now() + kDrainTime;
    char chunk[16384];
    for (size_t drained = 0; drained < kDrainBytes && ready(connection, POLLIN, until);) {
        const ssize_t got = ::recv(connection, chunk, sizeof chunk, 0);
        if (got <= 0 && !(got < 0 && (errno == EINTR || errno == EAGAIN)))
            break;
        drained += got > 0 ? static_cast<size_t>(got) : 0;
    }
}

void HttpServer::write(int connection, const HttpResponse& response) const
{
    std::string text = "HTTP/1.1 " + std::to_string(response.status) + " " + reason(response.status) + "\r\n"
        + "Content-Type: " + response.contentType + "\r\nContent-Length: " + std::to_string(response.body.size())
        + "\r\nConnection: close\r\nCache-Control: no-store\r\nX-Content-Type-Options: nosniff\r\n"
          "X-Frame-Options: DENY\r\nContent-Security-Policy: frame-ancestors 'none'\r\n";
    for (const auto& [name, value] : response.headers)
        text.append(name).append(": ").append(value).append("\r\n");
    text += "\r\n";
    text += response.body;
    // One deadline for the whole response. When it passes, or the client goes away, the rest is
    // dropped without an error, and the client can tell from Content-Length that bytes are
    // missing.
    const auto deadline = Clock::now()
        + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(m_limits.writeSeconds));
    for (size_t sent = 0; sent < text.size();) {
        if (!ready(connection, POLLOUT, deadline))
            return;
        // Without MSG_NOSIGNAL, sending to a client that has closed would raise SIGPIPE, which
        // ends the process by default. send may also take only part of the text, so the loop goes
        // on from sent.
        const ssize_t wrote = ::send(connection, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (wrote < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (wrote <= 0)
            return;
        sent += static_cast<size_t>(wrote);
    }
}

} // namespace sim
