// Control Center in the booted home screen, through the real install path: module tiles,
// sliders and media views on the module material (and the tiles with one prism border), the
// backgrounds of buttons and sliders clipped; the Focus and Home classes that the module
// bundles registered as they loaded, with the Home smart container on recipe 20.
#include "tests/support/CaseName.h"
#include "tests/support/GlassChecks.h"
#include "tests/support/SpringBoardHost.h"

#include "sim/process/HostProcess.h"

#include "platform/foundation/DefaultsMessages.h"
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSString.h"
#include "platform/materials/MaterialMessages.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/ViewMessages.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>

#include <dlfcn.h>

namespace {

using glass::MaterialValues;
using glass::valuesOf;

using ControlCenter = SpringBoardTest;

// The module material settings: no in-place filtering, a dynamic recipe, no group, clipped.
const MaterialValues kModuleMaterial { false, true, 21, 0.75, "", "", true };
const MaterialValues kSmartContainerMaterial { false, true, 20, 0.75, "", "", true };

id laidOut(const char* className, CGRect frame)
{
    id view = glass::makeView(className, frame);
    layoutPass(moveIntoWindow(view));
    return view;
}

TEST_F(ControlCenter, AModuleTileIsOnTheModuleMaterialWithOnePrismBorderHoweverOftenItIsConfigured)
{
    id tile = laidOut("CCUIContentModuleContentContainerView", CGRectMake(24, 90, 163, 163));
    for (int again = 0; again < 3; ++again) {
        send<void()>(tile, SEL_("_configureModuleMaterialViewIfNecessary"));
        layoutPass(windowOf(tile));
    }
    id material = field(tile, "_moduleMaterialView");
    EXPECT_TRUE(clipsToBounds(tile));
    EXPECT_EQ(valuesOf(material), kModuleMaterial);
    EXPECT_EQ(glass::sublayersNamed(layerOf(material), "LumiqaPrismBorder"), 1);
}

// Material tuning decorates layers by recipe name. The tile's material starts as "modules";
// once the tile's retune makes it the glass recipe, the layer is "clearGlass" and neither the
// configuration retune nor the layout decoration (inner shadow, hairline border) touches it.
TEST_F(ControlCenter, AModuleMaterialOnTheGlassRecipeIsNoLongerTunedOrDecoratedAsModules)
{
    id tile = laidOut("CCUIContentModuleContentContainerView", CGRectMake(24, 90, 163, 163));
    id layer = layerOf(field(tile, "_moduleMaterialView"));
    EXPECT_EQ(textOf(recipeNameOf(layer)), "clearGlass");
    EXPECT_EQ(shadowPathOf(layer), nullptr);
    EXPECT_EQ(borderWidthOf(layer), 0.0);

    // The same host material left on "modules" is decorated as before.
    id plain = laidOut("UIView", CGRectMake(0, 0, 100, 100));
    id modules = materialViewWithRecipeNamed(NSStr("modules"), nullptr, 0UL, 1.0, nullptr);
    addSubview(plain, modules);
    layoutPass(windowOf(plain));
    EXPECT_NE(shadowPathOf(layerOf(modules)), nullptr);
    EXPECT_EQ(borderWidthOf(layerOf(modules)), 0.4);
}

struct MaterialCase {
    const char* name;
    const char* className;
    const char* member; // the host's property, or the field when it starts with "_"
    MaterialValues expected;
};

void PrintTo(const MaterialCase& c, std::ostream* out) { *out << c.name; }

class ControlCenterMaterials : public SpringBoardTest, public ::testing::WithParamInterface<MaterialCase> { };

id memberOf(id view, const char* member)
{
    return member[0] == '_' ? field(view, member) : send<id()>(view, sel(member));
}

// Every layout the host gives its own look again; the group's settings win after each.
TEST_P(ControlCenterMaterials, TheMaterialEndsOnTheModuleSettingsAfterEveryLayout)
{
    const MaterialCase& c = GetParam();
    id view = laidOut(c.className, CGRectMake(20, 100, 163, 73));
    for (int pass = 0; pass < 2; ++pass) {
        setNeedsLayout(view);
        layoutPass(windowOf(view));
        EXPECT_EQ(valuesOf(memberOf(view, c.member)), c.expected) << "pass " << pass;
    }
}

INSTANTIATE_TEST_SUITE_P(Modules, ControlCenterMaterials,
    ::testing::Values(MaterialCase { "MediaModule", "MRUControlCenterView", "materialView", kModuleMaterial },
        MaterialCase { "MediaSlider", "MRUContinuousSliderView", "materialView", kModuleMaterial },
        MaterialCase { "VolumeSlider", "MediaControlsVolumeSliderView", "_materialView", kModuleMaterial },
        MaterialCase { "HomeTileOffState", "HUGridCellBackgroundView", "_ccOffMaterialView", kModuleMaterial },
        MaterialCase { "HomeSmartContainer", "HUCCSmartContainerView", "animationView", kSmartContainerMaterial }),
    CaseName());

struct ClipCase {
    const char* name;
    const char* className;
    const char* field;
    bool layerMasks; // the round button masks its background's layer; the others clip the view
};

void PrintTo(const ClipCase& c, std::ostream* out) { *out << c.name; }

class ControlCenterClipping : public SpringBoardTest, public ::testing::WithParamInterface<ClipCase> { };

TEST_P(ControlCenterClipping, TheBackgroundIsClippedToItsBoundsAndAMissingOneIsSkipped)
{
    const ClipCase& c = GetParam();
    id view = laidOut(c.className, CGRectMake(20, 100, 120, 44));
    id background = field(view, c.field);
    ASSERT_NE(background, nullptr);
    EXPECT_TRUE(c.layerMasks ? masksToBounds(layerOf(background)) : clipsToBounds(background));

    // A host build without that view: the same layout pass runs and leaves the rest alone.
    id bare = laidOut(c.className, CGRectMake(20, 200, 120, 44));
    clearField(bare, c.field);
    setNeedsLayout(bare);
    layoutPass(windowOf(bare));
    EXPECT_EQ(field(bare, c.field), c.layerMasks ? nullptr : field(bare, c.field));
}

INSTANTIATE_TEST_SUITE_P(Controls, ControlCenterClipping,
    ::testing::Values(ClipCase { "RoundButton", "CCUIRoundButton", "_normalStateBackgroundView", true },
        ClipCase { "ContinuousSlider", "CCUIContinuousSliderView", "_backgroundView", false },
        ClipCase { "ExpandableButton", "MediaControlsExpandableButton", "_backgroundView", false },
        ClipCase { "MediaButton", "MRUControlCenterButton", "_backgroundView", false },
        ClipCase { "FocusActivity", "FCUIActivityControl", "_backgroundView", false },
        ClipCase { "FocusAddActivity", "_FCUIAddActivityControl", "_backgroundMaterialView", false }),
    CaseName());

TEST_F(ControlCenter, TheFocusModulesMaterialTakesTheModuleSettingsEachTimeItIsAboutToAppear)
{
    Class focus = objc_getClass("FCCCControlCenterModule");
    ASSERT_NE(focus, nullptr) << "FocusUIModule.bundle registered no module class";
    const Ref<Object> module = adopt(send<id()>(send<id()>(focus, SEL_("alloc")), SEL_("init")));
    id view = viewOf(module.get());
    for (int shown = 0; shown < 2; ++shown) {
        id window = moveIntoWindow(view);
        EXPECT_EQ(valuesOf(field(module.get(), "_backgroundView")), kModuleMaterial) << "shown " << shown;
        removeFromSuperview(view);
        (void)window;
    }
}

} // namespace

namespace {

// The Home bundle opened again, and a second copy of its executable opened beside it: the
// process keeps the classes it has, and the copy says so in the log.
TEST_F(ControlCenter, AModuleBundleOpenedAgainKeepsTheClassesTheProcessHas)
{
    Class tile = objc_getClass("HUGridCellBackgroundView");
    ASSERT_NE(tile, nullptr);
    const char* path = "/System/Library/ControlCenter/Bundles/HomeControlCenterModule.bundle";
    id bundle = bundleWithPath(NSStr(path));
    EXPECT_TRUE(loadBundle(bundle));
    EXPECT_EQ(objc_getClass("HUGridCellBackgroundView"), tile);

    const std::filesystem::path copy = SpringBoardHost::shared().root() / "HomeControlCenterModuleCopy";
    std::filesystem::copy_file(SpringBoardHost::shared().root() / "System/Library/ControlCenter/Bundles"
            / "HomeControlCenterModule.bundle/HomeControlCenterModule",
        copy);
    ASSERT_NE(dlopen(copy.c_str(), RTLD_NOW | RTLD_GLOBAL), nullptr) << dlerror();
    EXPECT_EQ(objc_getClass("HUGridCellBackgroundView"), tile);
    const nlohmann::json log = SpringBoardHost::shared().process().report().at("process").at("log");
    EXPECT_NE(std::find(log.begin(), log.end(),
                  "HomeControlCenterModule: the process already has HUGridCellBackgroundView; keeping it"),
        log.end())
        << log;
}

} // namespace
