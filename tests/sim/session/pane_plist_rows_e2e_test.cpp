// The Lumiqa pane's own specifier lists edited as another package could edit them, in a device
// session: button rows whose actions are methods of the framework (release, setView:,
// setTitle:), and a stepper whose default is text. The Settings app shows and taps them all and
// goes on, with one log line for each refusal.
#include "tests/support/ScratchFolder.h"
#include "tests/support/TemporaryRoot.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr const char* kPane = "/var/jb/Library/PreferenceBundles/LumiqaPreferences.bundle";

// Changes only the first occurrence of `from`. If there is none, the fatal assertion leaves this
// helper before the file is written, but the calling test carries on.
void replaceIn(const fs::path& file, const std::string& from, const std::string& to)
{
    std::string text;
    {
        // The inner block closes the input before the same path is opened for writing, which
        // truncates it.
        std::ifstream in(file);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " in " << file;
    text.replace(at, from.size(), to);
    // The temporary stream is flushed and closed at the end of this statement, so a session
    // started afterwards reads the whole file.
    std::ofstream(file) << text;
}

// Label and action go into the XML unescaped, so neither may contain "<" or "&".
std::string buttonRow(const std::string& label, const std::string& action)
{
    return "<dict><key>cell</key><string>PSButtonCell</string><key>label</key><string>" + label
        + "</string><key>action</key><string>" + action + "</string></dict>";
}

TEST(PanePlistRows, FrameworkActionsAndAWrongKindOfDefaultDoNotStopTheSettingsApp)
{
    TemporaryRoot root;
    ScratchFolder scratch { "lumiqa-pane-rows" };
    const fs::path pane = root.hostPath(kPane);
    // The rows land right behind the file's first "<array>", ahead of the entries already in that
    // list and in the order given here.
    replaceIn(pane / "Root.plist", "<array>",
        "<array>" + buttonRow("Free the page", "release") + buttonRow("Replace the view", "setView:")
            + buttonRow("Retitle", "setTitle:"));
    replaceIn(pane / "Homescreen.plist", "<integer>22</integer>", "<string>twenty-two</string>");

    const fs::path script = scratch.path() / "script.txt";
    const fs::path dump = scratch.path() / "settings.json";
    // "Free the page" is tapped again after the other two buttons, and another page is opened
    // after that, so the app must still respond once each action has been refused. The dump comes
    // last so that its log covers every tap.
    std::ofstream(script) << "launch com.apple.Preferences prefs:root=Lumiqa\n"
                          << "tap com.apple.Preferences \"Free the page\"\n"
                          << "tap com.apple.Preferences \"Replace the view\"\n"
                          << "tap com.apple.Preferences Retitle\n"
                          << "tap com.apple.Preferences \"Free the page\"\n"
                          << "tap com.apple.Preferences \"Home Screen\"\n"
                          << "dump com.apple.Preferences " << dump.string() << "\n";
    const SimProcess run = root.sim({ "session", "--script", script.string() });
    ASSERT_EQ(run.exitCode, 0) << run;

    const nlohmann::json process = nlohmann::json::parse(std::ifstream(dump)).at("process");
    // Counts log lines holding the text, not occurrences: each line adds 0 or 1, even if the text
    // appears in it twice.
    const auto logged = [&](const std::string& text) {
        int lines = 0;
        for (const std::string line : process.at("log"))
            lines += line.find(text) != std::string::npos;
        return lines;
    };
    // Two, because the script taps "Free the page" twice; the other buttons are tapped once each.
    EXPECT_EQ(logged("not sending the action release"), 2);
    EXPECT_EQ(logged("not sending the action setView:"), 1);
    EXPECT_EQ(logged("not sending the action setTitle:"), 1);
    EXPECT_EQ(logged("its default is not of the kind its control shows"), 1);
}

} // namespace
