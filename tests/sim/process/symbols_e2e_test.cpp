// Every system symbol a host asks for is in the device's symbol catalogue: a name it lacks
// gives no image (a blank where the icon or glyph should be) and one line in the process's
// log. Each host's whole scene is booted with the tweak and all of its switches on and on a
// root where nothing was ever written (the tweak idle), and the pane's pages are opened one
// by one in the Settings app of a device session; no log names a missing symbol.
#include "tests/support/ScratchFolder.h"
#include "tests/support/TemporaryRoot.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

constexpr const char* kSwitches[] = { "enabled", "iconEffects", "widgetEffects", "dockEffects", "notificationEffects",
    "quickActionEffects", "libraryEffects", "folderEffects", "spotlightEffects", "menuEffects" };

constexpr const char* kHosts[]
    = { "com.apple.springboard", "com.apple.Home.HomeControlService", "com.apple.Preferences", "com.apple.Spotlight" };

// The lines of a process's log that name a symbol the catalogue lacks.
std::vector<std::string> missingSymbols(const json& process)
{
    std::vector<std::string> missing;
    for (const json& line : process.at("log")) {
        if (line.get<std::string>().starts_with("No symbol named"))
            missing.push_back(line.get<std::string>());
    }
    return missing;
}

TEST(Symbols, EveryHostFindsEverySymbolItAsksFor)
{
    for (const bool tweakOn : { true, false }) {
        TemporaryRoot root;
        if (tweakOn) {
            for (const char* key : kSwitches)
                root.writeSetting(key, "-bool", "true");
        }
        for (const char* host : kHosts) {
            SCOPED_TRACE(std::string(host) + (tweakOn ? " with every switch on" : " with nothing written"));
            EXPECT_EQ(missingSymbols(root.runHost(host)), std::vector<std::string> {});
        }
    }
}

TEST(Symbols, ThePanesPagesFindEverySymbolTheyAskFor)
{
    TemporaryRoot root;
    ScratchFolder scratch("lumiqa-symbols");
    // The master switch resprings SpringBoard and reopens the pane; then every page in turn.
    std::string script = "launch com.apple.springboard\nlaunch com.apple.Preferences prefs:root=Lumiqa\n"
                         "tap com.apple.Preferences LMQSwitch-1\nwait 1.5\n";
    for (const char* page : { "Home Screen", "Lock Screen", "Applications", "Effects", "About" })
        script += std::string("tap com.apple.Preferences \"") + page + "\"\nback com.apple.Preferences\n";
    const std::string dump = (scratch.path() / "settings.json").string();
    script += "dump com.apple.Preferences " + dump + "\n";
    const auto file = scratch.path() / "script.txt";
    std::ofstream(file) << script;

    const SimProcess session = root.sim({ "session", "--script", file.string() });
    ASSERT_EQ(session.exitCode, 0) << session;
    std::ifstream dumped(dump);
    EXPECT_EQ(missingSymbols(json::parse(dumped).at("process")), std::vector<std::string> {});
}

} // namespace
