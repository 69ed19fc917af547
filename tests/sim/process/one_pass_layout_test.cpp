// One layout pass settles every surface: for each surface of each host the simulator models,
// shown alone with `run --scene NAME` (and all of a host's surfaces at once), the tree dump
// after `--passes 1` is the dump after `--passes 2`. Each runs on a device root where the user
// turned the tweak and every one of its switches on, and on one where nothing was ever
// written. A frame a host places by hand in layoutSubviews must reach the constraints that
// refer to it within the pass, or the second pass still moves something.
#include "tests/support/TemporaryRoot.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using nlohmann::json;

constexpr const char* kSwitches[] = { "enabled", "iconEffects", "widgetEffects", "dockEffects", "notificationEffects",
    "quickActionEffects", "libraryEffects", "folderEffects", "spotlightEffects", "menuEffects" };

enum class Settings { EverySwitchOn, NothingWritten };

struct Surface {
    const char* host; // for the case's name
    const char* bundleIdentifier;
    const char* scene; // none: every surface of the host at once
};

// The hosts' surfaces as hosts/ lists them; OnePassLayoutTable checks the list is whole.
const Surface kSurfaces[] = {
    { "springboard", "com.apple.springboard", "homeScreen" },
    { "springboard", "com.apple.springboard", "appSwitcher" },
    { "springboard", "com.apple.springboard", "stackConfiguration" },
    { "springboard", "com.apple.springboard", "appLibrary" },
    { "springboard", "com.apple.springboard", "homeScreenOverlay" },
    { "springboard", "com.apple.springboard", "openFolder" },
    { "springboard", "com.apple.springboard", "searchBackdrop" },
    { "springboard", "com.apple.springboard", "moduleMaterials" },
    { "springboard", "com.apple.springboard", "coverSheet" },
    { "springboard", "com.apple.springboard", "iconContextMenu" },
    { "springboard", "com.apple.springboard", "controlCenter" },
    { "springboard", "com.apple.springboard", nullptr },
    { "HomeControlService", "com.apple.Home.HomeControlService", "homeControls" },
    { "HomeControlService", "com.apple.Home.HomeControlService", nullptr },
};

const char* nameOf(Settings settings)
{
    return settings == Settings::EverySwitchOn ? "EverySwitchOn" : "NothingWritten";
}
std::string nameOf(const Surface& surface)
{
    return std::string(surface.host) + "_" + (surface.scene ? surface.scene : "allSurfaces");
}

void PrintTo(Settings settings, std::ostream* out) { *out << nameOf(settings); }
void PrintTo(const Surface& surface, std::ostream* out) { *out << nameOf(surface); }

// Roots are made on first use by the suite's cases and shared by them.
const TemporaryRoot& rootFor(Settings settings)
{
    static std::map<Settings, std::unique_ptr<TemporaryRoot>> roots;
    std::unique_ptr<TemporaryRoot>& root = roots[settings];
    if (!root) {
        root = std::make_unique<TemporaryRoot>();
        if (settings == Settings::EverySwitchOn) {
            for (const char* key : kSwitches)
                root->writeSetting(key, "-bool", "true");
        }
    }
    return *root;
}

// The "windows" of one run; a failed run fails the test and gives none.
json windowsAfter(const TemporaryRoot& root, const Surface& surface, int passes)
{
    std::vector<std::string> arguments { "run", surface.bundleIdentifier, "--json", "-", "--passes",
        std::to_string(passes) };
    if (surface.scene) {
        arguments.push_back("--scene");
        arguments.push_back(surface.scene);
    }
    const SimProcess process = root.sim(arguments);
    if (process.exitCode != 0) {
        ADD_FAILURE() << process;
        return json();
    }
    return process.json().at("windows");
}

// Where the two dumps first part, as a path of view and layer ids and keys, with both values;
// empty when they agree.
std::string firstDifference(const json& once, const json& twice, const std::string& where)
{
    if (once == twice)
        return "";
    const bool sameShape = once.type() == twice.type() && once.size() == twice.size();
    if (sameShape && (once.is_array() || once.is_object())) {
        for (auto item = once.begin(); item != once.end(); ++item) {
            const std::string key = once.is_array() ? std::to_string(item - once.begin()) : item.key();
            const json& other = once.is_array() ? twice.at(item - once.begin()) : twice.value(key, json());
            const bool named = item->is_object() && item->contains("id");
            const std::string step = named ? key + "(" + item->at("id").get<std::string>() + ")" : key;
            std::string path = where;
            path.append("/").append(step);
            if (std::string found = firstDifference(*item, other, path); !found.empty())
                return found;
        }
    }
    return where + ": " + once.dump() + " after one pass, " + twice.dump() + " after two";
}

class OnePassLayout : public testing::TestWithParam<std::tuple<Settings, Surface>> { };

TEST_P(OnePassLayout, GivesTheDumpOfTwoPasses)
{
    const auto& [settings, surface] = GetParam();
    const TemporaryRoot& root = rootFor(settings);
    const json once = windowsAfter(root, surface, 1);
    const json twice = windowsAfter(root, surface, 2);
    ASSERT_TRUE(once.is_array() && twice.is_array());
    EXPECT_EQ(firstDifference(once, twice, "windows"), "");
}

INSTANTIATE_TEST_SUITE_P(Hosts, OnePassLayout,
    testing::Combine(testing::Values(Settings::EverySwitchOn, Settings::NothingWritten), testing::ValuesIn(kSurfaces)),
    [](const testing::TestParamInfo<std::tuple<Settings, Surface>>& test) {
        return std::string(nameOf(std::get<0>(test.param))) + "_" + nameOf(std::get<1>(test.param));
    });

// Every surface a host shows (each in a window named after it) is a case above.
TEST(OnePassLayoutTable, ListsEverySurfaceOfEachHost)
{
    std::map<std::string, std::set<std::string>> listed;
    for (const Surface& surface : kSurfaces) {
        std::set<std::string>& scenes = listed[surface.bundleIdentifier];
        if (surface.scene)
            scenes.insert(surface.scene);
    }
    for (const auto& [bundleIdentifier, scenes] : listed) {
        std::set<std::string> shown;
        for (const json& window :
            windowsAfter(rootFor(Settings::NothingWritten), { "", bundleIdentifier.c_str(), nullptr }, 1))
            shown.insert(window.at("layer").at("name").get<std::string>());
        EXPECT_EQ(shown, scenes) << bundleIdentifier;
    }
}

} // namespace
