// The Settings app as a host: its root list from the PreferenceLoader entries of the device
// root, the panes it loads and pushes, "prefs:root=NAME", and the navigation nesting the
// Settings chrome relies on.
#include "tests/support/DumpWalk.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TemporaryRoot.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace {

constexpr char kSettings[] = "com.apple.Preferences";

// The body goes to disk exactly as given, so a caller can store text that is not a valid entry.
// The temporary stream closes at the end of its statement, which means the file is complete before
// any simulator run reads it.
void writeEntry(const TemporaryRoot& root, const std::string& file, const std::string& body)
{
    const auto folder = root.hostPath("/var/jb/Library/PreferenceLoader/Preferences");
    std::filesystem::create_directories(folder);
    std::ofstream(folder / file) << body;
}

// Builds an old-style property list. Only the label is quoted, so the bundle and detail must be
// plain words without spaces or punctuation, while a label may hold spaces but no double quote.
std::string entry(const std::string& label, const std::string& bundle, const std::string& detail)
{
    return "{ entry = { cell = PSLinkCell; bundle = " + bundle + "; detail = " + detail
        + "; isController = 1; label = \"" + label + "\"; }; }";
}

// One device root serves the whole suite, because staging it copies a bundle. The scratch folder
// is a plain member, so each test gets its own, and scripts and dumps of different tests never
// meet.
class SettingsApp : public ::testing::Test {
protected:
    // Stages one working pane and five entries that each go wrong at a different point: a class
    // the bundle lacks, a bundle that is not installed, a bundle folder with nothing in it, an
    // array where a dictionary belongs, and text that stops halfway.
    static void SetUpTestSuite()
    {
        s_root = new TemporaryRoot();
        // The fixture pane, installed as a package installs one.
        const auto bundle = s_root->hostPath("/var/jb/Library/PreferenceBundles/FixturePane.bundle");
        // Only the parent is created here. The recursive copy makes the bundle folder itself, but
        // it cannot make missing parents.
        std::filesystem::create_directories(bundle.parent_path());
        std::filesystem::copy(LUMIQA_FIXTURE_PANE_BUNDLE, bundle, std::filesystem::copy_options::recursive);
        // The executable comes from a path of its own and takes the name FixturePane inside the
        // bundle. The folder must already exist, so this follows the recursive copy.
        std::filesystem::copy_file(LUMIQA_FIXTURE_PANE_EXECUTABLE, bundle / "FixturePane");
        std::filesystem::create_directories(s_root->hostPath("/var/jb/Library/PreferenceBundles/Empty.bundle"));
        writeEntry(*s_root, "Fixture.plist", entry("Fixture", "FixturePane", "FixtureRootController"));
        writeEntry(*s_root, "Ghost.plist", entry("Ghost", "FixturePane", "NoSuchController"));
        writeEntry(*s_root, "Missing.plist", entry("Missing", "NotInstalled", "X"));
        writeEntry(*s_root, "Empty.plist", entry("Empty", "Empty", "X"));
        writeEntry(*s_root, "Odd.plist", "( not, an, entry )");
        writeEntry(*s_root, "Broken.plist", "{ entry = ");
    }
    static void TearDownTestSuite()
    {
        delete s_root;
        s_root = nullptr;
    }

    // Runs several commands against one launched app, which lets a test compare states before and
    // after a step. The script is written and closed before the simulator starts.
    SimProcess session(const std::string& script) const
    {
        const auto file = m_scratch.path() / "script.txt";
        std::ofstream(file) << script;
        return s_root->sim({ "session", "--script", file.string() });
    }
    // Parsing throws if the dump is absent or incomplete, so the tests assert the exit code of the
    // session first.
    nlohmann::json dumped(const std::string& name) const
    {
        std::ifstream file(m_scratch.path() / name);
        return nlohmann::json::parse(file);
    }
    std::string path(const std::string& name) const { return (m_scratch.path() / name).string(); }

    static TemporaryRoot* s_root;
    ScratchFolder m_scratch { "lumiqa-settings" };
};

TemporaryRoot* SettingsApp::s_root = nullptr;

// The page stack of the Settings app's navigation controller: its controllers' classes.
std::vector<std::string> pageStack(const nlohmann::json& report)
{
    std::vector<std::string> stack;
    forEachView(report.at("windows").at(0), [&](const nlohmann::json& view) {
        // Most lookups here use at, which throws on an absent key, so both keys are probed first.
        // Pages come out in stack order, the root list first and the visible page last.
        if (view.contains("controller") && view.at("controller").contains("stack")) {
            for (const nlohmann::json& page : view.at("controller").at("stack"))
                stack.push_back(page.at("class"));
        }
    });
    return stack;
}

std::vector<std::string> rootListRows(const nlohmann::json& report)
{
    std::vector<std::string> rows;
    forEachView(report.at("windows").at(0), [&](const nlohmann::json& view) {
        // The class check keeps out the table of a pushed pane. Sections are flattened, so the
        // result shows row order but not where one group ends.
        if (!view.contains("table") || view.at("controller").at("class") != "PSUIPrefsListController")
            return;
        for (const nlohmann::json& section : view.at("table").at("sections")) {
            for (const nlohmann::json& row : section.at("rows"))
                rows.push_back(row.at("specifier").at("name"));
        }
    });
    return rows;
}

// Ghost is expected among the rows although its controller class does not exist: its bundle is
// present, and the missing class shows up only when the row is tapped.
TEST_F(SettingsApp, ListsItsOwnRowsThenEachPaneThatCanBeShownAndLogsTheRest)
{
    const SimProcess run = s_root->sim({ "run", kSettings, "--json", "-" });
    ASSERT_EQ(run.exitCode, 0) << run;
    const nlohmann::json report = run.json();
    // The staged root holds the Lumiqa pane too; panes are listed by label.
    EXPECT_EQ(rootListRows(report),
        (std::vector<std::string> {
            "General", "Display & Brightness", "Wallpaper", "Privacy & Security", "Fixture", "Ghost", "Lumiqa" }));
    std::string log;
    for (const nlohmann::json& line : report.at("process").at("log"))
        log += line.get<std::string>() + "\n";
    for (const char* leftOut : { "Missing.plist", "Empty.plist", "Odd.plist", "Broken.plist" })
        EXPECT_NE(log.find(std::string("the pane entry ") + leftOut + " is left out"), std::string::npos) << log;
}

TEST_F(SettingsApp, NestsThePageStackInASplitViewThatHoldsTheBar)
{
    const nlohmann::json report = s_root->sim({ "run", kSettings, "--json", "-" }).json();
    const nlohmann::json& window = report.at("windows").at(0);
    // Holds a copy of the view whose direct subviews include the bar. It stays empty if no bar is
    // found, and the assertion below guards the dereference.
    std::optional<nlohmann::json> barHolder;
    forEachView(window, [&](const nlohmann::json& view) {
        for (const nlohmann::json& subview : view.at("subviews")) {
            if (subview.at("class") == "UINavigationBar")
                barHolder = view;
        }
    });
    ASSERT_TRUE(barHolder);
    const nlohmann::json& container = barHolder->at("controller");
    EXPECT_EQ(container.at("class"), "PSUIPrefsSplitViewController") << "the bar's superview is the container's";
    ASSERT_FALSE(container.at("viewControllers").empty());
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // Whatever follows the hyphen in the class name is left open.
    EXPECT_EQ(container.at("viewControllers").back().get<std::string>().rfind("PSUIPrefsRootController-", 0), 0u)
        << "whose last child is the page stack";
    EXPECT_EQ(pageStack(report), (std::vector<std::string> { "PSUIPrefsListController" }));
}

// The first dump falls between the tap and the back step, so one session yields both stacks. The
// toggle has to come before back, while the pane's row is still on screen.
TEST_F(SettingsApp, ATapOnAPanesRowPushesItsPageWhoseRowsWorkAndBackReturns)
{
    const SimProcess run = session(std::string("launch ") + kSettings + "\ntap " + kSettings + " Fixture\ndump "
        + kSettings + " " + path("pushed.json") + "\ntoggle " + kSettings + " Enabled\nback " + kSettings + "\ndump "
        + kSettings + " " + path("back.json") + "\ndefaults read com.lumiqa.fixture enabled\n");
    ASSERT_EQ(run.exitCode, 0) << run;
    EXPECT_EQ(pageStack(dumped("pushed.json")),
        (std::vector<std::string> { "PSUIPrefsListController", "FixtureRootController" }));
    EXPECT_EQ(pageStack(dumped("back.json")), (std::vector<std::string> { "PSUIPrefsListController" }));
    EXPECT_NE(run.out.find("(now off)"), std::string::npos) << run;
    // The newlines on both sides demand a line holding just 0, so a zero inside other output does
    // not count.
    EXPECT_NE(run.out.find("\n0\n"), std::string::npos) << "the pane wrote its domain: " << run;
}

// No tap is scripted, so the pushed page can come only from the URL. The root list must still lie
// beneath it, as it does after a tap.
TEST_F(SettingsApp, OpensAtAPaneFromAPrefsURL)
{
    const SimProcess run = session(std::string("launch ") + kSettings + " prefs:root=Fixture\ndump " + kSettings + " "
        + path("opened.json") + "\n");
    ASSERT_EQ(run.exitCode, 0) << run;
    EXPECT_EQ(pageStack(dumped("opened.json")),
        (std::vector<std::string> { "PSUIPrefsListController", "FixtureRootController" }));
}

TEST_F(SettingsApp, APaneWhoseClassIsMissingIsLoggedAndItsRowDisabledAndTheAppGoesOn)
{
    const SimProcess run = session(std::string("launch ") + kSettings + "\ntap " + kSettings + " Ghost\ntap "
        + kSettings + " Ghost\ntap " + kSettings + " Fixture\ndump " + kSettings + " " + path("after.json") + "\n");
    ASSERT_EQ(run.exitCode, 0) << run;
    const nlohmann::json report = dumped("after.json");
    EXPECT_EQ(pageStack(report), (std::vector<std::string> { "PSUIPrefsListController", "FixtureRootController" }));
    int logged = 0;
    // The comparison adds 0 or 1 for each log line. Two taps on Ghost would give 2 if the second
    // still reached the class lookup, and the later Fixture tap shows that the app still responds.
    for (const nlohmann::json& line : report.at("process").at("log"))
        logged += line.get<std::string>().find("no controller class NoSuchController") != std::string::npos;
    EXPECT_EQ(logged, 1) << "once: the row is disabled after the first tap";
}

} // namespace
