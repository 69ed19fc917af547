/*
 * Drives one Chromium page by exchanging NUL-terminated JSON messages over two pipes. The
 * constructor starts the browser, opens a page and attaches to it; the session id it gets back
 * then goes with each later command. Scripts, clicks and screenshots all pass through command(),
 * which sends one message and blocks until the reply with the same id arrives. Calls therefore run
 * strictly one after another, sharing the id counter and the buffer of unread bytes.
 */
#include "tests/support/HeadlessBrowser.h"

#include <chrono>
#include <cstring>
#include <stdexcept>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

std::string decodeBase64(const std::string& text)
{
    std::string bytes;
    unsigned bits = 0;
    int count = 0;
    for (const char c : text) {
        const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        const char* at = std::strchr(digits, c);
        // Skips the '=' padding and line breaks; strchr also matches the terminating NUL, hence
        // the second test.
        if (!at || c == '\0')
            continue;
        bits = (bits << 6) | static_cast<unsigned>(at - digits);
        // Each digit adds 6 bits, and a byte leaves once 8 are waiting: "TW" is 19 and 22, 12 bits
        // in all, which gives 77 ('M') and keeps 4 bits.
        if ((count += 6) >= 8) {
            count -= 8;
            bytes += static_cast<char>((bits >> count) & 0xff);
        }
    }
    return bytes;
}

} // namespace

std::optional<std::string> HeadlessBrowser::installedChromium()
{
    for (const char* path : { "/usr/bin/chromium", "/usr/bin/chromium-browser" }) {
        if (::access(path, X_OK) == 0)
            return path;
    }
    return std::nullopt;
}

HeadlessBrowser::HeadlessBrowser(const std::string& chromium)
{
    int toBrowser[2];
    int fromBrowser[2];
    if (::pipe2(toBrowser, O_CLOEXEC) != 0 || ::pipe2(fromBrowser, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe");
    const int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    // With the debugging pipe option Chromium reads commands on descriptor 3 and writes replies on
    // 4. The test closes its copies of the child's ends afterwards, so that a browser that exits
    // shows up as end of file.
    m_browser = std::make_unique<ChildProcess>(
        std::vector<std::string> { chromium, "--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
            "--remote-debugging-pipe", "--user-data-dir=" + m_profile.path().string(), "--window-size=1720,940",
            "about:blank" },
        std::vector<std::pair<int, int>> {
            { 3, toBrowser[0] }, { 4, fromBrowser[1] }, { 1, devNull }, { 2, devNull } });
    ::close(toBrowser[0]);
    ::close(fromBrowser[1]);
    ::close(devNull);
    m_out = toBrowser[1];
    m_in = fromBrowser[0];
    // The session id is still empty here, so this command and the next address the browser itself,
    // not a page.
    const std::string target = command("Target.createTarget", { { "url", "about:blank" } }).at("targetId");
    m_session = command("Target.attachToTarget", { { "targetId", target }, { "flatten", true } }).at("sessionId");
    command("Emulation.setDeviceMetricsOverride",
        { { "width", 1720 }, { "height", 940 }, { "deviceScaleFactor", 1 }, { "mobile", false } });
}

// Members go in reverse order after this body: the browser process is ended before its profile
// folder is removed.
HeadlessBrowser::~HeadlessBrowser()
{
    ::close(m_out);
    ::close(m_in);
}

nlohmann::json HeadlessBrowser::command(const std::string& method, const nlohmann::json& parameters)
{
    nlohmann::json message { { "id", ++m_lastId }, { "method", method }, { "params", parameters } };
    if (!m_session.empty())
        message["sessionId"] = m_session;
    const std::string text = message.dump() + '\0';
    if (::write(m_out, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        throw std::runtime_error("the browser does not listen");
    for (;;) {
        // One read can bring several messages or part of one. Bytes after the first NUL stay in
        // the buffer for the next turn or the next command.
        const size_t end = m_buffer.find('\0');
        if (end == std::string::npos) {
            // The 30 seconds apply to each read, so events that keep arriving extend the wait.
            m_buffer += readUntil(m_in, 30, [](const std::string& got) { return got.find('\0') != std::string::npos; });
            if (m_buffer.find('\0') == std::string::npos)
                throw std::runtime_error("the browser did not answer " + method);
            continue;
        }
        const nlohmann::json reply = nlohmann::json::parse(m_buffer.substr(0, end));
        m_buffer.erase(0, end + 1);
        // Events carry no id and read as 0, which no command uses because ids start at 1.
        if (reply.value("id", 0) != m_lastId)
            continue; // an event
        if (reply.contains("error"))
            throw std::runtime_error(method + ": " + reply["error"].dump());
        return reply.at("result");
    }
}

nlohmann::json HeadlessBrowser::evaluate(const std::string& expression)
{
    const nlohmann::json result = command(
        "Runtime.evaluate", { { "expression", expression }, { "returnByValue", true }, { "awaitPromise", true } });
    if (result.contains("exceptionDetails"))
        throw std::runtime_error(expression + ": " + result["exceptionDetails"].dump());
    // A result without a value, such as undefined, becomes JSON null.
    return result.at("result").value("value", nlohmann::json());
}

bool HeadlessBrowser::waitFor(const std::string& expression, double seconds)
{
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < end) {
        // Only a JSON true ends the wait; a truthy value such as 1 does not.
        if (evaluate(expression) == true)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

void HeadlessBrowser::click(double x, double y)
{
    for (const char* type : { "mousePressed", "mouseReleased" }) {
        command("Input.dispatchMouseEvent",
            { { "type", type }, { "x", x }, { "y", y }, { "button", "left" }, { "clickCount", 1 } });
    }
}

std::string HeadlessBrowser::screenshotPng()
{
    return decodeBase64(command("Page.captureScreenshot", { { "format", "png" } }).at("data"));
}
