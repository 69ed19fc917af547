// Special files planted where the device loads code or images: a FIFO in place of a library
// (dlopen would wait on it for ever), a link to itself in place of a file or folder (every look
// at it fails), and a link to a copy outside the device root. The host boots without that
// piece, with one log line for each refusal.
#include "tests/support/CaseName.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TemporaryRoot.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// plant() turns each of these into a file system object at the case's path. LinkOut alone keeps
// the original content reachable, so what is refused there is where the piece lies, not what it
// holds.
enum class Plant { Fifo, SelfLink, LinkOut };
// ControlCenter is SpringBoard run with the controlCenter scene alone. SettingsRoot and Pane are
// both the Settings app, but Pane goes on to open the tweak's own page, which takes a scripted
// session.
enum class Host { SpringBoard, ControlCenter, SettingsRoot, Pane };

struct PlantedCase {
    const char* name;
    // Written as the device sees it: plant() maps it to a host path, while the test compares it
    // unmapped with the paths in the report.
    const char* devicePath;
    Plant plant;
    Host host;
    const char* refusal; // the text of each refusal's log line
    // An exact count, so a repeated refusal fails the case as a missing one does. A self link at
    // the ControlCenter folder or its Bundles folder expects 2, a link at one module bundle
    // expects 1.
    int refusals;
};

constexpr const char* kTweak = "/Library/MobileSubstrate/DynamicLibraries/Lumiqa.dylib";
constexpr const char* kFocusBundle = "/System/Library/ControlCenter/Bundles/FocusUIModule.bundle";
constexpr const char* kSafari = "/System/Library/Frameworks/SafariServices.framework";
constexpr const char* kPaneBundle = "/var/jb/Library/PreferenceBundles/LumiqaPreferences.bundle";

const PlantedCase kCases[] = {
    { "FifoAtTheTweak", kTweak, Plant::Fifo, Host::SpringBoard, "is not a regular file", 1 },
    { "SelfLinkAtTheTweak", kTweak, Plant::SelfLink, Host::SpringBoard, "Too many levels of symbolic links", 1 },
    { "TweakLinkedOutOfTheRoot", kTweak, Plant::LinkOut, Host::SpringBoard, "resolves outside the device root", 1 },
    { "SymbolsLinkedOutOfTheRoot", "/System/Library/CoreServices/SymbolCatalog.plist", Plant::LinkOut,
        Host::SpringBoard, "resolves outside the device root", 1 },
    { "FifoAtAModuleExecutable", "/System/Library/ControlCenter/Bundles/FocusUIModule.bundle/FocusUIModule",
        Plant::Fifo, Host::ControlCenter, "is not a regular file", 1 },
    { "SelfLinkAtAModuleBundle", kFocusBundle, Plant::SelfLink, Host::ControlCenter,
        "Too many levels of symbolic links", 1 },
    { "SelfLinkAtTheModulesFolder", "/System/Library/ControlCenter/Bundles", Plant::SelfLink, Host::ControlCenter,
        "Too many levels of symbolic links", 2 },
    { "SelfLinkAtAParentOfTheModules", "/System/Library/ControlCenter", Plant::SelfLink, Host::ControlCenter,
        "Too many levels of symbolic links", 2 },
    { "FifoAtSafariServices", "/System/Library/Frameworks/SafariServices.framework/SafariServices", Plant::Fifo,
        Host::Pane, "is not a regular file", 1 },
    { "SelfLinkAtSafariServicesFramework", kSafari, Plant::SelfLink, Host::Pane, "Too many levels of symbolic links",
        1 },
    { "FifoAtLibroot", "/var/jb/usr/lib/libroot.dylib", Plant::Fifo, Host::Pane, "is not a regular file", 1 },
    { "SelfLinkAtTheHeaderImage", "/var/jb/Library/PreferenceBundles/LumiqaPreferences.bundle/header.png",
        Plant::SelfLink, Host::Pane, "Too many levels of symbolic links", 1 },
    { "SelfLinkAtThePaneBundle", kPaneBundle, Plant::SelfLink, Host::SettingsRoot, "Too many levels of symbolic links",
        1 },
    { "SelfLinkAtThePaneEntry", "/var/jb/Library/PreferenceLoader/Preferences/Lumiqa.plist", Plant::SelfLink,
        Host::SettingsRoot, "Too many levels of symbolic links", 1 },
    { "FifoAtThePaneEntry", "/var/jb/Library/PreferenceLoader/Preferences/Lumiqa.plist", Plant::Fifo,
        Host::SettingsRoot, "is not a regular file", 1 },
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's bytes.
void PrintTo(const PlantedCase& c, std::ostream* out) { *out << c.name; }

class PlantedFile : public ::testing::TestWithParam<PlantedCase> {
protected:
    // Must return void, because ASSERT_EQ leaves the function with a plain return.
    void plant(const PlantedCase& planted)
    {
        const fs::path file = m_root.hostPath(planted.devicePath);
        // The copy has to come before the removal below, which destroys its source. The recursive
        // option lets the same call serve a file or a whole folder.
        if (planted.plant == Plant::LinkOut)
            fs::copy(file, m_outside.path() / file.filename(), fs::copy_options::recursive);
        // Clears a file or a folder tree alike; mkfifo and create_symlink both fail on a path that
        // still exists.
        fs::remove_all(file);
        switch (planted.plant) {
        case Plant::Fifo: ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); break;
        // The target is a bare file name, resolved in the link's own folder: Lumiqa.dylib there
        // points to Lumiqa.dylib, so following it fails with ELOOP.
        case Plant::SelfLink: fs::create_symlink(file.filename(), file); break;
        case Plant::LinkOut: fs::create_symlink(m_outside.path() / file.filename(), file); break;
        }
    }

    // The process report of the host that loads the planted piece, or null when it did not run.
    json report(Host host) const
    {
        SimProcess run;
        if (host == Host::Pane) {
            const fs::path script = m_outside.path() / "script.txt";
            const fs::path dump = m_outside.path() / "pane.json";
            // The stream is a temporary, closed at the end of this statement, so the script is
            // fully on disk before the session reads it.
            std::ofstream(script) << "launch com.apple.Preferences prefs:root=Lumiqa\ndump com.apple.Preferences "
                                  << dump.string() << "\n";
            run = m_root.sim({ "session", "--script", script.string() });
            if (run.exitCode == 0)
                return json::parse(std::ifstream(dump)).at("process");
        } else {
            std::vector<std::string> command { "run",
                host == Host::SettingsRoot ? "com.apple.Preferences" : "com.apple.springboard", "--json", "-" };
            if (host == Host::ControlCenter)
                command.insert(command.end(), { "--scene", "controlCenter" });
            run = m_root.sim(command);
            if (run.exitCode == 0)
                return run.json().at("process");
        }
        // Reached from either branch when the exit code is not 0. ADD_FAILURE records the failure
        // without returning, so it can be used in a function that returns a value.
        ADD_FAILURE() << run;
        return nullptr;
    }

    // GoogleTest builds a new fixture for each case, so a planted file never reaches another
    // case's root.
    TemporaryRoot m_root;
    // Holds the copy that a LinkOut link points to, and the script and dump of a Pane run.
    ScratchFolder m_outside { "lumiqa-outside" };
};

TEST_P(PlantedFile, IsRefusedAndTheHostBootsWithoutIt)
{
    const PlantedCase& planted = GetParam();
    plant(planted);
    const json process = report(planted.host);
    ASSERT_FALSE(process.is_null());

    int refusals = 0;
    // Each line adds 0 or 1, however often the text occurs in it.
    for (const std::string line : process.at("log"))
        refusals += line.find(planted.refusal) != std::string::npos;
    EXPECT_EQ(refusals, planted.refusals) << process.at("log").dump(1);
    // The tweak may still be listed, as long as it is not marked loaded.
    for (const json& tweak : process.at("tweaks"))
        EXPECT_FALSE(tweak.at("path") == planted.devicePath && tweak.at("loaded") == true);
    // A prefix match, so a link planted at /System/Library/ControlCenter also rules out each
    // bundle beneath it.
    for (const std::string bundle : process.at("bundles"))
        EXPECT_FALSE(bundle.starts_with(planted.devicePath)) << bundle << " was loaded";
}

INSTANTIATE_TEST_SUITE_P(Places, PlantedFile, ::testing::ValuesIn(kCases), CaseName());

} // namespace
