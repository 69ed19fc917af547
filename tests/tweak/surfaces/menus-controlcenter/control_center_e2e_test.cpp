// Control Center and the Home controls from the outside: `lumiqa-sim run com.apple.springboard
// --scene controlCenter` and `lumiqa-sim run com.apple.Home.HomeControlService` on fresh device
// roots with "enabled" on and off (and once without the module bundles), the dumps read for
// the materials, borders and clipping the group leaves.
#include "tests/support/DumpWalk.h"
#include "tests/support/TemporaryRoot.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// A path on the device, not on the machine running the test: root.hostPath turns it into the place
// under the temporary root.
constexpr const char* kBundles = "/System/Library/ControlCenter/Bundles";

// Wraps the arguments into one command line, for example "run com.apple.springboard --scene
// controlCenter --json -". A non-zero exit records a failure without stopping the test and gives
// back an empty object, so the caller's first report.at(...) then throws and ends the test there.
json runHost(const TemporaryRoot& root, const std::vector<std::string>& arguments)
{
    std::vector<std::string> command { "run" };
    command.insert(command.end(), arguments.begin(), arguments.end());
    command.insert(command.end(), { "--json", "-" });
    const SimProcess process = root.sim(command);
    if (process.exitCode != 0) {
        ADD_FAILURE() << process;
        return json::object();
    }
    return process.json();
}

// Each call has a device root of its own that lasts only for the run. The report is returned by
// value, so it stays usable after the root is gone.
json controlCenter(bool enabled)
{
    TemporaryRoot root;
    root.writeSetting("enabled", "-bool", enabled ? "true" : "false");
    return runHost(root, { "com.apple.springboard", "--scene", "controlCenter" });
}

// The material views of every view of `owner`, their own subviews only.
std::vector<json> materialsOf(const json& window, const std::string& owner)
{
    std::vector<json> materials;
    for (const json& view : viewsOfClass(window, owner)) {
        for (const json& subview : view.at("subviews")) {
            // An exact match on the class name: a subclass of the material view would not be
            // collected.
            if (subview.at("class") == "MTMaterialView")
                materials.push_back(subview);
        }
    }
    return materials;
}

// The recipe is the only part that differs between module kinds: 21 for glass, 20 for the smart
// container. Everything else must hold at once, so a false result says only that at least one
// property differs. That is why callers print the material.
bool onModuleMaterial(const json& material, long recipe)
{
    const json& m = material.at("material");
    return m.at("recipe") == recipe && m.at("weighting") == 0.75 && m.at("recipeDynamic") == true
        && m.at("inPlaceFilteringEnabled") == false && m.at("groupName").is_null()
        && material.at("clipsToBounds") == true;
}

// Counts direct sublayers only, each comparison adding 0 or 1. A count rather than a yes or no
// lets a test notice a border added twice.
long prismLayers(const json& layer)
{
    long count = 0;
    for (const json& sublayer : layer.at("sublayers"))
        count += sublayer.at("name") == "LumiqaPrismBorder";
    return count;
}

// Plain "UIView" is listed for materials that sit in an unspecialised view, and it also brings in
// the overlay's backdrop. HUCCSmartContainerView is left out because its recipe differs and is
// checked separately.
const char* const kModuleOwners[] = { "CCUIContentModuleContentContainerView", "MRUControlCenterView",
    "MRUContinuousSliderView", "MediaControlsVolumeSliderView", "UIView", "HUGridCellBackgroundView" };

TEST(ControlCenterEndToEnd, EveryModuleMaterialIsGlassAndTheSmartContainerIsFrosted)
{
    const json report = controlCenter(true);
    // A reference into report, which therefore has to stay alive as a named local for the whole
    // test.
    const json& window = report.at("windows").at(0);
    EXPECT_EQ(window.at("layer").at("name"), "controlCenter");
    // Counted because the loops would pass without checking anything if the dump held no matching
    // views.
    size_t checked = 0;
    for (const char* owner : kModuleOwners) {
        for (const json& material : materialsOf(window, owner)) {
            // Frames are dumped as x, y, width, height, so index 2 is the width; the backdrop is
            // told apart by being 390 wide.
            if (material.at("frame").at(2) == 390.0)
                continue; // the overlay's backdrop, which is not a module
            EXPECT_TRUE(onModuleMaterial(material, 21)) << owner << " " << material.at("material");
            ++checked;
        }
    }
    EXPECT_EQ(checked, 8u) << "two tiles, three media views, the Focus module and two Home tiles";
    const std::vector<json> smart = materialsOf(window, "HUCCSmartContainerView");
    // Must stop the test on a mismatch, since smart[0] is read next.
    ASSERT_EQ(smart.size(), 1u);
    EXPECT_TRUE(onModuleMaterial(smart[0], 20)) << smart[0].at("material");

    for (const json& tile : viewsOfClass(window, "CCUIContentModuleContentContainerView")) {
        EXPECT_TRUE(tile.at("clipsToBounds").get<bool>());
        EXPECT_EQ(prismLayers(tile.at("subviews").at(0).at("layer")), 1);
    }
}

TEST(ControlCenterEndToEnd, ButtonAndSliderBackgroundsAreClippedAndTheDraggedSliderFollowedTheFinger)
{
    const json report = controlCenter(true);
    const json& window = report.at("windows").at(0);
    for (const json& button : viewsOfClass(window, "CCUIRoundButton"))
        EXPECT_TRUE(button.at("subviews").at(0).at("layer").at("masksToBounds").get<bool>());
    for (const char* owner : { "CCUIContinuousSliderView", "MediaControlsExpandableButton", "MRUControlCenterButton",
             "FCUIActivityControl", "_FCUIAddActivityControl" }) {
        const std::vector<json> views = viewsOfClass(window, owner);
        // Without this, a class absent from the dump would skip the inner loop and pass unnoticed.
        EXPECT_FALSE(views.empty()) << owner;
        for (const json& view : views)
            EXPECT_TRUE(view.at("subviews").at(0).at("clipsToBounds").get<bool>()) << owner;
    }
    // The volume slider was dragged from 0.8 down to a quarter: its fill is a quarter of 163.
    const std::vector<json> sliders = viewsOfClass(window, "CCUIContinuousSliderView");
    // Guards the index below: the dragged volume slider is the second one in the dump.
    ASSERT_EQ(sliders.size(), 2u);
    // Goes from the slider to its background, then to the fill, and reads the fill's height: 163 /
    // 4 = 40.75, which a double holds exactly, so plain equality works.
    EXPECT_EQ(sliders[1].at("subviews").at(0).at("subviews").at(0).at("frame").at(3), 163.0 / 4);
}

TEST(ControlCenterEndToEnd, WithEnabledOffControlCenterIsTheHostsOwn)
{
    const json report = controlCenter(false);
    const json& window = report.at("windows").at(0);
    for (const char* owner : kModuleOwners) {
        // The backdrop is not skipped here: with the tweak off, no material may have the module
        // weighting.
        for (const json& material : materialsOf(window, owner))
            EXPECT_NE(material.at("material").at("weighting"), 0.75) << owner;
    }
    for (const json& tile : viewsOfClass(window, "CCUIContentModuleContentContainerView")) {
        EXPECT_FALSE(tile.at("clipsToBounds").get<bool>());
        EXPECT_EQ(prismLayers(tile.at("subviews").at(0).at("layer")), 0);
    }
    for (const json& slider : viewsOfClass(window, "CCUIContinuousSliderView"))
        EXPECT_FALSE(slider.at("subviews").at(0).at("clipsToBounds").get<bool>());
}

// Deleted from the device: SpringBoard boots, Control Center shows its other modules on glass,
// and the rows for the bundles' classes install nothing.
TEST(ControlCenterEndToEnd, WithoutTheModuleBundlesSpringBootsAndTheirRowsInstallNothing)
{
    TemporaryRoot root;
    root.writeSetting("enabled", "-bool", "true");
    // Has to happen before runHost, because the simulated process reads this root when it starts.
    std::filesystem::remove_all(root.hostPath(kBundles));
    const json report = runHost(root, { "com.apple.springboard", "--scene", "controlCenter" });
    const json& window = report.at("windows").at(0);
    EXPECT_TRUE(viewsOfClass(window, "HUGridCellBackgroundView").empty());
    EXPECT_TRUE(viewsOfClass(window, "FCUIActivityControl").empty());
    for (const json& material : materialsOf(window, "MRUControlCenterView"))
        EXPECT_TRUE(onModuleMaterial(material, 21));
    // A row whose class the process lacks is reported with no class and not installed: the
    // five rows of the bundles' classes, and no other.
    std::vector<std::string> uninstalled;
    // Selectors are gathered in the order the report lists its hooks, and the comparison below
    // depends on that order as well as on the names.
    for (const json& hook : report.at("process").at("hooks")) {
        if (!hook.at("installed").get<bool>()) {
            EXPECT_TRUE(hook.at("class").is_null()) << hook;
            uninstalled.push_back(hook.at("selector"));
        }
    }
    // Selector names are compared letter for letter, so the triple "s" in two of them has to stay.
    EXPECT_EQ(uninstalled,
        (std::vector<std::string> { "viewWillAppear:", "_configureBackgroundViewIfNecesssary",
            "_configureBackgroundMaterialViewIfNecesssary", "_createOffCCMaterialViewIfNecessary", "layoutSubviews" }));
}

TEST(HomeControlsEndToEnd, TheServicesTilesAreGlassAndItsSmartContainerFrostedWhileEnabled)
{
    for (bool enabled : { true, false }) {
        SCOPED_TRACE(enabled ? "enabled" : "not enabled");
        TemporaryRoot root;
        root.writeSetting("enabled", "-bool", enabled ? "true" : "false");
        const json report = runHost(root, { "com.apple.Home.HomeControlService" });
        const json& windows = report.at("windows");
        // A failure here leaves the whole test, so the pass with "enabled" off would not run
        // either.
        ASSERT_EQ(windows.size(), 1u);
        EXPECT_EQ(windows.at(0).at("layer").at("name"), "homeControls");
        const std::vector<json> tiles = materialsOf(windows.at(0), "HUGridCellBackgroundView");
        // Six tiles are expected in both passes: the switch changes their material, not their
        // number.
        EXPECT_EQ(tiles.size(), 6u);
        for (const json& material : tiles)
            EXPECT_EQ(onModuleMaterial(material, 21), enabled) << material.at("material");
        const std::vector<json> smart = materialsOf(windows.at(0), "HUCCSmartContainerView");
        ASSERT_EQ(smart.size(), 1u);
        EXPECT_EQ(onModuleMaterial(smart[0], 20), enabled);
        // Pins the host's own recipe, 6, when off; the line above would accept any difference.
        EXPECT_EQ(smart[0].at("material").at("recipe"), enabled ? 20 : 6);

        // The service has the Home classes of its own; the bundle the tweak loads keeps them.
        const json& log = report.at("process").at("log");
        // Matches a complete log entry, not a part of one, and is expected in both passes.
        EXPECT_NE(std::find(log.begin(), log.end(),
                      json("HomeControlCenterModule: the process already has HUGridCellBackgroundView; keeping it")),
            log.end())
            << log;
    }
}

} // namespace
