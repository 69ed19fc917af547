// lumiqa-sim serve in a real browser: headless Chromium, driven over its DevTools protocol on a
// pipe, loads the page, clicks the Dock switch on the Settings screen and sees the SpringBoard
// screen and the settings table change. Skipped when Chromium is not installed.
#include "tests/support/HeadlessBrowser.h"
#include "tests/support/ScreenPoints.h"
#include "tests/support/ServedDevice.h"
#include "tests/support/TemporaryRoot.h"

#include "sim/session/SessionScript.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Runs the serve command on temporary roots and checks it from outside, through a browser, through
// plain HTTP requests and through the process list in /proc. Actions are posted to /api/event,
// which answers with the device's state as JSON, while /api/script gives the commands carried out
// so far. Many tests take the script or the state before an action and compare it afterwards. A
// root has to outlive the device served on it, so it is declared first wherever the two appear
// together.
constexpr char kSpringBoard[] = "com.apple.springboard";
constexpr char kSettings[] = "com.apple.Preferences";
constexpr char kControls[] = "com.lumiqa.sessiontest";

// The page's image of a process's screen (null before it is there).
std::string imageOf(const std::string& process)
{
    // The expression uses optional chaining, so it evaluates to nothing instead of throwing while
    // the screen is absent. Callers append their own property to it.
    return "document.getElementById('screen-" + process + "')?.querySelector('img')";
}

TEST(ServeInABrowser, AClickOnTheDockSwitchRedrawsTheHomeScreenAndTheSettingsTable)
{
    const auto chromium = HeadlessBrowser::installedChromium();
    if (!chromium)
        GTEST_SKIP() << "Chromium is not installed (apt-get install chromium): the browser test of serve is skipped";

    TemporaryRoot root;
    // Both settings are written before the device starts. The dock effects begin off, so that
    // turning them on later has something to change on the home screen.
    root.writeSetting("enabled", "-bool", "YES");
    root.writeSetting("dockEffects", "-bool", "NO");
    // Decides which way the Dock setting is switched further down: through the pane's own switch
    // or through a button of the test host.
    const bool paneStaged
        = std::filesystem::exists(root.path() / "var/jb/Library/PreferenceBundles/LumiqaPreferences.bundle");

    ServedDevice served(root.path());

    HeadlessBrowser browser(*chromium);
    browser.command("Page.enable");
    browser.command("Page.navigate", { { "url", served.address() } });
    // The page counts as loaded when both screens have their images; a natural width above zero
    // means that the picture has really arrived.
    ASSERT_TRUE(browser.waitFor(imageOf(kSpringBoard) + "?.complete && " + imageOf(kSettings) + "?.naturalWidth > 0"))
        << browser.evaluate("location.href + ' ' + document.body?.innerHTML.slice(0, 300)").dump();

    const auto report = [&](const std::string& process) {
        return nlohmann::json::parse(
            browser.evaluate("fetch('/api/report?process=" + process + "').then((r) => r.text())").get<std::string>());
    };
    // Clicks at a point of a process's screen, in points, and waits for that screen to be redrawn.
    const auto clickOn = [&](const std::string& process, std::pair<double, double> point, bool redraws = true) {
        // The point is added to the image's corner without scaling, which relies on the page
        // showing one CSS pixel per point. With the image at (20, 80), the point (100, 50) is
        // clicked at (120, 130).
        const nlohmann::json box = browser.evaluate(
            "(() => { const r = " + imageOf(process) + ".getBoundingClientRect(); return [r.left, r.top]; })()");
        // The source is noted before the click, because a redraw is recognised by the image
        // getting a different one.
        const std::string before = browser.evaluate(imageOf(process) + ".src");
        const auto start = Clock::now();
        browser.click(box[0].get<double>() + point.first, box[1].get<double>() + point.second);
        if (redraws) {
            EXPECT_TRUE(
                browser.waitFor(imageOf(process) + ".src != '" + before + "' && " + imageOf(process) + ".complete"))
                << "the screen of " << process << " was not redrawn";
        }
        // The time covers the click and the wait for the new image, but not the lookups above.
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    // The pixels of the dock's region of the SpringBoard screen, as the page shows it.
    const auto dockPixels = [&] {
        const auto dock = centreOf(
            report(kSpringBoard), [](const nlohmann::json& view) { return view.at("class") == "SBDockView"; });
        EXPECT_TRUE(dock) << "no dock on the home screen";
        // Reduces a band 40 points high around the dock's centre to one number. With the centre at
        // 780 and a scale of 3, it reads 120 rows from row 2280. Taking each seventh byte visits
        // all four channels in turn, since 7 and 4 share no factor, and the multiplication makes
        // the order of the bytes count. The modulus keeps the sum small enough for exact
        // JavaScript numbers.
        return browser.evaluate("(() => { const image = " + imageOf(kSpringBoard)
            + "; const canvas = document.createElement('canvas'); canvas.width = image.naturalWidth;"
              " canvas.height = image.naturalHeight; const context = canvas.getContext('2d');"
              " context.drawImage(image, 0, 0); const scale = image.naturalWidth / image.width;"
              " const data = context.getImageData(0, Math.round(("
            + std::to_string(dock ? dock->second : 0)
            + " - 20) * scale), canvas.width, Math.round(40 * scale)).data; let sum = 0;"
              " for (let i = 0; i < data.length; i += 7) sum = (sum * 31 + data[i]) % 1000000007; return sum; })()");
    };

    // The test host, launched from the page's command line: its screen answers every click.
    ASSERT_TRUE(browser.evaluate("(() => { const line = document.getElementById('line'); line.value = 'launch "
                    + std::string(kControls)
                    + "'; line.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter' }));"
                      " return true; })()")
        == true);
    // The launch is asynchronous for the page, so the host's image has to be there before its
    // report is searched and its screen clicked.
    ASSERT_TRUE(browser.waitFor(imageOf(kControls) + "?.complete && " + imageOf(kControls) + ".naturalWidth > 0"));
    const auto labelled = [&](const std::string& process, const std::string& text) {
        const auto found = centreOf(report(process),
            [&](const nlohmann::json& view) { return shows(view, "text", text) || shows(view, "title", text); });
        // Throws instead of asserting, because the fatal assertions of the test library cannot be
        // used in a lambda that returns a value.
        if (!found)
            throw std::runtime_error("nothing shows \"" + text + "\" on the screen of " + process);
        return *found;
    };

    // The time from a click to the redrawn screen over twenty clicks: the test host's alert opened and closed.
    std::vector<double> latencies;
    // Each round opens the alert and closes it again, so the next round finds the same screen. Ten
    // rounds give twenty samples.
    for (int round = 0; round < 10; ++round) {
        latencies.push_back(clickOn(kControls, labelled(kControls, "Ask")));
        latencies.push_back(clickOn(kControls, labelled(kControls, "Cancel")));
    }
    std::sort(latencies.begin(), latencies.end());
    // Sorting comes first because the median is read by position: with 20 samples this is index
    // 10, the upper of the two middle values.
    std::cout << "click to redrawn screen: median " << latencies[latencies.size() / 2] << " ms over "
              << latencies.size() << " clicks\n";

    // The dock's number and the home screen's source are both taken before the setting changes, as
    // they are what the checks at the end compare with.
    const auto dockBefore = dockPixels();
    const std::string homeBefore = browser.evaluate(imageOf(kSpringBoard) + ".src");
    Clock::time_point dockClicked;
    if (paneStaged) {
        // The pane's own switch, on its Home Screen page; the pane writes its change a moment
        // later, which the page's "Wait 1 s" lets pass.
        clickOn(kSettings, labelled(kSettings, "Lumiqa"));
        clickOn(kSettings, labelled(kSettings, "Home Screen"));
        // The switch is located before the clock starts, so the time spent fetching the report is
        // not part of the measurement.
        const auto dockSwitch = switchOfRow(report(kSettings), "Dock");
        ASSERT_TRUE(dockSwitch) << "no Dock switch on the pane's Home Screen page";
        dockClicked = Clock::now();
        clickOn(kSettings, *dockSwitch);
        // Four pixels in from the button's corner, which puts the click inside the button rather
        // than on its edge.
        const nlohmann::json wait = browser.evaluate("(() => { const r = document.getElementById('wait')"
                                                     ".getBoundingClientRect(); return [r.left + 4, r.top + 4]; })()");
        // Clicked directly and not through the helper, because the screen expected to change is
        // the home screen, and that is awaited below for both branches.
        browser.click(wait[0].get<double>(), wait[1].get<double>());
    } else {
        // No pane in this build: the test host's "Dock on" button writes the switch's setting as
        // the pane does.
        std::cout << "the pane is not staged: the test host's \"Dock on\" button stands in for its Dock switch\n";
        const auto button = labelled(kControls, "Dock on");
        dockClicked = Clock::now();
        clickOn(kControls, button);
    }

    EXPECT_TRUE(browser.waitFor(
        imageOf(kSpringBoard) + ".src != '" + homeBefore + "' && " + imageOf(kSpringBoard) + ".complete"))
        << "the home screen was not redrawn";
    std::cout << "Dock clicked to home screen redrawn (with the pane's wait, where it has one): "
              << std::chrono::duration<double, std::milli>(Clock::now() - dockClicked).count() << " ms\n";
    EXPECT_TRUE(browser.waitFor(
        "document.querySelector('#settings tr[data-key=dockEffects] td:last-child')?.textContent === 'on'"))
        << "the settings table does not show dockEffects on";
    // The image may have been replaced once more since the earlier wait. An image that is still
    // loading would leave the canvas blank and give a meaningless number.
    EXPECT_TRUE(browser.waitFor(imageOf(kSpringBoard) + ".complete"));
    // Unequal numbers prove that the sampled pixels differ, which a new image source alone would
    // not.
    EXPECT_NE(dockPixels(), dockBefore) << "the dock of the home screen looks as before";

    // Written even when an expectation above failed, so the picture can help to explain the
    // failure; a failed assertion returns before this point.
    std::ofstream(std::filesystem::path(LUMIQA_BINARY_DIR) / "serve.png", std::ios::binary) << browser.screenshotPng();
}

} // namespace

namespace {

// The processes still running on `root` (the host command names it).
int processesOn(const std::filesystem::path& root)
{
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        // A process that ends while it is read answers ESRCH, which the stream throws as.
        std::string line;
        try {
            std::ifstream file(entry.path() / "cmdline");
            line.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        } catch (const std::ios_base::failure&) {
            continue;
        }
        // Arguments in cmdline end with a zero byte, so this looks for an argument ending in
        // "host" and for the root's path anywhere in the line. Entries of /proc that are not
        // processes have no such file, leave the line empty and do not count.
        if (line.find(std::string("host") + '\0') != std::string::npos && line.find(root.string()) != std::string::npos)
            ++count;
    }
    return count;
}

// Throws when no answer arrives, so a dead server fails the test with a clear reason. Refusals are
// returned like successes, with their code in status, and their body has to be JSON too or the
// parse throws.
nlohmann::json post(httplib::Client& client, const std::string& body, int* status = nullptr)
{
    const auto reply = client.Post("/api/event", body, "application/json");
    if (!reply)
        throw std::runtime_error("serve does not answer");
    if (status)
        *status = reply->status;
    return nlohmann::json::parse(reply->body);
}

// The status is not looked at: the body of a refusal is returned just as that of a success.
std::string get(httplib::Client& client, const std::string& path)
{
    const auto reply = client.Get(path);
    if (!reply)
        throw std::runtime_error("serve does not answer");
    return reply->body;
}

// The members depend on each other in this order: the device runs on the root and the client is
// made from the device. Destruction runs the other way, so the device is stopped before its folder
// goes. The device is optional so that a test can stop it and start another in its place.
class Serve : public ::testing::Test {
protected:
    TemporaryRoot m_root;
    std::optional<ServedDevice> m_served { std::in_place, m_root.path() };
    httplib::Client m_client { m_served->client() };
};

TEST_F(Serve, ABadRequestIsRefusedWithItsReasonAndChangesNothing)
{
    struct Case {
        const char* body;
        int status;
        const char* reason;
    };
    // Each reason is a fragment to be found in the error text, not the whole of it. Coordinates
    // run from zero up to but not including the size, so 390 is already off a screen 390 points
    // wide. The drag starts at 10 and moves by 900, ending at 910, below a screen of 844 points.
    const Case cases[] = {
        { "{\"action\": \"tap\"", 400, "not JSON" },
        { "[1]", 400, "JSON object" },
        { "{\"action\": \"fly\"}", 400, "unknown action" },
        { "{\"action\": 7}", 400, "\"action\" must be a text" },
        { "{\"action\": \"tap\", \"process\": \"com.example.none\", \"x\": 10, \"y\": 10}", 404, "not running" },
        { "{\"action\": \"tap\", \"process\": \"com.apple.springboard\", \"x\": 390, \"y\": 10}", 400,
            "off the screen" },
        { "{\"action\": \"tap\", \"process\": \"com.apple.springboard\", \"x\": -1, \"y\": 10}", 400,
            "off the screen" },
        { "{\"action\": \"tap\", \"process\": \"com.apple.springboard\", \"x\": \"10\", \"y\": 10}", 400, "\"x\"" },
        { "{\"action\": \"drag\", \"process\": \"com.apple.springboard\", \"x\": 10, \"y\": 10, \"dx\": 0, \"dy\": "
          "900}",
            400, "drag ends off" },
        { "{\"action\": \"command\", \"line\": \"fly away\"}", 400, "unknown command" },
        { "{\"action\": \"command\", \"line\": \"launch ../../OUTSIDE/victim\"}", 400, "not a bundle identifier" },
        { "{\"action\": \"command\", \"line\": \"launch --url\"}", 400, "starts with '-'" },
        { "{\"action\": \"command\", \"line\": \"png com.apple.springboard /tmp/x.png\"}", 400, "writes files" },
        // Carried to the device, which has nothing to go back to: not in the script either.
        { "{\"action\": \"back\", \"process\": \"com.apple.Preferences\"}", 422, "" },
    };
    // Taken once before all the cases, so a change left behind by any one of them shows up in the
    // comparisons after the loop.
    const std::string scriptBefore = get(m_client, "/api/script");
    const nlohmann::json stateBefore = nlohmann::json::parse(get(m_client, "/api/state"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        int status = 0;
        const nlohmann::json reply = post(m_client, c.body, &status);
        EXPECT_EQ(status, c.status);
        EXPECT_NE(reply.value("error", std::string()).find(c.reason), std::string::npos) << reply;
    }
    EXPECT_EQ(get(m_client, "/api/script"), scriptBefore);
    EXPECT_EQ(nlohmann::json::parse(get(m_client, "/api/state")).at("processes"), stateBefore.at("processes"));
    EXPECT_EQ(m_client.Get("/api/frame?process=com.example.none")->status, 404);
    const auto unknown = m_client.Get("/index.html");
    EXPECT_EQ(unknown->status, 404);
    EXPECT_NE(unknown->body.find("this server has / (the page), /api/state"), std::string::npos) << unknown->body;
    // What another site's page could send: a plain text post, or a request under another name.
    EXPECT_EQ(m_client.Post("/api/event", R"({"action": "wait"})", "text/plain")->status, 403);
    EXPECT_EQ(m_client.Get("/api/state", { { "Host", "device.example:80" } })->status, 403);
    // The same body sent as JSON without this Origin is answered with 200 in the respring test, so
    // the refusal here comes from the header.
    EXPECT_EQ(
        m_client
            .Post("/api/event", { { "Origin", "http://device.example" } }, R"({"action": "wait"})", "application/json")
            ->status,
        403);
    EXPECT_EQ(get(m_client, "/api/script"), scriptBefore);
}

TEST_F(Serve, NoPageOfAnotherSiteCanFrameIt)
{
    for (const char* path : { "/", "/api/state", "/api/none" }) {
        SCOPED_TRACE(path);
        const auto reply = m_client.Get(path);
        ASSERT_TRUE(reply);
        // Asked of every answer whatever its status, since the status is not part of this test: a
        // refusal must carry the headers as the page does.
        EXPECT_EQ(reply->get_header_value("X-Frame-Options"), "DENY");
        EXPECT_EQ(reply->get_header_value("Content-Security-Policy"), "frame-ancestors 'none'");
    }
}

// The OS process of the host `bundleIdentifier` on `root`.
pid_t hostProcess(const std::filesystem::path& root, const std::string& bundleIdentifier)
{
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        // A process that ends while it is read answers ESRCH, which the stream throws as.
        std::string line;
        try {
            std::ifstream file(entry.path() / "cmdline");
            line.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        } catch (const std::ios_base::failure&) {
            continue;
        }
        if (line.find(std::string("host") + '\0') != std::string::npos && line.find(root.string()) != std::string::npos
            && line.find('\0' + bundleIdentifier + '\0') != std::string::npos)
            return std::stoi(entry.path().filename().string());
    }
    return -1;
}

TEST_F(Serve, RespringBringsBackASpringBoardThatCrashed)
{
    const pid_t crashed = hostProcess(m_root.path(), kSpringBoard);
    // Has to stop the test here: passing -1 to kill would send the signal to every process the
    // user may signal.
    ASSERT_GT(crashed, 0);
    ::kill(crashed, SIGKILL);
    int status = 0;
    const nlohmann::json noticed = post(m_client, R"({"action": "wait"})", &status);
    ASSERT_EQ(status, 200) << noticed;
    // Of the two hosts a fresh device starts, only Settings is left once the wait has noticed the
    // crash.
    ASSERT_EQ(noticed.at("processes").size(), 1U) << noticed;
    const nlohmann::json state = post(m_client, R"({"action": "respring"})", &status);
    EXPECT_EQ(status, 200) << state;
    EXPECT_EQ(state.at("processes").size(), 2U) << state;
    EXPECT_GT(hostProcess(m_root.path(), kSpringBoard), 0);
}

TEST_F(Serve, TheScriptSoFarHoldsEachCommandAsItRan)
{
    const std::vector<std::string> words { "notify", "post", "x\nlaunch\rcom.lumiqa.injected \"\\" };
    int status = 0;
    // The quoted word holds a line feed, a carriage return, a quote and a backslash. Written to
    // the script unescaped, its second line would read back as a launch command of its own, so the
    // parsed script must give the same three words again.
    const nlohmann::json line { { "action", "command" },
        { "line", "notify post \"x\nlaunch\rcom.lumiqa.injected \\\"\\\\\"" } };
    post(m_client, line.dump(), &status);
    ASSERT_EQ(status, 200);
    const std::vector<sim::ScriptCommand> script = sim::parseScript(get(m_client, "/api/script"));
    std::vector<std::vector<std::string>> carriedOut;
    for (const sim::ScriptCommand& command : script) {
        // Layout commands are passed over, which leaves the two launches of a fresh device and the
        // typed command to compare.
        if (command.verb() != "layout")
            carriedOut.push_back(command.words);
    }
    EXPECT_EQ(carriedOut,
        (std::vector<std::vector<std::string>> { { "launch", kSpringBoard }, { "launch", kSettings }, words }));
}

TEST(ServeRoot, ARootWithATrailingSlashIsResetInPlace)
{
    TemporaryRoot root;
    // With the slash at the end, a name formed by appending a suffix to the path falls inside the
    // root as a dot name, and not beside it. That is what the loop below looks for.
    ServedDevice served(root.path().string() + "/", {});
    httplib::Client client = served.client();
    int status = 0;
    const nlohmann::json state = post(client, R"({"action": "reset"})", &status);
    EXPECT_EQ(status, 200) << state;
    for (const auto& entry : std::filesystem::directory_iterator(root.path()))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path() << " was left in the root";
}

TEST(ServeHungHost, AHungProcessIsStoppedAsHungWhileTheOthersAndThePageAreAnswered)
{
    TemporaryRoot root;
    // Long enough for every other process's commands on a busy machine.
    ServedDevice served(root.path(), { "--host-timeout", "5" });
    httplib::Client client = served.client();
    int status = 0;
    post(client, std::string(R"({"action": "command", "line": "launch )") + kControls + "\"}", &status);
    ASSERT_EQ(status, 200);

    std::atomic<bool> answered { false };
    nlohmann::json hung;
    std::thread tapping([&] {
        // A client of its own gives the blocked request its own connection, apart from the one
        // polling the state.
        httplib::Client own = served.client();
        hung = post(own, std::string(R"({"action": "command", "line": "tap )") + kControls + " Hang\"}", &status);
        answered = true;
    });
    // The page goes on reading the device while the event waits for the process.
    int readMeanwhile = 0;
    // At 5 ms a poll the loop lasts at least 10 s unless the event is answered, which is longer
    // than the host timeout of 5 s.
    for (int polls = 0; polls < 2000 && !answered; ++polls) {
        const auto state = client.Get("/api/state");
        // The flag is read again after the reply, so a state that came back after the event had
        // finished is not counted as read meanwhile.
        if (state && state->status == 200 && !answered)
            ++readMeanwhile;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Joined before hung and status are read, because the thread writes both.
    tapping.join();
    EXPECT_GT(readMeanwhile, 0);
    EXPECT_EQ(status, 200) << hung;
    EXPECT_NE(hung.at("said").dump().find(std::string(kControls) + " hangs"), std::string::npos) << hung;
    const nlohmann::json state = nlohmann::json::parse(get(client, "/api/state"));
    for (const nlohmann::json& process : state.at("processes"))
        EXPECT_NE(process.at("id"), kControls) << state;
}

TEST_F(Serve, TheCommandBoxAnswersHelpAndRunsNothing)
{
    const std::string scriptBefore = get(m_client, "/api/script");
    int status = 0;
    const nlohmann::json all = post(m_client, R"({"action": "command", "line": "help"})", &status);
    EXPECT_EQ(status, 200) << all;
    EXPECT_NE(all.value("help", std::string()).find("e.g. swipe com.apple.Preferences"), std::string::npos) << all;
    const nlohmann::json one = post(m_client, R"({"action": "command", "line": "help expect"})", &status);
    EXPECT_NE(one.value("help", std::string()).find("expect ID TARGET PROPERTY VALUE"), std::string::npos) << one;
    EXPECT_EQ(get(m_client, "/api/script"), scriptBefore);
}

TEST(ServeOnABusyPort, IsRefusedBeforeAnyDeviceProcessStarts)
{
    TemporaryRoot root;
    const int taken = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, so the system picks a free one; getsockname then fills in the number
    // that is handed to serve. The socket stays open until serve has exited.
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(taken, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(taken, 1), 0);
    ASSERT_EQ(::getsockname(taken, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const SimProcess served = root.sim({ "serve", "--port", std::to_string(ntohs(address.sin_port)) });
    ::close(taken);
    EXPECT_EQ(served.exitCode, 1) << served;
    EXPECT_NE(served.err.find("cannot listen on 127.0.0.1:"), std::string::npos) << served;
    EXPECT_FALSE(std::filesystem::exists(root.path() / "var/run/notifyd")) << "a host process ran on the root";
}

TEST_F(Serve, ThePagesExampleCommandWorksOnAFreshRoot)
{
    const std::string page = get(m_client, "/");
    const size_t example = page.find("e.g. ");
    ASSERT_NE(example, std::string::npos) << "the command box shows an example";
    // The marker is five characters long and the command runs to the next double quote. With the
    // marker at 100 and the quote at 130, that takes 25 characters from 105.
    const std::string line = page.substr(example + 5, page.find('"', example) - example - 5);
    int status = 0;
    const nlohmann::json state
        = post(m_client, nlohmann::json { { "action", "command" }, { "line", line } }.dump(), &status);
    EXPECT_EQ(status, 200) << line << ": " << state;
}

TEST_F(Serve, ARelaunchAskedByTheSettingsAppIsInTheEffectsAfterItsRestart)
{
    if (!std::filesystem::exists(m_root.path() / "var/jb/Library/PreferenceBundles/LumiqaPreferences.bundle"))
        GTEST_SKIP() << "the pane is not staged in this build";
    int status = 0;
    for (const char* line : { "tap com.apple.Preferences Lumiqa", "tap com.apple.Preferences LMQSwitch-1" }) {
        post(m_client, nlohmann::json { { "action", "command" }, { "line", line } }.dump(), &status);
        ASSERT_EQ(status, 200) << line;
    }
    post(m_client, R"({"action": "wait"})", &status);
    // The reply to the first wait is dropped and this one is examined, so the relaunch must be
    // among the effects after both waits.
    const nlohmann::json state = post(m_client, R"({"action": "wait"})", &status);
    ASSERT_EQ(status, 200) << state;
    const auto& effects = state.at("effects");
    const auto relaunch = std::find_if(
        effects.begin(), effects.end(), [](const nlohmann::json& effect) { return effect.at("kind") == "relaunch"; });
    // Asserted because the iterator is dereferenced in the lines below.
    ASSERT_NE(relaunch, effects.end()) << effects;
    EXPECT_EQ(relaunch->at("process"), kSettings);
    EXPECT_EQ(relaunch->at("targetURL"), "prefs:root=Lumiqa");
    EXPECT_NE(state.at("said").dump().find("relaunch requested"), std::string::npos) << state.at("said");
}

TEST_F(Serve, SpotlightIsShownAtTheScreensSizeNotItsKeyboardWindows)
{
    int status = 0;
    const nlohmann::json state
        = post(m_client, R"({"action": "command", "line": "launch com.apple.Spotlight"})", &status);
    ASSERT_EQ(status, 200) << state;
    const auto& processes = state.at("processes");
    const auto spotlight = std::find_if(processes.begin(), processes.end(),
        [](const nlohmann::json& process) { return process.at("id") == "com.apple.Spotlight"; });
    ASSERT_NE(spotlight, processes.end()) << processes;
    EXPECT_EQ(spotlight->at("width"), 390);
    EXPECT_EQ(spotlight->at("height"), 844);
    const nlohmann::json tapped
        = post(m_client, R"({"action": "tap", "process": "com.apple.Spotlight", "x": 195, "y": 79})", &status);
    EXPECT_EQ(status, 200) << "the search field, above the keyboard's window: " << tapped;
    const nlohmann::json low
        = post(m_client, R"({"action": "tap", "process": "com.apple.Spotlight", "x": 195, "y": 600})", &status);
    // Only a refusal for being off the screen fails here. The status is left unchecked, as the
    // point need not hold anything that takes a tap.
    EXPECT_EQ(low.value("error", std::string()).find("off the screen"), std::string::npos) << low;
}

TEST_F(Serve, TheScriptSoFarReplaysInASessionOnAFreshRoot)
{
    int status = 0;
    post(m_client, R"({"action": "command", "line": "launch com.lumiqa.sessiontest"})", &status);
    ASSERT_EQ(status, 200);
    const nlohmann::json state
        = post(m_client, R"({"action": "command", "line": "tap com.lumiqa.sessiontest \"Dock on\""})", &status);
    ASSERT_EQ(status, 200) << state;
    EXPECT_EQ(state.at("settings").value("dockEffects", false), true) << state;
    post(m_client, R"({"action": "wait"})", &status);
    EXPECT_EQ(status, 200);
    const std::string script = get(m_client, "/api/script");
    // The label has a space, so the script must keep its quotes for the replay to read it as one
    // word.
    EXPECT_NE(script.find("tap com.lumiqa.sessiontest \"Dock on\"\n"), std::string::npos) << script;

    // Nothing was set on this second root, so the value read at the end can come only from the
    // replayed script.
    TemporaryRoot fresh;
    ScratchFolder scratch("lumiqa-serve");
    std::ofstream(scratch / "script.txt") << script;
    const SimProcess replay
        = fresh.sim({ "session", "--script", (scratch / "script.txt").string() }, Simulator::WithTestScene);
    ASSERT_EQ(replay.exitCode, 0) << replay;
    const SimProcess read = fresh.sim({ "defaults", "read", "com.dravik.lumiqa", "dockEffects" });
    EXPECT_EQ(read.out, "1\n") << read;
}

TEST_F(Serve, AResetStagesAFreshRootInPlaceAndStartsOver)
{
    int status = 0;
    // Gives the reset something to remove, both in the settings and in the script.
    post(m_client, R"({"action": "command", "line": "defaults write com.dravik.lumiqa dockEffects -bool YES"})",
        &status);
    ASSERT_EQ(status, 200);
    const nlohmann::json state = post(m_client, R"({"action": "reset"})", &status);
    ASSERT_EQ(status, 200) << state;
    EXPECT_EQ(state.at("settings"), nlohmann::json::object());
    ASSERT_EQ(state.at("processes").size(), 2U);
    EXPECT_EQ(state.at("processes")[0].at("id"), "com.apple.springboard");
    EXPECT_EQ(get(m_client, "/api/script").find("defaults"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(m_root.path() / "Library/MobileSubstrate/DynamicLibraries"));
    for (const auto& entry : std::filesystem::directory_iterator(m_root.path().parent_path())) {
        // A root named "a" would leave folders such as "a.x" beside it. The dot in the prefix
        // keeps the root itself from matching.
        EXPECT_FALSE(entry.path().filename().string().starts_with(m_root.path().filename().string() + "."))
            << entry.path() << " was left beside the root";
    }
}

TEST_F(Serve, ASignalStopsTheServerAfterItsProcessesQuit)
{
    for (const int signal : { SIGINT, SIGTERM }) {
        SCOPED_TRACE(signal);
        ASSERT_EQ(processesOn(m_root.path()), 2);
        const int status = m_served->stop(signal);
        // The server has to exit by itself with code 0; being killed by the signal would fail the
        // first half.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        EXPECT_EQ(processesOn(m_root.path()), 0);
        // Starts a new device on the same root, so the next signal again finds two hosts running.
        m_served.emplace(m_root.path());
    }
}

} // namespace
