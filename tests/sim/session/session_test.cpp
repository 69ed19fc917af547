// lumiqa-sim session: host processes as real OS processes on one device root, driven by a
// script through the toolkit's touch delivery.
#include "tests/support/CaseName.h"
#include "tests/support/DumpWalk.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TemporaryRoot.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>

namespace {

constexpr char kSpringBoard[] = "com.apple.springboard";
constexpr char kControls[] = "com.lumiqa.sessiontest";

class Session : public ::testing::Test {
protected:
    // Runs `script` in a session of the test build (which has the controls host).
    SimProcess session(const std::string& script) const
    {
        const auto file = m_scratch.path() / "script.txt";
        std::ofstream(file) << script;
        return m_root.sim({ "session", "--script", file.string() }, Simulator::WithTestScene);
    }

    nlohmann::json dumped(const std::string& name) const
    {
        std::ifstream file(m_scratch.path() / name);
        return nlohmann::json::parse(file);
    }

    std::string path(const std::string& name) const { return (m_scratch.path() / name).string(); }

    TemporaryRoot m_root;
    ScratchFolder m_scratch { "lumiqa-session" };
};

// The recipe of the dock's background material in a SpringBoard dump.
std::optional<long> dockRecipe(const nlohmann::json& report)
{
    std::optional<long> recipe;
    for (const nlohmann::json& window : report.at("windows")) {
        forEachView(window, [&](const nlohmann::json& view) {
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

// The text of the controls host's status label.
std::string status(const nlohmann::json& report)
{
    std::string text;
    forEachView(report.at("windows").at(0), [&](const nlohmann::json& view) {
        if (view.at("class") == "UILabel" && view.contains("text") && text.empty()
            && view.at("frame").at(1).get<double>() == 60)
            text = view.at("text");
    });
    return text;
}

TEST_F(Session, ANotifiedWriteFromOneProcessReachesTheTweakInAnotherAtItsNextLayout)
{
    m_root.writeSetting("enabled", "-bool", "YES");
    m_root.writeSetting("dockEffects", "-bool", "NO");
    const SimProcess run = session(std::string("launch ") + kSpringBoard + "\nlaunch " + kControls + "\ndump "
        + kSpringBoard + " " + path("before.json") + "\ntap " + kControls + " \"Dock on\"\nlayout " + kSpringBoard
        + "\ndump " + kSpringBoard + " " + path("after.json") + "\n");
    ASSERT_EQ(run.exitCode, 0) << run;
    EXPECT_EQ(dockRecipe(dumped("before.json")), 2) << "the host's own dock material";
    EXPECT_EQ(dockRecipe(dumped("after.json")), 21) << "retuned at the next layout, without a restart";
    EXPECT_NE(run.out.find("tapped UIButton \"Dock on\""), std::string::npos) << run;
}

TEST_F(Session, AWriteWithoutTheNotificationWaitsForIt)
{
    m_root.writeSetting("enabled", "-bool", "YES");
    m_root.writeSetting("dockEffects", "-bool", "NO");
    const SimProcess run = session(std::string("launch ") + kSpringBoard
        + "\ndefaults write com.dravik.lumiqa dockEffects -bool YES\nlayout " + kSpringBoard + "\ndump " + kSpringBoard
        + " " + path("written.json") + "\nnotify post com.dravik.lumiqa/preferences.changed\nlayout " + kSpringBoard
        + "\ndump " + kSpringBoard + " " + path("notified.json") + "\n");
    ASSERT_EQ(run.exitCode, 0) << run;
    EXPECT_EQ(dockRecipe(dumped("written.json")), 2) << "the tweak keeps its settings until told";
    EXPECT_EQ(dockRecipe(dumped("notified.json")), 21);
}

TEST_F(Session, ARelaunchRequestRestartsSpringBoardWhichThenFollowsEnabled)
{
    m_root.writeSetting("enabled", "-bool", "NO");
    const SimProcess run = session(std::string("launch ") + kSpringBoard + "\nlaunch " + kControls + "\ndump "
        + kSpringBoard + " " + path("off.json") + "\ndefaults write com.dravik.lumiqa enabled -bool YES\ntap "
        + kControls + " Respring\ndump " + kSpringBoard + " " + path("on.json") + "\n");
    ASSERT_EQ(run.exitCode, 0) << run;
    EXPECT_TRUE(dumped("off.json").at("process").at("hooks").empty()) << "disabled: no hook group";
    const nlohmann::json restarted = dumped("on.json").at("process");
    EXPECT_FALSE(restarted.at("hooks").empty()) << "the new SpringBoard installed its group";
    EXPECT_TRUE(restarted.at("effects").empty()) << "a new process: " << restarted.at("effects");
    EXPECT_NE(run.out.find("relaunch requested (RestartRenderServer)"), std::string::npos) << run;
}

TEST_F(Session, TouchesReachAlertsTextFieldsAndLongPresses)
{
    const SimProcess run = session(std::string("launch ") + kControls + "\ntap " + kControls + " Ask\ntype " + kControls
        + " Ada\nalert " + kControls + " OK\nwait 0.1\ndump " + kControls + " " + path("answered.json") + "\npress "
        + kControls + " \"Hold me\"\ndump " + kControls + " " + path("held.json") + "\n");
    ASSERT_EQ(run.exitCode, 0) << run;
    EXPECT_EQ(status(dumped("answered.json")), "name Ada");
    EXPECT_EQ(status(dumped("held.json")), "held");
}

// A presented context menu's list in a dump: the menu it shows, or none once dismissed.
std::optional<nlohmann::json> shownMenu(const nlohmann::json& report)
{
    std::optional<nlohmann::json> menu;
    for (const nlohmann::json& window : report.at("windows")) {
        forEachView(window, [&](const nlohmann::json& view) {
            if (view.contains("contextMenu"))
                menu = view.at("contextMenu").at("menu");
        });
    }
    return menu;
}

TEST_F(Session, AButtonsMenuIsPresentedDumpedAndAnsweredByATap)
{
    const SimProcess run = session(std::string("launch ") + kControls + "\ntap " + kControls + " Sort\ndump "
        + kControls + " " + path("shown.json") + "\ntap " + kControls + " Date\ndump " + kControls + " "
        + path("chosen.json") + "\n");
    ASSERT_EQ(run.exitCode, 0) << run;
    const auto menu = shownMenu(dumped("shown.json"));
    ASSERT_TRUE(menu) << "the list view is in the window";
    EXPECT_EQ(menu->at("title"), "Sort by");
    ASSERT_EQ(menu->at("children").size(), 2u);
    EXPECT_EQ(menu->at("children").at(0).at("title"), "Name");
    EXPECT_EQ(menu->at("children").at(1).at("title"), "Date");
    EXPECT_FALSE(shownMenu(dumped("chosen.json"))) << "dismissed by the choice";
    EXPECT_EQ(status(dumped("chosen.json")), "sorted by Date");
}

TEST_F(Session, ACrashIsReportedWithItsLastLogLinesAndTheOthersGoOn)
{
    const SimProcess run
        = session(std::string("launch ") + kSpringBoard + "\nlaunch " + kControls + "\ntap " + kControls
            + " Crash\nlayout " + kSpringBoard + "\nexpect " + kSpringBoard + " /process/executable SpringBoard\n");
    EXPECT_NE(run.out.find(std::string(kControls) + " was killed by signal 6"), std::string::npos) << run;
    EXPECT_NE(run.out.find("about to crash on purpose"), std::string::npos) << run;
    EXPECT_NE(run.out.find("as expected: /process/executable"), std::string::npos) << run;
    EXPECT_EQ(run.exitCode, 0) << "the script decides what a crash means: " << run;

    const SimProcess later
        = session(std::string("launch ") + kControls + "\ntap " + kControls + " Crash\nlayout " + kControls + "\n");
    EXPECT_EQ(later.exitCode, 1) << later;
    EXPECT_NE(later.err.find("line 3 (layout): com.lumiqa.sessiontest is not running"), std::string::npos) << later;
}

TEST_F(Session, ReadingADomainThatDoesNotExistSaysSoAndGoesOn)
{
    const SimProcess run = session("defaults read com.example.none\ndefaults read com.dravik.lumiqa enabled\nlaunch "
        + std::string(kControls) + "\n");
    EXPECT_EQ(run.exitCode, 0) << run;
    EXPECT_NE(run.out.find("Domain com.example.none does not exist"), std::string::npos) << run;
    EXPECT_NE(run.out.find("launched"), std::string::npos) << run;
    const SimProcess bad = session("defaults read\nlaunch " + std::string(kControls) + "\n");
    EXPECT_EQ(bad.exitCode, 1) << "a read that is not one still stops it: " << bad;
}

TEST_F(Session, AScenesOwnPressIsOverBeforeTheFirstTouch)
{
    // The result context menu scene holds a finger on a result for its long press.
    const SimProcess run = session("launch com.apple.Spotlight\ntap com.apple.Spotlight Search\npress "
                                   "com.apple.Spotlight Mail\n");
    EXPECT_EQ(run.exitCode, 0) << run;
    EXPECT_NE(run.out.find("pressed UILabel \"Mail\""), std::string::npos) << run;
}

TEST_F(Session, ByHandEachCommandIsAnsweredAndAMistakeDoesNotEndIt)
{
    const auto typed = m_scratch.path() / "typed.txt";
    std::ofstream(typed) << "launch " << kControls << "\ntap " << kControls << " Nope\njump\ntap " << kControls
                         << " Ask\nhelp\n";
    const std::string command = std::string(LUMIQA_TEST_SCENE_SIM_PATH) + " session --root '" + m_root.path().string()
        + "' < '" + typed.string() + "' 2>&1";
    std::string printed;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char chunk[4096];
        for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;)
            printed.append(chunk, got);
        EXPECT_EQ(::pclose(pipe), 0) << printed;
    }
    EXPECT_NE(printed.find("error: nothing on screen shows \"Nope\""), std::string::npos) << printed;
    EXPECT_NE(printed.find("error: line 3: unknown command \"jump\""), std::string::npos) << printed;
    EXPECT_NE(printed.find("tapped UIButton \"Ask\""), std::string::npos) << "later commands still run: " << printed;
    EXPECT_NE(printed.find("wait SECONDS"), std::string::npos) << "help lists the commands: " << printed;
}

struct FailingCommand {
    std::string name;
    std::string line;
    std::string says;
};

void PrintTo(const FailingCommand& command, std::ostream* out) { *out << command.name; }

class SessionCommandFails : public Session, public ::testing::WithParamInterface<FailingCommand> { };

TEST_P(SessionCommandFails, StopsTheScriptWithExitOneNamingTheLine)
{
    const SimProcess run
        = session(std::string("launch ") + kControls + "\n" + GetParam().line + "\nlayout " + kControls + "\n");
    EXPECT_EQ(run.exitCode, 1) << run;
    EXPECT_NE(run.err.find("line 2"), std::string::npos) << run;
    EXPECT_NE(run.err.find(GetParam().says), std::string::npos) << run;
    EXPECT_EQ(run.out.find("laid out"), std::string::npos) << "nothing after the failure runs: " << run;
}

INSTANTIATE_TEST_SUITE_P(Cases, SessionCommandFails,
    ::testing::Values(FailingCommand { "TargetShowingNothing", std::string("tap ") + kControls + " Nope",
                          "nothing on screen shows \"Nope\"" },
        FailingCommand { "ProcessNotRunning", std::string("tap ") + kSpringBoard + " Dock", "is not running" },
        FailingCommand { "ExpectationNotHeld", std::string("expect ") + kControls + " /process/executable Other",
            "expected /process/executable to be \"Other\", not \"sessiontest\"" },
        FailingCommand { "NoAlertShown", std::string("alert ") + kControls + " OK", "no alert is shown" },
        FailingCommand { "LaunchedTwice", std::string("launch ") + kControls, "is running already" },
        FailingCommand { "LaunchOfNoInstalledApp", "launch com.apple.springbord",
            "no app on the device has the bundle identifier \"com.apple.springbord\"; did you mean "
            "\"com.apple.springboard\"?" }),
    CaseName());

struct BadScript {
    std::string name;
    std::string script;
    int line;
    std::string says;
};

void PrintTo(const BadScript& script, std::ostream* out) { *out << script.name; }

class SessionScriptIsRefused : public Session, public ::testing::WithParamInterface<BadScript> { };

TEST_P(SessionScriptIsRefused, BeforeAnythingRunsWithExitTwoAndItsLine)
{
    const SimProcess run = session(std::string("launch ") + kControls + "\n# a comment\n" + GetParam().script);
    EXPECT_EQ(run.exitCode, 2) << run;
    EXPECT_NE(run.err.find("line " + std::to_string(GetParam().line) + ": " + GetParam().says), std::string::npos)
        << run;
    EXPECT_EQ(run.out.find("launched"), std::string::npos) << "nothing ran: " << run;
}

INSTANTIATE_TEST_SUITE_P(Cases, SessionScriptIsRefused,
    ::testing::Values(BadScript { "UnknownCommand", "jump x\n", 3, "unknown command \"jump\"" },
        BadScript { "TooFewWords", "\ntap x\n", 4, "tap takes 2 words after it, not 1" },
        BadScript { "WaitNotANumber", "wait soon\n", 3, "wait needs a number of seconds" },
        BadScript { "SwipeUp", "swipe x Row up\n", 3, "swipe goes left or right" },
        BadScript { "OpenQuote", "tap x \"Row\n", 3, "a quote is not closed" },
        BadScript { "NotAPointer", "expect x process 1\n", 3, "expect needs a JSON pointer" }),
    CaseName());

} // namespace
