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
#include <utility>

namespace sim {

namespace {

using nlohmann::json;

class HostServer {
public:
    explicit HostServer(const HostLaunch& launch)
        : m_channel(launch.controlFd)
        , m_process(launch.root, launch.bundleIdentifier)
    {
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

    ~HostServer() { device::setEffectObserver({}); }
    HostServer(const HostServer&) = delete;
    HostServer& operator=(const HostServer&) = delete;

    int serve()
    {
        sendLine({ { "ok", true }, { "said", "launched" }, { "events", json::array() } });
        while (const auto line = m_channel.receive()) {
            json request = json::parse(*line, nullptr, false);
            if (!request.is_object() || !request.contains("op") || !request["op"].is_string()) {
                sendLine({ { "ok", false }, { "error", "not a request: " + *line } });
                continue;
            }
            const std::string op = request["op"];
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

    json answer(const std::string& op, const json& request)
    {
        AutoreleasePool pool;
        json reply { { "ok", true } };
        try {
            m_process.runUntilIdle();
            reply["said"] = perform(op, request, reply);
            m_process.runUntilIdle();
            // After handling a touch the app redraws, as the device does at its next frame.
            if (isTouch(op))
                layOutEveryWindow();
        } catch (const TargetError& error) {
            reply = { { "ok", false }, { "error", error.what() } };
        } catch (const std::exception& error) {
            reply = { { "ok", false }, { "error", error.what() } };
        }
        if (op == "report")
            reply["report"] = m_process.report();
        reply["events"] = std::exchange(m_events, json::array());
        return reply;
    }

    // Carries out `op`, adding what it read to `reply`; answers what was done.
    std::string perform(const std::string& op, const json& request, json& reply)
    {
        const TargetFinder finder(m_process.screenWindows());
        const auto text = [&](const char* field) { return request.value(field, std::string()); };
        if (op == "tap")
            return tapTarget(finder, text("target"));
        if (op == "toggle")
            return toggleTarget(finder, text("target"));
        if (op == "drag")
            return dragTarget(finder, text("target"), request.value("dx", 0.0), request.value("dy", 0.0));
        if (op == "swipe")
            return swipeTarget(finder, text("target"), text("direction") == "left");
        if (op == "press")
            return pressTarget(finder, text("target"));
        if (op == "type")
            return typeText(finder, text("text"));
        if (op == "back")
            return tapBackButton(finder);
        if (op == "alert")
            return tapAlertButton(finder, text("button"));
        if (op == "wait") {
            device::RunLoop::main().runFor(request.value("seconds", 0.0));
            return "waited";
        }
        if (op == "settle")
            return "settled";
        if (op == "layout") {
            layOutEveryWindow();
            return "laid out";
        }
        if (op == "png")
            return "drew " + m_process.writeScreenPng(text("file")).string();
        if (op == "report")
            return "reported";
        if (op == "inspect") {
            reply["entry"] = inspectTarget(finder, text("target"));
            return "inspected " + reply["entry"].value("id", std::string());
        }
        if (op == "property") {
            const FoundProperty found = targetProperty(finder, text("target"), text("property"));
            reply["value"] = found.value;
            reply["from"] = found.from;
            return "read " + text("property") + " of " + found.from;
        }
        throw std::runtime_error("unknown request " + op);
    }

    static bool isTouch(const std::string& op)
    {
        for (const char* touch : { "tap", "toggle", "drag", "swipe", "press", "type", "back", "alert" }) {
            if (op == touch)
                return true;
        }
        return false;
    }

    void layOutEveryWindow()
    {
        for (id window : device::allWindows())
            device::runLayoutPass(window);
        m_process.runUntilIdle();
    }

    std::mutex m_sending;
    LineChannel m_channel;
    HostProcess m_process;
    json m_events = json::array();
};

} // namespace

int serveHostProcess(const HostLaunch& launch)
{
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
