// The context-menu rows of the Settings app's and Spotlight's groups, on the toolkit's own menu
// classes: each case boots a process with that identity (so the tweak loader installs that
// group, through the real Lumiqa.dylib) in a fork of the test, on a new device root with
// "enabled" on and "menuEffects" as the case says, opens a menu by a long press and reports
// what it finds. The Settings app's copy works without the switch and shades the clip view;
// Spotlight's follows the switch and shades the material.
#include "tests/support/CaseName.h"
#include "tests/support/ContextMenuProbe.h"
#include "tests/support/ForkedChild.h"
#include "tests/support/TemporaryRoot.h"

#include "sim/process/HostProcess.h"

#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/Geometry.h"
#include "platform/materials/MaterialMessages.h"
#include "platform/toolkit/CGPath.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/LayoutPass.h"
#include "platform/toolkit/ViewMessages.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>

namespace {

using namespace menu_probe;

enum class Shaded { None, ClipView, MaterialView };

struct Case {
    const char* name;
    const char* bundleIdentifier;
    bool menuEffects;
    bool glass;        // the list on glass, its container's blur hidden
    bool headerHidden; // the header's background
    Shaded shaded;     // whose layer carries the inner shadow, sized to it after layout
    bool titlesHidden; // title and submenu title backgrounds (none: those rows are not installed)
};

const Case kCases[] = {
    { "SettingsAppMenuEffectsOn", "com.apple.Preferences", true, true, true, Shaded::ClipView, true },
    { "SettingsAppMenuEffectsOff", "com.apple.Preferences", false, true, true, Shaded::ClipView, false },
    { "SpotlightMenuEffectsOn", "com.apple.Spotlight", true, true, false, Shaded::MaterialView, false },
    { "SpotlightMenuEffectsOff", "com.apple.Spotlight", false, false, false, Shaded::None, false },
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class AppMenus : public ::testing::TestWithParam<Case> { };

// Runs in the child: its failures print there, and its exit code says whether there were any.
void checkMenu(const Case& c)
{
    AutoreleasePool pool;
    id window = send<id(CGRect)>(
        send<id()>(objc_getClass("UIWindow"), sel("alloc")), sel("initWithFrame:"), CGRectMake(0, 0, 390, 844))
                    ->autorelease();
    makeKeyAndVisible(window);
    id container = openOptionsMenu(window);
    ASSERT_NE(container, nullptr);
    // The first pass sizes the glass; the second finds the shadow drawn before that stale.
    device::runLayoutPass(window);
    device::runLayoutPass(window);
    id list = listOf(container);
    id clip = send<id()>(list, sel("materialClipView"));
    id material = materialViewOf(list);
    EXPECT_EQ(clip != nullptr, c.glass);
    EXPECT_EQ(alphaOf(backgroundViewOf(list)), c.glass ? 0.0 : 1.0);
    EXPECT_EQ(alphaOf(subviewOfClass(container, "UIVisualEffectView")), c.glass ? 0.0 : 1.0);
    if (c.glass) {
        EXPECT_EQ(subviewsOf(list).front(), clip);
        EXPECT_EQ(subviewsOf(clip), std::vector<id> { material });
        EXPECT_EQ(recipeOf(material), 21);
    }
    id header = send<id()>(list, sel("headerView"));
    EXPECT_EQ(alphaOf(send<id()>(header, sel("bgView"))), c.headerHidden ? 0.0 : 1.0);
    EXPECT_EQ(hiddenOf(send<id()>(send<id()>(header, sel("titleView")), sel("bgView"))), c.titlesHidden);

    id clipShadow = shadowPathOf(layerOf(clip));
    id materialShadow = shadowPathOf(layerOf(material));
    EXPECT_EQ(clipShadow != nullptr, c.shaded == Shaded::ClipView);
    EXPECT_EQ(materialShadow != nullptr, c.shaded == Shaded::MaterialView);
    if (c.shaded != Shaded::None) {
        id shaded = c.shaded == Shaded::ClipView ? clip : material;
        const CGRect bounds = boundsOf(shaded);
        EXPECT_GT(bounds.size.height, 0);
        EXPECT_EQ(CGPathGetBoundingBox(c.shaded == Shaded::ClipView ? clipShadow : materialShadow), bounds)
            << "the inner shadow follows the size the constraints gave";
        EXPECT_TRUE(invertsShadow(layerOf(shaded)));
    }

    ASSERT_TRUE(device::tapContextMenuRow(window, "Share"));
    EXPECT_EQ(hiddenOf(send<id()>(send<id()>(list, sel("submenuTitleView")), sel("bgView"))), c.titlesHidden);
}

TEST_P(AppMenus, TheGroupsMenuRowsActAsItsVariantSays)
{
    const Case& c = GetParam();
    TemporaryRoot root;
    root.writeSetting("enabled", "-bool", "true");
    root.writeSetting("menuEffects", "-bool", c.menuEffects ? "true" : "false");
    ForkedChild child([&] {
        device::setRoot(root.path());
        sim::HostProcess process(root.path(), c.bundleIdentifier);
        process.boot();
        checkMenu(c);
        std::fflush(stdout);
        return ::testing::Test::HasFailure() ? 1 : 0;
    });
    EXPECT_EQ(child.wait(), 0) << "see the child's failures above";
}

INSTANTIATE_TEST_SUITE_P(Groups, AppMenus, ::testing::ValuesIn(kCases), CaseName());

} // namespace
