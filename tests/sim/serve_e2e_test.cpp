// lumiqa-sim serve in a real browser: headless Chromium, driven over its DevTools protocol on a
// pipe, loads the page, clicks the Dock switch on the Settings screen and sees the SpringBoard
// screen and the settings table change. Skipped when Chromium is not installed.
#include "tests/support/DumpWalk.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TemporaryRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Each name serves as the `process` query of `/api/report` and as the end of the page's `screen-`
// element id, so one string finds both a screen's image and its view report.
constexpr char kSpringBoard[] = "com.apple.springboard";
constexpr char kSettings[] = "com.apple.Preferences";
constexpr char kControls[] = "com.lumiqa.sessiontest";

// Only these two paths are tried, and the file must be executable by this user; nullopt makes the
// test skip instead of fail.
std::optional<std::string> chromiumPath()
{
    for (const char* path : { "/usr/bin/chromium", "/usr/bin/chromium-browser" }) {
        if (::access(path, X_OK) == 0)
            return path;
    }
    return std::nullopt;
}

// A child process with the given descriptors of ours as its own (theirs -> ours); ended with
// SIGTERM and waited for when it goes.
class Child {
public:
    // The program in `arguments[0]` must be a path, because `execv` does not search PATH.
    Child(const std::vector<std::string>& arguments, const std::vector<std::pair<int, int>>& descriptors)
    {
        std::vector<char*> argv;
        // These pointers borrow from `arguments`, which outlives the fork; the cast only satisfies
        // `execv`'s signature, which does not change the strings.
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        m_pid = ::fork();
        // `dup2` clears close-on-exec on the copy, so a pipe opened with O_CLOEXEC reaches the new
        // program only under its new number. The pairs are applied in order: a target must differ
        // from its own source, or the flag stays set, and from the source of a later pair, which
        // it would overwrite. If `execv` fails, `_exit` leaves with 127 without running the
        // parent's exit handlers or destructors.
        if (m_pid == 0) {
            for (const auto& [theirs, ours] : descriptors)
                ::dup2(ours, theirs);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
    }
    ~Child()
    {
        // A stored status means the child was already reaped, and its pid may by then belong to
        // another process, so it gets no signal.
        if (m_pid > 0 && !m_status) {
            ::kill(m_pid, SIGTERM);
            wait();
        }
    }
    // A copy would signal and wait for the same pid a second time.
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    void signal(int number) const { ::kill(m_pid, number); }
    int wait()
    {
        int status = 0;
        // A signal arriving in this process interrupts `waitpid` without the child having ended,
        // so the call is repeated.
        while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) { }
        // This also tells the destructor that there is nothing left to end. The value is the raw
        // status, to be read with WIFEXITED and WEXITSTATUS.
        m_status = status;
        return status;
    }

private:
    pid_t m_pid { -1 };
    std::optional<int> m_status;
};

// Reads what arrives on `fd` until `done` says the text so far is complete, or `seconds` pass.
template <typename Done> std::string readUntil(int fd, double seconds, Done done)
{
    std::string text;
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    // The text is returned in the same way when it is complete, at the deadline and at end of
    // file, so callers must check it for what they waited for.
    while (!done(text) && Clock::now() < end) {
        pollfd ready { fd, POLLIN, 0 };
        // The short poll lets the loop look at the deadline about ten times a second even when
        // nothing arrives.
        if (::poll(&ready, 1, 100) <= 0)
            continue;
        char chunk[65536];
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        // Zero is end of file: the writers have closed the pipe and no more can come.
        if (got <= 0)
            break;
        text.append(chunk, static_cast<size_t>(got));
    }
    return text;
}

// Collects six bits per digit and emits a byte whenever eight are there. "TWFu" is 19, 22, 5, 46:
// after two digits 12 bits hold 1238, and 1238 >> 4 is 77, 'M'; the 4 bits left over join the next
// digit to give 'a', then 'n'.
std::string decodeBase64(const std::string& text)
{
    std::string bytes;
    unsigned bits = 0;
    int count = 0;
    for (const char c : text) {
        const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        const char* at = std::strchr(digits, c);
        // Padding and line breaks are skipped. The NUL needs its own test because `strchr` finds
        // the string's terminator for it.
        if (!at || c == '\0')
            continue;
        // Bits that overflow at the top belong to bytes already emitted; at most 12 of the low
        // bits are still needed.
        bits = (bits << 6) | static_cast<unsigned>(at - digits);
        if ((count += 6) >= 8) {
            count -= 8;
            bytes += static_cast<char>((bits >> count) & 0xff);
        }
    }
    return bytes;
}

// Headless Chromium with its DevTools protocol on a pipe (messages end with NUL), and one page.
class Browser {
public:
    explicit Browser(const std::string& chromium)
    {
        int toBrowser[2];
        int fromBrowser[2];
        // Close-on-exec keeps our own ends out of the browser. Otherwise it would hold the write
        // end of its own input and never see that input close.
        if (::pipe2(toBrowser, O_CLOEXEC) != 0 || ::pipe2(fromBrowser, O_CLOEXEC) != 0)
            throw std::runtime_error("pipe");
        const int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        // With `--remote-debugging-pipe` Chromium reads commands on descriptor 3 and writes
        // answers on 4; its own output goes to /dev/null.
        m_browser = std::make_unique<Child>(
            std::vector<std::string> { chromium, "--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
                "--remote-debugging-pipe", "--user-data-dir=" + m_profile.path().string(), "--window-size=1400,1100",
                "about:blank" },
            std::vector<std::pair<int, int>> { { 3, toBrowser[0] }, { 4, fromBrowser[1] }, { 1, devNull }, { 2, devNull } });
        ::close(toBrowser[0]);
        ::close(fromBrowser[1]);
        ::close(devNull);
        // The browser's ends are closed on our side by now, so a browser that exits gives end of
        // file on `m_in` rather than a wait for the timeout.
        m_out = toBrowser[1];
        m_in = fromBrowser[0];
        // This command and the next go out while `m_session` is empty and so address the browser
        // itself; later ones carry the session and address the page. `flatten` is what allows the
        // session id to stand in the message.
        const std::string target = command("Target.createTarget", { { "url", "about:blank" } }).at("targetId");
        m_session = command("Target.attachToTarget", { { "targetId", target }, { "flatten", true } }).at("sessionId");
        command("Emulation.setDeviceMetricsOverride",
            { { "width", 1400 }, { "height", 1100 }, { "deviceScaleFactor", 1 }, { "mobile", false } });
    }
    ~Browser()
    {
        ::close(m_out);
        ::close(m_in);
    }

    // One command of the protocol; answers its result.
    nlohmann::json command(const std::string& method, const nlohmann::json& parameters = nlohmann::json::object())
    {
        nlohmann::json message { { "id", ++m_lastId }, { "method", method }, { "params", parameters } };
        if (!m_session.empty())
            message["sessionId"] = m_session;
        // NUL ends a message and cannot occur inside one, since JSON text escapes control
        // characters.
        const std::string text = message.dump() + '\0';
        if (::write(m_out, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
            throw std::runtime_error("the browser does not listen");
        for (;;) {
            const size_t end = m_buffer.find('\0');
            if (end == std::string::npos) {
                // The buffer holds no NUL here, so only the new bytes need testing. The 30 seconds
                // apply to each read, so an event that arrives starts them again.
                m_buffer += readUntil(m_in, 30, [](const std::string& got) { return got.find('\0') != std::string::npos; });
                if (m_buffer.find('\0') == std::string::npos)
                    throw std::runtime_error("the browser did not answer " + method);
                continue;
            }
            const nlohmann::json reply = nlohmann::json::parse(m_buffer.substr(0, end));
            // Only this message and its NUL go; one read may have brought several messages, and
            // the rest serve the next turn or the next command.
            m_buffer.erase(0, end + 1);
            // Ids start at 1, so an event, which has none and reads as 0, never matches. Events
            // are dropped, which is why the tests poll the page with `waitFor`.
            if (reply.value("id", 0) != m_lastId)
                continue; // an event
            if (reply.contains("error"))
                throw std::runtime_error(method + ": " + reply["error"].dump());
            return reply.at("result");
        }
    }

    // The value of a script expression (a promise's, once it settles).
    nlohmann::json evaluate(const std::string& expression)
    {
        const nlohmann::json result = command(
            "Runtime.evaluate", { { "expression", expression }, { "returnByValue", true }, { "awaitPromise", true } });
        // A script that throws, or a promise that rejects, still gives a successful reply; the
        // failure stands inside the result.
        if (result.contains("exceptionDetails"))
            throw std::runtime_error(expression + ": " + result["exceptionDetails"].dump());
        // An undefined result has no `value` and becomes null, so an expression cut short by `?.`
        // is simply not true yet.
        return result.at("result").value("value", nlohmann::json());
    }

    // Waits until `expression` is true; false after `seconds`.
    bool waitFor(const std::string& expression, double seconds = 20)
    {
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        while (Clock::now() < end) {
            // Only a JSON `true` counts, not a merely truthy value. A script error leaves as an
            // exception instead of being retried, so expressions guard absent elements with `?.`.
            if (evaluate(expression) == true)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    void click(double x, double y)
    {
        // The page sees a click only from a press and a release at the same point. Coordinates are
        // CSS pixels of the viewport.
        for (const char* type : { "mousePressed", "mouseReleased" }) {
            command("Input.dispatchMouseEvent",
                { { "type", type }, { "x", x }, { "y", y }, { "button", "left" }, { "clickCount", 1 } });
        }
    }

private:
    // Declared before `m_browser` and so destroyed after it: the process is ended and waited for
    // before its profile folder object goes.
    ScratchFolder m_profile { "lumiqa-browser" };
    std::unique_ptr<Child> m_browser;
    int m_out { -1 };
    int m_in { -1 };
    int m_lastId { 0 };
    std::string m_session;
    // Bytes read beyond the last handled message, kept between commands.
    std::string m_buffer;
};

// The middle of the first view (in points of its screen) that `matches`, from a report.
template <typename Matches> std::optional<std::pair<double, double>> centreOf(const nlohmann::json& report, Matches matches)
{
    std::optional<std::pair<double, double>> found;
    // `x` and `y` are where the parent's coordinate origin lies on the screen. Parents are tested
    // before their subviews, and the first match is kept.
    const std::function<void(const nlohmann::json&, double, double)> walk
        = [&](const nlohmann::json& view, double x, double y) {
              const auto& frame = view.at("frame");
              const double left = x + frame[0].get<double>();
              const double top = y + frame[1].get<double>();
              if (!found && !view.value("hidden", false) && matches(view))
                  found = std::pair { left + frame[2].get<double>() / 2, top + frame[3].get<double>() / 2 };
              const auto& bounds = view.at("bounds");
              // Subtracting the bounds origin accounts for scrolling: a frame at y 100 with bounds
              // at y 40 puts a subview at y 60 on 100 - 40 + 60 = 120.
              for (const nlohmann::json& subview : view.at("subviews"))
                  walk(subview, left - bounds[0].get<double>(), top - bounds[1].get<double>());
          };
    for (const nlohmann::json& window : report.at("windows"))
        walk(window, 0, 0);
    return found;
}

bool shows(const nlohmann::json& view, const char* field, const std::string& text)
{
    return view.contains(field) && view[field].is_string() && view[field] == text;
}

// The middle of the switch in the table row that shows `title`.
std::optional<std::pair<double, double>> switchOfRow(const nlohmann::json& report, const std::string& title)
{
    const auto hasTitle = [&](const nlohmann::json& row) {
        bool found = false;
        forEachView(row, [&](const nlohmann::json& view) { found = found || shows(view, "text", title); });
        return found;
    };
    std::optional<std::pair<double, double>> found;
    // `inRow` is passed by value, so it reaches everything below the matching cell but not the
    // cell's siblings.
    const std::function<void(const nlohmann::json&, double, double, bool)> walk
        = [&](const nlohmann::json& view, double x, double y, bool inRow) {
              const auto& frame = view.at("frame");
              const double left = x + frame[0].get<double>();
              const double top = y + frame[1].get<double>();
              const std::string kind = view.at("class");
              // Once inside the row, the short circuit saves searching each subtree for the title
              // again.
              inRow = inRow || (kind.find("Cell") != std::string::npos && hasTitle(view));
              if (!found && inRow && kind.find("Switch") != std::string::npos)
                  found = std::pair { left + frame[2].get<double>() / 2, top + frame[3].get<double>() / 2 };
              const auto& bounds = view.at("bounds");
              for (const nlohmann::json& subview : view.at("subviews"))
                  walk(subview, left - bounds[0].get<double>(), top - bounds[1].get<double>(), inRow);
          };
    for (const nlohmann::json& window : report.at("windows"))
        walk(window, 0, 0, false);
    return found;
}

// The page's image of a process's screen (null before it is there).
std::string imageOf(const std::string& process)
{
    return "document.getElementById('screen-" + process + "')?.querySelector('img')";
}

TEST(Serve, AClickOnTheDockSwitchRedrawsTheHomeScreenAndTheSettingsTable)
{
    const auto chromium = chromiumPath();
    if (!chromium)
        GTEST_SKIP() << "Chromium is not installed (apt-get install chromium): the browser test of serve is skipped";

    // The dock's switch starts off, so that turning it on later changes both the table and the
    // picture.
    TemporaryRoot root;
    root.writeSetting("enabled", "-bool", "YES");
    root.writeSetting("dockEffects", "-bool", "NO");
    const bool paneStaged = std::filesystem::exists(root.path() / "var/jb/Library/PreferenceBundles/LumiqaPreferences.bundle");

    int output[2];
    ASSERT_EQ(::pipe2(output, O_CLOEXEC), 0);
    Child server({ LUMIQA_TEST_SCENE_SIM_PATH, "serve", "--root", root.path().string(), "--port", "0" },
        { { 1, output[1] } });
    ::close(output[1]);
    // The text waited for lies after the address, so the address is complete once it is seen.
    const std::string banner
        = readUntil(output[0], 60, [](const std::string& got) { return got.find("/ (Ctrl-C") != std::string::npos; });
    const size_t at = banner.find("http://127.0.0.1:");
    ASSERT_NE(at, std::string::npos) << banner;
    const std::string address = banner.substr(at, banner.find("/ ", at) + 1 - at);

    Browser browser(*chromium);
    browser.command("Page.enable");
    browser.command("Page.navigate", { { "url", address } });
    // A broken image also reports `complete`, but its natural width is 0.
    ASSERT_TRUE(browser.waitFor(imageOf(kSpringBoard) + "?.complete && " + imageOf(kSettings) + "?.naturalWidth > 0"))
        << browser.evaluate("location.href + ' ' + document.body?.innerHTML.slice(0, 300)").dump();

    const auto report = [&](const std::string& process) {
        return nlohmann::json::parse(
            browser.evaluate("fetch('/api/report?process=" + process + "').then((r) => r.text())").get<std::string>());
    };
    // Clicks at a point of a process's screen, in points, and waits for that screen to be redrawn.
    const auto clickOn = [&](const std::string& process, std::pair<double, double> point, bool redraws = true) {
        // The point is added to the image's corner unscaled, which relies on the page showing one
        // point as one CSS pixel.
        const nlohmann::json box = browser.evaluate("(() => { const r = " + imageOf(process)
            + ".getBoundingClientRect(); return [r.left, r.top]; })()");
        // Read before the click, because a changed `src` is the sign of a new picture.
        const std::string before = browser.evaluate(imageOf(process) + ".src");
        const auto start = Clock::now();
        browser.click(box[0].get<double>() + point.first, box[1].get<double>() + point.second);
        if (redraws) {
            EXPECT_TRUE(browser.waitFor(imageOf(process) + ".src != '" + before + "' && " + imageOf(process) + ".complete"))
                << "the screen of " << process << " was not redrawn";
        }
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    // The pixels of the dock's region of the SpringBoard screen, as the page shows it.
    const auto dockPixels = [&] {
        // The dock's middle fixes the height of the strip that is compared: 20 points above it to
        // 20 below, over the full width.
        const auto dock = centreOf(report(kSpringBoard), [](const nlohmann::json& view) { return view.at("class") == "SBDockView"; });
        EXPECT_TRUE(dock) << "no dock on the home screen";
        // The strip is scaled from points to image pixels: with the middle at 800 and a scale of 3
        // it starts at row 2340 and is 120 high. Taking every seventh byte of the four-byte pixels
        // visits all the channels in turn, and the modulus keeps the sum exact in a script number.
        return browser.evaluate("(() => { const image = " + imageOf(kSpringBoard)
            + "; const canvas = document.createElement('canvas'); canvas.width = image.naturalWidth;"
              " canvas.height = image.naturalHeight; const context = canvas.getContext('2d');"
              " context.drawImage(image, 0, 0); const scale = image.naturalWidth / image.width;"
              " const data = context.getImageData(0, Math.round((" + std::to_string(dock ? dock->second : 0)
            + " - 20) * scale), canvas.width, Math.round(40 * scale)).data; let sum = 0;"
              " for (let i = 0; i < data.length; i += 7) sum = (sum * 31 + data[i]) % 1000000007; return sum; })()");
    };

    // The test host, launched from the page's command line: its screen answers every click.
    ASSERT_TRUE(browser.evaluate("(() => { const line = document.getElementById('line'); line.value = 'launch "
                    + std::string(kControls) + "'; line.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter' }));"
                                               " return true; })()")
        == true);
    ASSERT_TRUE(browser.waitFor(imageOf(kControls) + "?.complete && " + imageOf(kControls) + ".naturalWidth > 0"));
    const auto labelled = [&](const std::string& process, const std::string& text) {
        // A fresh report is fetched for each lookup, since the click before may have changed what
        // is on the screen and where.
        const auto found = centreOf(report(process), [&](const nlohmann::json& view) {
            return shows(view, "text", text) || shows(view, "title", text);
        });
        if (!found)
            throw std::runtime_error("nothing shows \"" + text + "\" on the screen of " + process);
        return *found;
    };

    // The time from a click to the redrawn screen: the test host's alert opened and closed.
    std::vector<double> latencies;
    // "Cancel" can be looked up right after "Ask" because `clickOn` returns only once the screen
    // is redrawn or the wait has run out.
    for (int round = 0; round < 3; ++round) {
        latencies.push_back(clickOn(kControls, labelled(kControls, "Ask")));
        latencies.push_back(clickOn(kControls, labelled(kControls, "Cancel")));
    }
    std::sort(latencies.begin(), latencies.end());
    // With six samples this is index 3, the upper of the two middle values.
    std::cout << "click to redrawn screen: median " << latencies[latencies.size() / 2] << " ms over "
              << latencies.size() << " clicks\n";

    // Must be taken before the switch is turned on, as the value to differ from.
    const auto dockBefore = dockPixels();
    if (paneStaged) {
        // The pane's own switch: its row on the Settings list opens it.
        clickOn(kSettings, labelled(kSettings, "Lumiqa"));
        const auto dockSwitch = switchOfRow(report(kSettings), "Dock");
        ASSERT_TRUE(dockSwitch) << "no Dock switch on the pane";
        clickOn(kSettings, *dockSwitch);
    } else {
        // No pane in this build: the test host's "Dock on" button writes the switch's setting as
        // the pane does.
        std::cout << "the pane is not staged: the test host's \"Dock on\" button stands in for its Dock switch\n";
        clickOn(kControls, labelled(kControls, "Dock on"));
    }

    // The setting reaches the table some time after the click, so its cell is polled before the
    // dock is compared.
    EXPECT_TRUE(browser.waitFor("document.querySelector('#settings tr[data-key=dockEffects] td:last-child')?.textContent === 'on'"))
        << "the settings table does not show dockEffects on";
    EXPECT_TRUE(browser.waitFor(imageOf(kSpringBoard) + ".complete"));
    EXPECT_NE(dockPixels(), dockBefore) << "the dock of the home screen looks as before";

    const nlohmann::json shot = browser.command("Page.captureScreenshot", { { "format", "png" } });
    std::ofstream(std::filesystem::path(LUMIQA_BINARY_DIR) / "serve.png", std::ios::binary) << decodeBase64(shot.at("data"));

    // Ctrl-C stops the server, whose processes quit first.
    server.signal(SIGINT);
    // `output[0]` stays open until the server has gone, so that anything it prints while quitting
    // still has a reader. The exit check requires that it handles SIGINT and returns 0, rather
    // than being killed by the signal.
    const int status = server.wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    ::close(output[0]);
}

} // namespace
