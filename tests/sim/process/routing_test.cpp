// The tweak's routing, end to end: each host is booted by `lumiqa-sim run` in a process of its
// own, on a device root whose settings the CLI wrote, and its JSON report shows the log line,
// the hooking calls and the bundles that the tweak's initialiser made there.
//
// The hooking calls a group makes are taken from the group itself: this test binary links the
// tweak's code and installs each group once (no host classes exist here, so nothing is really
// replaced) to record the sequence of selectors that a routed process must show. Selectors,
// not classes: a call on a class the process lacks names no class, and which host classes
// exist differs between this binary and a host process.
#include "tests/support/CaseName.h"
#include "tests/support/TemporaryRoot.h"

#include "platform/substrate/Substrate.h"
#include "tweak/groups/HookGroups.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

using namespace lumiqa;

namespace {

using HookSequence = std::vector<std::string>; // selectors, in call order

enum class Group { None, SpringBoard, SettingsApp, Spotlight };

HookSequence recordInstall(void (*installGroup)())
{
    const size_t start = substrateHookCalls().size();
    installGroup();
    HookSequence calls;
    for (size_t i = start; i < substrateHookCalls().size(); ++i)
        calls.push_back(substrateHookCalls()[i].selector);
    return calls;
}

// Each group may be installed once per process, so the sequences are recorded once.
const HookSequence& hookCallsOf(Group group)
{
    static const std::map<Group, HookSequence> kSequences {
        { Group::None, {} },
        { Group::SpringBoard, recordInstall(installSpringBoardGroup) },
        { Group::SettingsApp, recordInstall(installSettingsAppGroup) },
        { Group::Spotlight, recordInstall(installSpotlightGroup) },
    };
    return kSequences.at(group);
}

HookSequence hookCallsIn(const nlohmann::json& process)
{
    HookSequence calls;
    for (const auto& call : process.at("hooks"))
        calls.push_back(call.at("selector"));
    return calls;
}

std::vector<std::string> debugLines(const nlohmann::json& process)
{
    std::vector<std::string> lines;
    for (const auto& line : process.at("log")) {
        if (line.get<std::string>().starts_with("[+] LUMIQA DEBUG:"))
            lines.push_back(line);
    }
    return lines;
}

// Loaded bundle paths with any trailing slash dropped: "Focus.bundle/" and "Focus.bundle" are
// one bundle.
std::vector<std::string> loadedBundles(const nlohmann::json& process)
{
    std::vector<std::string> paths;
    for (const auto& entry : process.at("bundles")) {
        std::string path = entry;
        while (path.size() > 1 && path.ends_with('/'))
            path.pop_back();
        paths.push_back(path);
    }
    return paths;
}

bool tweakLoaded(const nlohmann::json& process)
{
    for (const auto& tweak : process.at("tweaks")) {
        if (tweak.at("path") == "/Library/MobileSubstrate/DynamicLibraries/Lumiqa.dylib")
            return tweak.at("loaded").get<bool>();
    }
    return false;
}

const std::vector<std::string> kControlCenterBundles {
    "/System/Library/ControlCenter/Bundles/HomeControlCenterModule.bundle",
    "/System/Library/ControlCenter/Bundles/FocusUIModule.bundle",
};

// The device roots the cases run on. The first three keep the staged filter; WideFilter's filter
// also selects processes the tweak has no route for, so that its initialiser runs there too.
enum class Device { NeverWritten, EnabledOff, EnabledOn, WideFilter };

// An XML filter (the staged one is OpenStep text) with the four routed identifiers, an
// identifier that differs from one only in case, an unrouted identifier, and the executable
// name of a process without an identifier.
constexpr const char* kWideFilter = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
	<key>Filter</key>
	<dict>
		<key>Bundles</key>
		<array>
			<string>com.apple.springboard</string>
			<string>com.apple.Home.HomeControlService</string>
			<string>com.apple.Preferences</string>
			<string>com.apple.Spotlight</string>
			<string>com.apple.SpringBoard</string>
			<string>com.example.other</string>
		</array>
		<key>Executables</key>
		<array>
			<string>Process</string>
		</array>
	</dict>
</dict>
</plist>
)";

std::unique_ptr<TemporaryRoot> makeDevice(Device device)
{
    auto root = std::make_unique<TemporaryRoot>();
    switch (device) {
    case Device::NeverWritten: break;
    case Device::EnabledOff: root->writeSetting("enabled", "-bool", "NO"); break;
    case Device::EnabledOn: root->writeSetting("enabled", "-bool", "YES"); break;
    case Device::WideFilter:
        root->writeSetting("enabled", "-bool", "YES");
        std::ofstream(root->hostPath("/Library/MobileSubstrate/DynamicLibraries/Lumiqa.plist"), std::ios::trunc)
            << kWideFilter;
        break;
    }
    return root;
}

struct RoutingCase {
    const char* identifier;
    Device device;
    Group group;
    bool loadsControlCenter;
    const char* name;
};

void PrintTo(const RoutingCase& c, std::ostream* stream) { *stream << c.name; }

class Routing : public ::testing::TestWithParam<RoutingCase> {
protected:
    // Roots are made on first use by the suite's cases and shared by them.
    static const TemporaryRoot& device(Device device)
    {
        auto& root = s_devices[device];
        if (!root)
            root = makeDevice(device);
        return *root;
    }
    static void TearDownTestSuite() { s_devices.clear(); }

private:
    static inline std::map<Device, std::unique_ptr<TemporaryRoot>> s_devices;
};

TEST_P(Routing, LogsTheIdentifierAndInstallsOnlyItsGroup)
{
    const RoutingCase& c = GetParam();
    const nlohmann::json process = device(c.device).runHost(c.identifier);
    ASSERT_TRUE(tweakLoaded(process)) << process.dump(2);

    const std::string shown = *c.identifier ? c.identifier : "(null)";
    EXPECT_EQ(debugLines(process), std::vector<std::string> { "[+] LUMIQA DEBUG: ID -> " + shown });

    const HookSequence& expected = hookCallsOf(c.group);
    ASSERT_TRUE(c.group == Group::None || !expected.empty());
    EXPECT_EQ(hookCallsIn(process), expected);

    // The Settings app links SafariServices itself; every other bundle is the tweak's doing.
    std::vector<std::string> loaded = loadedBundles(process);
    if (std::string_view(c.identifier) == "com.apple.Preferences") {
        ASSERT_FALSE(loaded.empty());
        EXPECT_EQ(loaded.front(), "/System/Library/Frameworks/SafariServices.framework");
        loaded.erase(loaded.begin());
    }
    EXPECT_EQ(loaded, c.loadsControlCenter ? kControlCenterBundles : std::vector<std::string> {});
}

INSTANTIATE_TEST_SUITE_P(Hosts, Routing,
    ::testing::Values(
        // SpringBoard and the Home control service: the Control Center bundles always, the group
        // only while "enabled" is on; an absent "enabled" is off.
        RoutingCase { "com.apple.springboard", Device::NeverWritten, Group::None, true, "SpringBoardNeverWritten" },
        RoutingCase { "com.apple.springboard", Device::EnabledOff, Group::None, true, "SpringBoardOff" },
        RoutingCase { "com.apple.springboard", Device::EnabledOn, Group::SpringBoard, true, "SpringBoardOn" },
        RoutingCase {
            "com.apple.Home.HomeControlService", Device::NeverWritten, Group::None, true, "HomeNeverWritten" },
        RoutingCase { "com.apple.Home.HomeControlService", Device::EnabledOff, Group::None, true, "HomeOff" },
        RoutingCase { "com.apple.Home.HomeControlService", Device::EnabledOn, Group::SpringBoard, true, "HomeOn" },
        // The Settings app gets its group whatever "enabled" says.
        RoutingCase {
            "com.apple.Preferences", Device::NeverWritten, Group::SettingsApp, false, "SettingsNeverWritten" },
        RoutingCase { "com.apple.Preferences", Device::EnabledOff, Group::SettingsApp, false, "SettingsOff" },
        RoutingCase { "com.apple.Preferences", Device::EnabledOn, Group::SettingsApp, false, "SettingsOn" },
        RoutingCase { "com.apple.Spotlight", Device::NeverWritten, Group::None, false, "SpotlightNeverWritten" },
        RoutingCase { "com.apple.Spotlight", Device::EnabledOff, Group::None, false, "SpotlightOff" },
        RoutingCase { "com.apple.Spotlight", Device::EnabledOn, Group::Spotlight, false, "SpotlightOn" },
        // Loaded where no route matches, with "enabled" on: the line is written, nothing else.
        RoutingCase { "com.apple.SpringBoard", Device::WideFilter, Group::None, false, "IdentifierInOtherCase" },
        RoutingCase { "com.example.other", Device::WideFilter, Group::None, false, "OtherApp" },
        RoutingCase { "", Device::WideFilter, Group::None, false, "NoIdentifier" }),
    CaseName());

} // namespace
