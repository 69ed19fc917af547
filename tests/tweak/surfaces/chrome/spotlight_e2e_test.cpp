// Spotlight from the outside: `lumiqa-sim run com.apple.Spotlight --json -` on a fresh device
// root with "spotlightEffects" on, once with "enabled" on and once with it off, and the dumps
// read for the search screen, the keyboard and the result's menu.
#include "tests/support/DumpWalk.h"
#include "tests/support/TemporaryRoot.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using nlohmann::json;

// Each call has its own device root, so the two tests cannot see each other's settings. The
// function returns a value and so cannot use ASSERT: a failed run is recorded and an empty object
// returned, which the callers catch by asserting that "windows" is present.
json runSpotlight(bool enabled)
{
    TemporaryRoot root;
    root.writeSetting("enabled", "-bool", enabled ? "true" : "false");
    root.writeSetting("spotlightEffects", "-bool", "true");
    const SimProcess process = root.sim({ "run", "com.apple.Spotlight", "--json", "-" });
    EXPECT_EQ(process.exitCode, 0) << process;
    return process.exitCode == 0 ? process.json() : json::object();
}

// The views of `className` in every window of `windows`.
std::vector<json> viewsOfClassInAll(const json& windows, const std::string& className)
{
    // Keeps the order of the windows and copies the matches, so the result does not depend on the
    // report staying alive.
    std::vector<json> found;
    for (const json& window : windows) {
        const std::vector<json> own = viewsOfClass(window, className);
        found.insert(found.end(), own.begin(), own.end());
    }
    return found;
}

std::vector<std::string> windowNames(const json& windows)
{
    std::vector<std::string> names;
    for (const json& window : windows)
        names.push_back(window.at("layer").at("name"));
    return names;
}

TEST(SpotlightRun, WithTheTweakOnTheFieldIsGlassAndTheKeyboardFloats)
{
    const json report = runSpotlight(true);
    ASSERT_TRUE(report.contains("windows"));
    const json& windows = report.at("windows");
    // Compares the whole list, so an extra, missing or reordered window fails as well.
    EXPECT_EQ(windowNames(windows), (std::vector<std::string> { "keyboard", "search", "resultContextMenu" }));
    EXPECT_FALSE(report.at("process").at("hooks").empty());

    const std::vector<json> fields = viewsOfClassInAll(windows, "SPUITextField");
    ASSERT_EQ(fields.size(), 1u);
    const json& subviews = fields[0].at("subviews");
    // Checked before indexing, since reading past the end of a const json array is undefined. The
    // blur stays in place at index 0, only hidden, and the glass follows at index 1.
    ASSERT_GE(subviews.size(), 2u);
    EXPECT_EQ(subviews[0].at("class"), "UIVisualEffectView");
    EXPECT_TRUE(subviews[0].at("hidden").get<bool>());
    EXPECT_EQ(subviews[1].at("class"), "MTMaterialView") << "the glass, directly above the blur";
    EXPECT_EQ(subviews[1].at("layer").at("cornerRadius"), 19);

    const std::vector<json> backdrops = viewsOfClassInAll(windows, "UIKBVisualEffectView");
    ASSERT_EQ(backdrops.size(), 1u);
    EXPECT_TRUE(backdrops[0].at("hidden").get<bool>());
    EXPECT_EQ(viewsOfClassInAll(windows, "_UIContextMenuListView").size(), 1u) << "the result's menu is open";
}

TEST(SpotlightRun, WithTheTweakOffTheHostKeepsItsOwnLook)
{
    // "spotlightEffects" is still on here, so this shows that "enabled" alone is enough to keep
    // the hooks out.
    const json report = runSpotlight(false);
    ASSERT_TRUE(report.contains("windows"));
    const json& windows = report.at("windows");
    EXPECT_TRUE(report.at("process").at("hooks").empty());
    const std::vector<json> fields = viewsOfClassInAll(windows, "SPUITextField");
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_FALSE(fields[0].at("subviews")[0].at("hidden").get<bool>());
    // No window may hold a material view, so any found in the other run comes from the tweak.
    EXPECT_TRUE(viewsOfClassInAll(windows, "MTMaterialView").empty());
    const std::vector<json> backdrops = viewsOfClassInAll(windows, "UIKBVisualEffectView");
    ASSERT_EQ(backdrops.size(), 1u);
    EXPECT_FALSE(backdrops[0].at("hidden").get<bool>());
}

} // namespace
