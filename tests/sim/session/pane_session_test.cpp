// The Lumiqa pane in the Settings app of a device session, and SpringBoard following it: the
// whole flow from a touch in the pane to the home screen's tweak, across processes.
#include "tests/support/CaseName.h"
#include "tests/support/DumpWalk.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TemporaryRoot.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <optional>

namespace {

// Ends with a newline, so tests can append their first command directly. SpringBoard is launched
// first, and the URL takes Settings straight to the pane.
constexpr char kOpenPane[] = "launch com.apple.springboard\nlaunch com.apple.Preferences prefs:root=Lumiqa\n";

// A test passes path("x.json") to a `dump` command in its script, runs session(), checks the exit
// code, and then reads the same file with dumped("x.json"). The root outlives each session, so
// settings stored by one run are there for the next.
class PaneSession : public ::testing::Test {
protected:
    // Returns the result unchecked, since some tests expect the session to fail. Each call
    // overwrites script.txt.
    SimProcess session(const std::string& script) const
    {
        const auto file = m_scratch.path() / "script.txt";
        std::ofstream(file) << script;
        return m_root.sim({ "session", "--script", file.string() });
    }
    // Call it only after a session whose script dumped to this name: parsing a file that isn't
    // there throws.
    nlohmann::json dumped(const std::string& name) const
    {
        std::ifstream file(m_scratch.path() / name);
        return nlohmann::json::parse(file);
    }
    std::string path(const std::string& name) const { return (m_scratch.path() / name).string(); }

    TemporaryRoot m_root;
    ScratchFolder m_scratch { "lumiqa-pane-session" };
};

// Looks only at direct subviews of the dock. If several carry a material, the last one visited
// wins. With none the result is empty, which never equals a number, so a missing dock fails the
// caller's comparison.
std::optional<long> dockRecipe(const nlohmann::json& report)
{
    std::optional<long> recipe;
    for (const nlohmann::json& window : report.at("windows")) {
        forEachView(window, [&](const nlohmann::json& view) {
            // Leaves only the callback for this view; the walk goes on.
            if (view.at("class") != "SBDockView")
                return;
            for (const nlohmann::json& subview : view.at("subviews")) {
                if (subview.contains("material"))
                    recipe = subview.at("material").at("recipe").get<long>();
            }
        });
    }
    return recipe;
}

// Keeps the order of the dump and returns an empty vector when no effect has this kind, so callers
// check the size before taking front().
std::vector<nlohmann::json> effectsOf(const nlohmann::json& report, const std::string& kind)
{
    std::vector<nlohmann::json> found;
    for (const nlohmann::json& effect : report.at("process").at("effects")) {
        if (effect.at("kind") == kind)
            found.push_back(effect);
    }
    return found;
}

TEST_F(PaneSession, TheMasterSwitchWritesEnabledPlaysItsSoundAndRespringsSpringBoardWithItsGroup)
{
    // The two SpringBoard dumps stand on either side of the respring delay: the first comes 1.2 s
    // after the tap, the second at 1.3 s, with the respring due at 1.25 s.
    const SimProcess run = session(std::string(kOpenPane)
        + "tap com.apple.Preferences LMQSwitch-1\ndump com.apple.Preferences " + path("tapped.json")
        + "\nwait 1.2\ndump com.apple.springboard " + path("waiting.json") + "\nwait 0.1\ndump com.apple.springboard "
        + path("respringed.json") + "\ndump com.apple.Preferences " + path("reopened.json") + "\n");
    ASSERT_EQ(run.exitCode, 0) << run;
    const nlohmann::json tapped = dumped("tapped.json");
    const auto sounds = effectsOf(tapped, "sound");
    ASSERT_EQ(sounds.size(), 1u) << tapped.at("process").at("effects");
    EXPECT_EQ(sounds.front().at("sound"), 1519);
    bool wroteEnabled = false;
    // Any one write of "enabled" is enough; writes of other keys are allowed beside it.
    for (const nlohmann::json& write : effectsOf(tapped, "defaultsWrite"))
        wroteEnabled = wroteEnabled || write.value("key", "") == "enabled";
    EXPECT_TRUE(wroteEnabled) << tapped.at("process").at("effects");

    // Nothing was written to the settings before the launch, so the first SpringBoard runs without
    // hooks until it is replaced.
    EXPECT_TRUE(dumped("waiting.json").at("process").at("hooks").empty()) << "no respring before 1.25 s";
    EXPECT_FALSE(dumped("respringed.json").at("process").at("hooks").empty()) << "the new SpringBoard has its group";
    EXPECT_NE(run.out.find("relaunch requested"), std::string::npos) << run;

    // The Settings app that asked was restarted at once; the session kept what it asked for.
    const auto relaunches = effectsOf(dumped("reopened.json"), "relaunch");
    ASSERT_EQ(relaunches.size(), 1u) << dumped("reopened.json").at("process").at("effects");
    EXPECT_EQ(relaunches.front().at("launch"), 1) << "asked by the first launch";
    EXPECT_EQ(relaunches.front().at("targetURL"), "prefs:root=Lumiqa");
    EXPECT_TRUE(relaunches.front().at("options").is_number());
}

TEST_F(PaneSession, ASwitchOnASectionPageReachesSpringBoardThroughTheNotificationWithoutARespring)
{
    // With the tweak already on at launch, no respring is needed. dockEffects stays unset, so the
    // first dump shows the dock before its switch is used.
    m_root.writeSetting("enabled", "-bool", "YES");
    // The wait gives the notification time to arrive, and the explicit layout is needed because
    // the dock takes its new recipe only when it is laid out.
    const SimProcess run = session(std::string(kOpenPane) + "dump com.apple.springboard " + path("before.json")
        + "\ntap com.apple.Preferences \"Home Screen\"\ntoggle com.apple.Preferences Dock\nwait 0.4\nlayout "
          "com.apple.springboard\ndump com.apple.springboard "
        + path("after.json") + "\n");
    ASSERT_EQ(run.exitCode, 0) << run;
    EXPECT_EQ(dockRecipe(dumped("before.json")), 2);
    EXPECT_EQ(dockRecipe(dumped("after.json")), 21) << "retuned at the next layout";
    EXPECT_EQ(run.out.find("relaunch requested"), std::string::npos) << "no respring: " << run;
}

// The corner radius of the first app icon's glass in a SpringBoard dump.
std::optional<double> iconGlassRadius(const nlohmann::json& report)
{
    // Once set, it makes the callback skip the remaining views, so the first match wins. Only the
    // first window is searched.
    std::optional<double> radius;
    forEachView(report.at("windows").at(0), [&](const nlohmann::json& view) {
        // The class is tested before "associated" is read, so at() can't throw on views of other
        // classes that have no such key.
        if (radius || view.at("class") != "SBIconImageView" || !view.at("associated").contains("overlayGlassView"))
            return;
        for (const nlohmann::json& subview : view.at("subviews")) {
            // The glass is found by the id that the icon view recorded for it, not by its position
            // among the subviews. An icon whose glass isn't a direct subview leaves radius empty,
            // and the search goes on.
            if (subview.at("id") == view.at("associated").at("overlayGlassView"))
                radius = subview.at("layer").at("cornerRadius").get<double>();
        }
    });
    return radius;
}

TEST_F(PaneSession, TheIconRadiusStepperReachesTheIconsGlassAtTheirNextWindowMove)
{
    // iconRadius itself is left unset, so the 22 seen before the tap is the default, and one "+"
    // makes it 23.
    m_root.writeSetting("enabled", "-bool", "YES");
    m_root.writeSetting("iconEffects", "-bool", "YES");
    // Three dumps separate the causes: before the tap, after a mere layout, and after SpringBoard
    // has been quit and launched again, which puts its icons into a window anew. The stored value
    // is printed at the end.
    const SimProcess run = session(std::string(kOpenPane) + "dump com.apple.springboard " + path("before.json")
        + "\ntap com.apple.Preferences \"Home Screen\"\ntap com.apple.Preferences +\nwait 0.1\nlayout "
          "com.apple.springboard\ndump com.apple.springboard "
        + path("laidOut.json")
        + "\nquit com.apple.springboard\nlaunch com.apple.springboard\ndump com.apple.springboard " + path("after.json")
        + "\ndefaults read com.dravik.lumiqa iconRadius\n");
    ASSERT_EQ(run.exitCode, 0) << run;
    EXPECT_EQ(iconGlassRadius(dumped("before.json")), 22.0);
    // The newlines on both sides demand a line that holds just 23, so a longer number containing
    // it doesn't count.
    EXPECT_NE(run.out.find("\n23\n"), std::string::npos) << "the stepper stored 23: " << run;
    // The radius shows at an icon's next move into a window, not at a layout.
    EXPECT_EQ(iconGlassRadius(dumped("laidOut.json")), 22.0);
    EXPECT_EQ(iconGlassRadius(dumped("after.json")), 23.0) << "the icons' glass follows at their next window move";
}

TEST_F(PaneSession, TheAboutPagesLinksMenuOpensByATouchOnItsFirstRowAndOpensTheProfileChosen)
{
    // Three taps in a row: the page, the row that opens the menu, and the entry in it. The single
    // webView effect expected below means that opening the menu shows no page by itself.
    const SimProcess run = session(std::string(kOpenPane)
        + "tap com.apple.Preferences About\ntap com.apple.Preferences Links\ntap com.apple.Preferences GitHub\n"
          "wait 1\ndump com.apple.Preferences "
        + path("linked.json") + "\n");
    ASSERT_EQ(run.exitCode, 0) << run;
    const auto shown = effectsOf(dumped("linked.json"), "webView");
    ASSERT_EQ(shown.size(), 1u) << dumped("linked.json").at("process").at("effects");
    EXPECT_EQ(shown.front().at("url"), "https://github.com/dravik");
}

TEST_F(PaneSession, ResetAllSettingsAskedAndAnsweredYesRemovesTheDomainAndRespringsLater)
{
    // Both keys are stored beforehand so that there is something to remove; dockEffects is read
    // back at the end.
    m_root.writeSetting("enabled", "-bool", "YES");
    m_root.writeSetting("dockEffects", "-bool", "YES");
    // At 1.6 s SpringBoard must still be running, and the dump is taken then. The further 0.3 s
    // brings the session to 1.9 s, past the respring at 1.75 s.
    const SimProcess run = session(std::string(kOpenPane) + "tap com.apple.Preferences \"Reset All Settings\"\n"
        + "alert com.apple.Preferences Yes\nwait 1.6\nexpect com.apple.springboard /process/executable SpringBoard\n"
        + "dump com.apple.Preferences " + path("reset.json") + "\nwait 0.3\n");
    ASSERT_EQ(run.exitCode, 0) << run;
    EXPECT_FALSE(effectsOf(dumped("reset.json"), "defaultsRemove").empty()) << dumped("reset.json").at("process");
    const auto respring = run.out.find("relaunch requested");
    ASSERT_NE(respring, std::string::npos) << run;
    // Compares positions in the output, which follow the order of events. If "waited 1.6" were
    // missing, find would return npos, the largest value, and the check would still fail.
    EXPECT_GT(respring, run.out.find("waited 1.6")) << "the respring comes after 1.75 s: " << run;
    // Read by a separate process after the session has ended, so this tests what is stored in the
    // root and not what an app still holds in memory. Exit code 1 stands for a key that isn't
    // there.
    EXPECT_EQ(m_root.sim({ "defaults", "read", "com.dravik.lumiqa", "dockEffects" }).exitCode, 1)
        << "the settings are gone";
}

// The views of `kind` in a dump.
std::vector<nlohmann::json> viewsOf(const nlohmann::json& report, const std::string& kind)
{
    std::vector<nlohmann::json> found;
    for (const nlohmann::json& window : report.at("windows")) {
        forEachView(window, [&](const nlohmann::json& view) {
            // The class name must be equal, so views of a subclass are not collected.
            if (view.at("class") == kind)
                found.push_back(view);
        });
    }
    return found;
}

TEST_F(PaneSession, ASwipeRevealsTheRowsResetActionWithoutMovingItsControl)
{
    m_root.writeSetting("enabled", "-bool", "YES");
    m_root.writeSetting("iconRadius", "-int", "30");
    // One row has a stepper and the other a switch. The first carries its own quotes because the
    // script would otherwise split it at the blanks. Both passes share one root, so the second
    // also relies on the first having changed nothing.
    for (const char* row : { "\"Icon Radius: 30\"", "Dock" }) {
        SCOPED_TRACE(row);
        const SimProcess run = session(std::string(kOpenPane) + "tap com.apple.Preferences \"Home Screen\"\nswipe "
            + "com.apple.Preferences " + row + " left\nwait 0.5\ndump com.apple.Preferences " + path("swiped.json")
            + "\ndefaults read com.dravik.lumiqa\n");
        ASSERT_EQ(run.exitCode, 0) << run;
        const nlohmann::json swiped = dumped("swiped.json");
        EXPECT_FALSE(viewsOf(swiped, "UISwipeActionButton").empty()) << "the reset action is shown";
        EXPECT_TRUE(effectsOf(swiped, "defaultsWrite").empty()) << swiped.at("process").at("effects");
        // A swipe that had also touched the stepper would have stored 29 or 31.
        EXPECT_NE(run.out.find("iconRadius = 30"), std::string::npos) << run;
        // dockEffects was never written, so its mere presence in the listing would mean that the
        // switch had moved.
        EXPECT_EQ(run.out.find("dockEffects"), std::string::npos) << run;
    }
}

TEST_F(PaneSession, TargetsAreMatchedAsAPersonWritesThem)
{
    m_root.writeSetting("iconRadius", "-int", "30");
    // Each target differs from the text on screen: lower case with a trailing blank, a label
    // without its ": 30", a plain hyphen, and a leading blank. The hyphen takes the radius from 30
    // to 29, and the toggle stores dockEffects for the first time.
    const SimProcess run = session(std::string(kOpenPane)
        + "tap com.apple.Preferences \"home screen \"\ntap com.apple.Preferences \"Icon Radius\"\n"
          "tap com.apple.Preferences -\ntoggle com.apple.Preferences \" dock\"\nwait 0.5\n"
          "defaults read com.dravik.lumiqa\n");
    ASSERT_EQ(run.exitCode, 0) << run;
    EXPECT_NE(run.out.find("tapped UILabel \"Icon Radius: 30\""), std::string::npos) << "without its value: " << run;
    EXPECT_NE(run.out.find("iconRadius = 29"), std::string::npos) << "\"-\" for the stepper's minus: " << run;
    EXPECT_NE(run.out.find("dockEffects = 1"), std::string::npos) << "case and blanks aside: " << run;
}

TEST_F(PaneSession, ExpectReadsATargetsPropertyOrItsRowsAndSaysWhatItFound)
{
    m_root.writeSetting("iconRadius", "-int", "30");
    // Each session starts from nothing, so all three scripts have to open the page again.
    const std::string onHomeScreen = std::string(kOpenPane) + "tap com.apple.Preferences \"Home Screen\"\n";
    // Dock was never switched on, so expecting true must end the session with exit code 1 and name
    // the value actually found.
    const SimProcess wrong = session(onHomeScreen + "expect com.apple.Preferences Dock on true\n");
    EXPECT_EQ(wrong.exitCode, 1) << wrong;
    EXPECT_NE(wrong.err.find("expected on of \"Dock\" (LMQSwitch-3) to be true, not false"), std::string::npos)
        << wrong;
    // No control has a "speed". The message shows the lookup order: the target itself first, then
    // the rest of its row.
    const SimProcess missing = session(onHomeScreen + "expect com.apple.Preferences Dock speed 1\n");
    EXPECT_EQ(missing.exitCode, 1) << missing;
    EXPECT_NE(
        missing.err.find("has no speed, and nothing in its row LMQSwitchCell-3 has one either"), std::string::npos)
        << missing;

    // Expecting false before the toggle and true after it proves that the toggle made the change.
    // "Icon Radius" is a label, so its value comes from the stepper in the same row. Dots step
    // into a property: frame.3 is the fourth number of the frame, its height.
    const SimProcess run = session(onHomeScreen
        + "expect com.apple.Preferences Dock on false\ntoggle com.apple.Preferences Dock\nwait 0.5\n"
          "expect com.apple.Preferences \"Dock\" on true\nexpect com.apple.Preferences \"Icon Radius\" value 30\n"
          "expect com.apple.Preferences \"Icon Radius\" frame.3 20\nexpect com.apple.Preferences UIStepper-1 "
          "stepper.maximumValue 40\n");
    ASSERT_EQ(run.exitCode, 0) << run;
    EXPECT_NE(run.out.find("as expected: on of \"Dock\" (LMQSwitch-3) is true"), std::string::npos) << run;
}

// `lines` are script commands without a final newline, of which the last must fail; `says` is a
// part of the error text expected from it.
struct IdleCommand {
    std::string name;
    std::string lines;
    std::string says;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name; without it a
// failure would show the struct as raw bytes.
void PrintTo(const IdleCommand& command, std::ostream* out) { *out << command.name; }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one PaneSession already has.
class PaneSessionCommandDoingNothing : public PaneSession, public ::testing::WithParamInterface<IdleCommand> { };

TEST_P(PaneSessionCommandDoingNothing, FailsWithExitOneSayingWhy)
{
    // The added layout command is a probe: had the session gone on after the failure, its "laid
    // out" would show in the output.
    const SimProcess run = session(std::string(kOpenPane) + GetParam().lines + "\nlayout com.apple.Preferences\n");
    EXPECT_EQ(run.exitCode, 1) << run;
    EXPECT_NE(run.err.find(GetParam().says), std::string::npos) << run;
    EXPECT_EQ(run.out.find("laid out"), std::string::npos) << "nothing after the failure runs: " << run;
}

// Where a case needs another page, its first line opens it, and only the last line is meant to
// fail. The Effects page shows several steppers, so "-" is ambiguous there, whereas on the Home
// Screen page it finds a single one. The "−" in the expected text is the minus sign from the
// label, not the hyphen typed in the script, and must stay so.
INSTANTIATE_TEST_SUITE_P(Cases, PaneSessionCommandDoingNothing,
    ::testing::Values(IdleCommand { "SwipeOnARowWithoutSwipeActions",
                          "swipe com.apple.Preferences \"Home Screen\" right", "revealed no swipe actions" },
        IdleCommand {
            "TapOnBareHomeScreen", "tap com.apple.springboard @200,400", "nothing took the tap at the point" },
        IdleCommand { "MinusOfSeveralSteppers", "tap com.apple.Preferences Effects\ntap com.apple.Preferences -",
            "4 things show \"-\":\n  UILabel \"−\"" },
        IdleCommand { "TitleMisspelt", "tap com.apple.Preferences \"Home Screen\"\ntap com.apple.Preferences Dok",
            "nothing on screen shows \"Dok\"; did you mean \"Dock\"?" }),
    CaseName());

} // namespace
