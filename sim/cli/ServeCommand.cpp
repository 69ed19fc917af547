// lumiqa-sim serve: a device session on a web page of the loopback address, where a click on a
// screen is a tap. Ctrl-C (or SIGTERM) stops the server; the processes then quit.
#include "sim/cli/CommandLine.h"
#include "sim/serve/DeviceServer.h"
#include "sim/serve/HttpServer.h"
#include "sim/serve/InspectorScript.h"
#include "sim/serve/ServePage.h"
#include "sim/session/ScriptQuoting.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <memory>
#include <thread>

#include <pthread.h>
#include <unistd.h>

namespace sim {

namespace {

constexpr char kLoopback[] = "127.0.0.1";
// A command that takes the page's processes this long is one that hangs.
constexpr double kDefaultHostTimeout = 20;
// What a request for any other path is told.
constexpr char kPages[]
    = "this server has / (the page), /api/state, /api/frame?process=ID, /api/report?process=ID, "
      "/api/inspect?process=ID&target=VIEW, /inspector.js, /api/script and, for events, POST /api/event";

// A view's dump id or a point is short; anything longer names no view.
constexpr size_t kTargetLength = 200;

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

HttpResponse json(const nlohmann::json& value)
{
    return { 200, "application/json", value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), {} };
}

std::string processParameter(const HttpRequest& request)
{
    const auto process = request.parameter("process");
    if (!process)
        throw BadRequest(400, "which process? (?process=ID)");
    return *process;
}

// Only pages of this server talk to it: a request must name it as its host (another site's page
// that a name was pointed at loopback does not), and an event must come from one of its pages
// (a browser names the page's origin) and say it is JSON, which a form or a plain cross-site
// request cannot without the browser asking first.
void checkSender(const HttpRequest& request, int port)
{
    const std::string self = std::string(kLoopback) + ":" + std::to_string(port);
    const std::string host = request.header("host");
    if (host != self && host != "localhost:" + std::to_string(port))
        throw BadRequest(403, "this server answers only as " + self);
    if (request.method != "POST")
        return;
    const std::string origin = request.header("origin");
    if (!origin.empty() && origin != "http://" + host)
        throw BadRequest(403, "an event comes from this server's page");
    if (!request.header("content-type").starts_with("application/json"))
        throw BadRequest(403, "an event is sent as application/json");
}

HttpResponse route(const HttpRequest& request, DeviceServer& device, int port)
{
    checkSender(request, port);
    const std::string& path = request.path;
    if (request.method == "POST") {
        if (path != "/api/event")
            throw BadRequest(404, "no page " + excerpt(path) + " takes a POST; events go to /api/event");
        return json(device.event(request.body));
    }
    if (path == "/")
        return { 200, "text/html; charset=utf-8", kServePage, {} };
    if (path == "/inspector.js")
        return { 200, "text/javascript; charset=utf-8", kInspectorScript, {} };
    if (path == "/api/state")
        return json(device.state());
    if (path == "/api/frame")
        return { 200, "image/png", device.frame(processParameter(request)), {} };
    if (path == "/api/report")
        return json(device.report(processParameter(request)));
    if (path == "/api/inspect") {
        const auto target = request.parameter("target");
        if (!target || target->empty() || target->size() > kTargetLength)
            throw BadRequest(400, "which view? (&target=ID or @X,Y)");
        return json(device.inspect(processParameter(request), *target));
    }
    if (path == "/api/script")
        return { 200, "text/plain; charset=utf-8", device.script(),
            { { "Content-Disposition", "attachment; filename=\"session.txt\"" } } };
    throw BadRequest(404, "no page " + excerpt(path) + ": " + kPages);
}

// --host-timeout S: how long a process may take over one command before it counts as hung.
double hostTimeoutOption(const CommandLine& line)
{
    const auto given = line.option("--host-timeout");
    if (!given)
        return kDefaultHostTimeout;
    double seconds = 0;
    const auto [end, error] = std::from_chars(given->data(), given->data() + given->size(), seconds);
    if (error != std::errc() || end != given->data() + given->size() || !(seconds >= 1) || seconds > 3600)
        throw UsageError("--host-timeout needs a number of seconds (1 to 3600)");
    return seconds;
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
    const double hostTimeout = hostTimeoutOption(line);

    // Ctrl-C and SIGTERM are taken by one thread, which stops the server; every other thread,
    // and the host processes, which inherit the mask, leave them to it, so that the processes
    // quit in order rather than die with the terminal's signal.
    sigset_t stopping;
    sigemptyset(&stopping);
    sigaddset(&stopping, SIGINT);
    sigaddset(&stopping, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopping, nullptr);

    // The port first: a busy one is refused before any device process starts.
    std::unique_ptr<DeviceServer> device;
    int bound = 0;
    HttpServer server([&](const HttpRequest& request) { return route(request, *device, bound); });
    bound = server.listen(kLoopback, port);
    device = std::make_unique<DeviceServer>(root, std::filesystem::read_symlink("/proc/self/exe"), hostTimeout);

    std::atomic<bool> signalled { false };
    std::thread waiter([&] {
        int signal = 0;
        sigwait(&stopping, &signal);
        signalled = true;
        server.stop();
    });
    std::printf("serving the device at http://%s:%d/ (Ctrl-C stops)\n", kLoopback, bound);
    std::fflush(stdout);
    server.serve();
    if (!signalled)
        ::kill(::getpid(), SIGTERM); // the waiter takes it, as every thread blocks it
    waiter.join();
    return 0;
}

} // namespace sim
