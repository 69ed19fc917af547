/*
 * Runs one app inside the host process and answers the session's requests, one JSON line each,
 * until it is told to quit or the connection closes. A request is looked up by its "op" in a table
 * of operations, carried out on the windows then on screen, and answered with what was done. Two
 * things travel besides the replies: effects leave at once as lines of their own, while relaunch
 * requests gather in m_events until the next reply takes them along. Time is a manual clock
 * started at the value the session gives.
 */
#include "sim/session/HostServer.h"

#include "sim/dump/EffectsDump.h"
#include "sim/process/HostProcess.h"
#include "sim/session/HostActions.h"
#include "sim/session/LineChannel.h"
#include "sim/session/TargetProperty.h"
#include "sim/session/ViewInspection.h"

#include "platform/foundation/Clock.h"
#include "platform/foundation/Effects.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SystemLog.h"
#include "platform/runtime/Object.h"
#include "platform/services/RelaunchHandler.h"
#include "platform/toolkit/LayoutPass.h"

#include <nlohmann/json.hpp>

#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace sim {

namespace {

using nlohmann::json;

// Ties the hosted process to the connection from boot to quit. The effect observer and the
// relaunch handler hold its address, so it must stay where it was built and cannot be copied.
class HostServer {
public:
    explicit HostServer(const HostLaunch& launch)
        : m_channel(launch.controlFd)
        , m_process(launch.root, launch.bundleIdentifier)
    {
        // The clock and both callbacks are set before boot, so that what the app does while
        // starting already runs on the session's time and is already heard.
        device::useManualClock(launch.clockStart);
        // Each effect goes to the session as it happens, ahead of the reply it belongs to, so
        // that none is lost when the process is restarted or crashes before its next report.
        device::setEffectObserver([this](const device::Effect& effect) {
            sendLine({ { "effect", effectJson(effect) } });
        });
        // A relaunch request is the device's to carry out: the session hears of it.
        device::setRelaunchHandler([this](const device::RelaunchRequest& request) {
            m_events.push_back({ { "event", "relaunch" }, { "reason", request.reason }, { "options", request.options },
                { "url", request.targetURL } });
        });
        m_process.boot();
        m_process.showScene(std::nullopt);
        // The system opens the app at its URL as it launches it, before its first frames.
        if (!launch.url.empty())
            m_process.openURL(launch.url);
        m_process.runLayoutPasses(2);
        // The scene ends before the session's first touch: its own presses are over.
        m_process.finishSceneTouches();
    }

    // The observer captures `this`; it is cleared before the members go, so that an effect
    // recorded during their destruction does not reach a dying object.
    ~HostServer() { device::setEffectObserver({}); }
    HostServer(const HostServer&) = delete;
    HostServer& operator=(const HostServer&) = delete;

    int serve()
    {
        // Sent unasked, as the sign that the launch is over. Relaunch events raised during the
        // launch are not in this line; they stay in m_events for the first real reply.
        sendLine({ { "ok", true }, { "said", "launched" }, { "events", json::array() } });
        while (const auto line = m_channel.receive()) {
            json request = json::parse(*line, nullptr, false);
            if (!request.is_object() || !request.contains("op") || !request["op"].is_string()) {
                // A bad line still gets exactly one reply, which keeps requests and replies in
                // step.
                sendLine({ { "ok", false }, { "error", "not a request: " + *line } });
                continue;
            }
            const std::string op = request["op"];
            // Handled here and not in the table because it ends the loop. The reply goes out
            // before the return, as the session waits for it.
            if (op == "quit") {
                sendLine({ { "ok", true }, { "said", "quit" } });
                return 0;
            }
            sendLine(answer(op, request));
        }
        return 0; // the session went away
    }

private:
    // Effects may be recorded on any thread: one line is written at a time.
    void sendLine(const json& message)
    {
        const std::lock_guard lock(m_sending);
        m_channel.send(message);
    }

    // Carries out one request and builds its reply. An exception becomes a reply with "ok" false,
    // so a failed request does not end the process.
    json answer(const std::string& op, const json& request)
    {
        AutoreleasePool pool;
        json reply { { "ok", true } };
        try {
            // Pending work is finished first, so that the operation meets a settled screen. For
            // "settle" this is the whole job.
            m_process.runUntilIdle();
            const Operation& operation = operationFor(op);
            // Made anew for each request, after the idle run, because the windows on screen may
            // have changed.
            const TargetFinder finder(m_process.screenWindows());
            // The right side is evaluated first, so `perform` may add its own keys to `reply`
            // before "said" is set.
            reply["said"] = operation.perform(*this, finder, request, reply);
            m_process.runUntilIdle();
            // After handling a touch the app redraws, as the device does at its next frame.
            if (operation.touch)
                layOutEveryWindow();
        } catch (const TargetError& error) {
            // Replaces the whole reply, dropping what the operation had already put in.
            reply = { { "ok", false }, { "error", error.what() } };
        } catch (const std::exception& error) {
            reply = { { "ok", false }, { "error", error.what() } };
        }
        // Taken after the second idle run, so the report shows the settled state.
        if (op == "report")
            reply["report"] = m_process.report();
        // Hands over the gathered events and leaves an empty list, so each is told once. A failed
        // request delivers them too.
        reply["events"] = std::exchange(m_events, json::array());
        return reply;
    }

    // What the process does for one request: carries it out, adding what it read to `reply`,
    // and answers what was done. A touch is followed by a layout of every window.
    struct Operation {
        const char* op;
        bool touch;
        // A plain function pointer, so the table's lambdas can capture nothing; they reach the
        // server through the argument, private members included.
        std::string (*perform)(HostServer& server, const TargetFinder& finder, const json& request, json& reply);
    };

    // A field left out reads as empty. One that holds something other than a string makes value()
    // throw, which `answer` turns into an error reply.
    static std::string text(const json& request, const char* field) { return request.value(field, std::string()); }

    // Built at the first call and kept for the life of the process, so references to its entries
    // stay valid.
    static const std::vector<Operation>& operations()
    {
        static const std::vector<Operation> table {
            { "tap", true,
                [](HostServer&, const TargetFinder& finder, const json& request, json&) {
                    return tapTarget(finder, text(request, "target"));
                } },
            { "toggle", true,
                [](HostServer&, const TargetFinder& finder, const json& request, json&) {
                    return toggleTarget(finder, text(request, "target"));
                } },
            { "drag", true,
                [](HostServer&, const TargetFinder& finder, const json& request, json&) {
                    return dragTarget(
                        finder, text(request, "target"), request.value("dx", 0.0), request.value("dy", 0.0));
                } },
            { "swipe", true,
                [](HostServer&, const TargetFinder& finder, const json& request, json&) {
                    // Any direction but "left", a missing one included, swipes right.
                    return swipeTarget(finder, text(request, "target"), text(request, "direction") == "left");
                } },
            { "press", true,
                [](HostServer&, const TargetFinder& finder, const json& request, json&) {
                    return pressTarget(finder, text(request, "target"));
                } },
            { "type", true,
                [](HostServer&, const TargetFinder& finder, const json& request, json&) {
                    return typeText(finder, text(request, "text"));
                } },
            { "back", true,
                [](HostServer&, const TargetFinder& finder, const json&, json&) { return tapBackButton(finder); } },
            { "alert", true,
                [](HostServer&, const TargetFinder& finder, const json& request, json&) {
                    return tapAlertButton(finder, text(request, "button"));
                } },
            { "wait", false,
                [](HostServer&, const TargetFinder&, const json& request, json&) {
                    device::RunLoop::main().runFor(request.value("seconds", 0.0));
                    return std::string("waited");
                } },
            { "settle", false,
                [](HostServer&, const TargetFinder&, const json&, json&) { return std::string("settled"); } },
            { "layout", false,
                [](HostServer& server, const TargetFinder&, const json&, json&) {
                    // Asked for explicitly, since this entry is not marked as a touch and gets no
                    // layout from `answer`.
                    server.layOutEveryWindow();
                    return std::string("laid out");
                } },
            { "png", false,
                [](HostServer& server, const TargetFinder&, const json& request, json&) {
                    return "drew " + server.m_process.writeScreenPng(text(request, "file")).string();
                } },
            { "report", false,
                [](HostServer&, const TargetFinder&, const json&, json&) { return std::string("reported"); } },
            { "inspect", false,
                [](HostServer&, const TargetFinder& finder, const json& request, json& reply) {
                    reply["entry"] = inspectTarget(finder, text(request, "target"));
                    return "inspected " + reply["entry"].value("id", std::string());
                } },
            { "property", false,
                [](HostServer&, const TargetFinder& finder, const json& request, json& reply) {
                    const FoundProperty found
                        = targetProperty(finder, text(request, "target"), text(request, "property"));
                    // The value goes back together with where it was found, which need not be the
                    // target that was named.
                    reply["value"] = found.value;
                    reply["from"] = found.from;
                    return "read " + text(request, "property") + " of " + found.from;
                } },
        };
        return table;
    }

    // An unknown name throws inside the try of `answer`, so the session gets an error reply.
    static const Operation& operationFor(const std::string& op)
    {
        for (const Operation& operation : operations()) {
            if (op == operation.op)
                return operation;
        }
        throw std::runtime_error("unknown request " + op);
    }

    // Lays out all windows, then runs the loop until idle so that work the layout queued is done
    // before the reply.
    void layOutEveryWindow()
    {
        for (id window : device::allWindows())
            device::runLayoutPass(window);
        m_process.runUntilIdle();
    }

    // Held for one whole line, so that an effect from another thread cannot land in the middle of
    // a reply.
    std::mutex m_sending;
    LineChannel m_channel;
    // Declared after the channel, so it is built later and destroyed earlier than the connection
    // its effects are sent over.
    HostProcess m_process;
    json m_events = json::array();
};

} // namespace

// The return value is 0 after a quit or a closed connection and 1 after a failure.
int serveHostProcess(const HostLaunch& launch)
{
    // Stands outside the try, because the server's own channel is already destroyed when the catch
    // block runs.
    LineChannel failures(launch.controlFd);
    try {
        HostServer server(launch);
        return server.serve();
    } catch (const std::exception& error) {
        // The session reads this instead of the ready line, and the last log lines from stderr.
        failures.send({ { "ok", false }, { "error", error.what() } });
        return 1;
    }
}

} // namespace sim
