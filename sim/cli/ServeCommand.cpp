// lumiqa-sim serve: a device session on a web page of the loopback address, where a click on a
// screen is a tap. Ctrl-C (or SIGTERM) stops the server; the processes then quit.
#include "sim/cli/CommandLine.h"
#include "sim/serve/DeviceServer.h"
#include "sim/serve/ServePage.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <thread>

#include <pthread.h>
#include <unistd.h>

namespace sim {

namespace {

constexpr char kLoopback[] = "127.0.0.1";

int portOption(const CommandLine& line)
{
    const auto given = line.option("--port");
    if (!given)
        return 0; // any free port
    int port = -1;
    const auto [end, error] = std::from_chars(given->data(), given->data() + given->size(), port);
    if (error != std::errc() || end != given->data() + given->size() || port < 0 || port > 65535)
        throw UsageError("--port needs a port number (0 to 65535; 0 for any free one)");
    return port;
}

// Runs `answer`, turning what the device refuses into its status and an {"error"} body.
void answering(httplib::Response& response, const std::function<void()>& answer)
{
    try {
        answer();
    } catch (const BadRequest& refused) {
        response.status = refused.status;
        response.set_content(nlohmann::json { { "error", refused.what() } }.dump(), "application/json");
    } catch (const std::exception& error) {
        response.status = 500;
        response.set_content(nlohmann::json { { "error", error.what() } }.dump(), "application/json");
    }
}

// Only pages of this server talk to it: a request must name it as its host (another site's page
// that a name was pointed at loopback does not), and an event must say it is JSON, which a
// form or a plain cross-site request cannot without the browser asking first.
void guard(httplib::Server& server, int port)
{
    const std::vector<std::string> hosts { std::string(kLoopback) + ":" + std::to_string(port),
        "localhost:" + std::to_string(port) };
    server.set_pre_routing_handler([hosts](const httplib::Request& request, httplib::Response& response) {
        const std::string host = request.get_header_value("Host");
        std::string refusal;
        if (std::find(hosts.begin(), hosts.end(), host) == hosts.end())
            refusal = "this server answers only as " + hosts.front();
        else if (request.method == "POST" && !request.get_header_value("Content-Type").starts_with("application/json"))
            refusal = "an event is sent as application/json";
        if (refusal.empty())
            return httplib::Server::HandlerResponse::Unhandled;
        response.status = 403;
        response.set_content(nlohmann::json { { "error", refusal } }.dump(), "application/json");
        return httplib::Server::HandlerResponse::Handled;
    });
}

void route(httplib::Server& server, DeviceServer& device)
{
    server.Get("/", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(kServePage, "text/html; charset=utf-8");
    });
    server.Get("/api/state", [&](const httplib::Request&, httplib::Response& response) {
        answering(response, [&] { response.set_content(device.state().dump(), "application/json"); });
    });
    server.Get("/api/frame", [&](const httplib::Request& request, httplib::Response& response) {
        answering(response, [&] {
            if (!request.has_param("process"))
                throw BadRequest(400, "which process? (?process=ID)");
            response.set_content(device.frame(request.get_param_value("process")), "image/png");
        });
    });
    server.Get("/api/report", [&](const httplib::Request& request, httplib::Response& response) {
        answering(response, [&] {
            if (!request.has_param("process"))
                throw BadRequest(400, "which process? (?process=ID)");
            response.set_content(device.report(request.get_param_value("process")).dump(), "application/json");
        });
    });
    server.Post("/api/event", [&](const httplib::Request& request, httplib::Response& response) {
        answering(response, [&] { response.set_content(device.event(request.body).dump(), "application/json"); });
    });
    server.Get("/api/script", [&](const httplib::Request&, httplib::Response& response) {
        answering(response, [&] {
            response.set_header("Content-Disposition", "attachment; filename=\"session.txt\"");
            response.set_content(device.script(), "text/plain; charset=utf-8");
        });
    });
}

} // namespace

int runServeCommand(const CommandLine& line)
{
    if (line.words().size() != 1)
        throw UsageError("serve takes no words, only --root DIR and --port N");
    if (!line.option("--root"))
        throw UsageError("serve needs --root DIR, a root of its own (lumiqa-sim root init DIR)");
    const auto root = line.root();
    if (!std::filesystem::is_directory(root))
        throw std::runtime_error("no device root at " + root.string() + " (make one with: lumiqa-sim root init DIR)");
    const int port = portOption(line);

    // Ctrl-C and SIGTERM are taken by one thread, which stops the server; every other thread,
    // and the host processes, which inherit the mask, leave them to it, so that the processes
    // quit in order rather than die with the terminal's signal.
    sigset_t stopping;
    sigemptyset(&stopping);
    sigaddset(&stopping, SIGINT);
    sigaddset(&stopping, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopping, nullptr);

    DeviceServer device(root, std::filesystem::read_symlink("/proc/self/exe"));
    httplib::Server server;
    route(server, device);
    const int bound
        = port == 0 ? server.bind_to_any_port(kLoopback) : (server.bind_to_port(kLoopback, port) ? port : -1);
    if (bound < 0)
        throw std::runtime_error("cannot listen on " + std::string(kLoopback) + ":" + std::to_string(port));
    guard(server, bound);

    std::atomic<bool> signalled { false };
    std::atomic<bool> listened { false };
    std::thread waiter([&] {
        int signal = 0;
        sigwait(&stopping, &signal);
        signalled = true;
        // A signal may come before the server listens, when stopping it would do nothing: it
        // is stopped once it listens, unless its listening has ended meanwhile.
        while (!listened) {
            if (server.is_running()) {
                server.stop();
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    std::printf("serving the device at http://%s:%d/ (Ctrl-C stops)\n", kLoopback, bound);
    std::fflush(stdout);
    const bool answered = server.listen_after_bind();
    listened = true;
    if (!signalled)
        ::kill(::getpid(), SIGTERM); // the waiter takes it, as every thread blocks it
    waiter.join();
    return answered ? 0 : 1;
}

} // namespace sim
