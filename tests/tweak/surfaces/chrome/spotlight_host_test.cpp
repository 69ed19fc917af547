// Spotlight's search screen on its own host classes: each case boots a Spotlight process in a
// fork of the test (so the tweak loader opens the real Lumiqa.dylib and installs Spotlight's
// group) on a new device root with "enabled" on and the case's switches, then shows the screen
// as the app does (it appears, then moves into a window) and looks at the field, the keyboard
// backdrop and the result icons.
#include "tests/support/CaseName.h"
#include "tests/support/ForkedChild.h"
#include "tests/support/TemporaryRoot.h"
#include "tests/support/ViewProbes.h"

#include "sim/process/HostProcess.h"

#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/Geometry.h"
#include "platform/runtime/Ref.h"
#include "platform/toolkit/CGColor.h"
#include "platform/toolkit/CGPath.h"
#include "platform/toolkit/ConstraintMessages.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/LayoutConstraints.h"
#include "platform/toolkit/ViewMessages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ostream>

namespace {

constexpr double kShadowRadius = 7; // not the default, so the shadow shows it was read

struct Case {
    const char* name;
    bool spotlightEffects;
    bool iconEffects;
};

const Case kCases[] = {
    { "SpotlightEffectsOnIconEffectsOff", true, false },
    { "SpotlightEffectsOffIconEffectsOn", false, true },
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class SpotlightHost : public ::testing::TestWithParam<Case> { };

id make(const char* className) { return objc_autorelease(send<id()>(objc_getClass(className), sel("new"))); }

bool hiddenOf(id view) { return send<bool()>(view, sel("hidden")); }

// Out of its window and back: the second move to a window.
void moveAgain(id view)
{
    id parent = send<id()>(view, sel("superview"));
    send<void()>(view, sel("removeFromSuperview"));
    send<void(id)>(parent, sel("addSubview:"), view);
}

size_t materialViewsIn(id view)
{
    const std::vector<id> subviews = subviewsOf(view);
    Class material = objc_getClass("MTMaterialView");
    return static_cast<size_t>(std::count_if(
        subviews.begin(), subviews.end(), [material](id subview) { return object_isKindOfClass(subview, material); }));
}

void checkBackdrop(const Case& c, id screen)
{
    // The host shows it as the screen appears; while the switch is on it stays hidden.
    id backdrop = send<id()>(screen, sel("keyboardVisualEffectView"));
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(hiddenOf(backdrop), c.spotlightEffects);
    EXPECT_EQ(send<bool()>(layerOf(backdrop), sel("hidden")), c.spotlightEffects) << "what the screen shows";
    send<void(bool)>(backdrop, sel("setHidden:"), true);
    EXPECT_TRUE(hiddenOf(backdrop));

    // Any keyboard backdrop of the process, not only the screen's.
    id other = make("UIKBVisualEffectView");
    send<void(bool)>(other, sel("setHidden:"), false);
    EXPECT_EQ(hiddenOf(other), c.spotlightEffects);
    EXPECT_EQ(send<bool()>(layerOf(other), sel("hidden")), c.spotlightEffects);
}

void checkField(const Case& c, id field)
{
    id blur = send<id()>(field, sel("blurView"));
    ASSERT_NE(blur, nullptr);
    id glass = send<id()>(field, sel("overlayGlassView"));
    EXPECT_EQ(hiddenOf(blur), c.spotlightEffects);
    if (!c.spotlightEffects) {
        EXPECT_EQ(glass, nullptr);
        EXPECT_EQ(materialViewsIn(field), 0u);
        return;
    }
    ASSERT_NE(glass, nullptr);
    EXPECT_TRUE(object_isKindOfClass(glass, objc_getClass("MTMaterialView")));
    const std::vector<id> subviews = subviewsOf(field);
    const auto blurAt = std::find(subviews.begin(), subviews.end(), blur);
    ASSERT_NE(blurAt, subviews.end());
    ASSERT_NE(blurAt + 1, subviews.end());
    EXPECT_EQ(*(blurAt + 1), glass) << "directly above the blur";

    id layer = layerOf(glass);
    EXPECT_EQ(send<double()>(layer, sel("cornerRadius")), 19);
    EXPECT_EQ(borderWidthOf(layer), 0.75);
    EXPECT_EQ(textOf(cornerCurveOf(layer)), "circular");
    double rgba[4] {};
    ASSERT_TRUE(CGColorGetRGBA(borderColorOf(layer), rgba));
    EXPECT_EQ(rgba[0], 1);
    EXPECT_DOUBLE_EQ(rgba[3], 0.1);
    EXPECT_TRUE(masksToBounds(layer));
    EXPECT_FALSE(translatesAutoresizingMaskIntoConstraints(glass));
    EXPECT_EQ(shadowRadiusOf(layer), kShadowRadius);
    EXPECT_TRUE(invertsShadow(layer));
    // Shaded at the size the pins give it, not as an empty path.
    const CGRect blurFrame = frameOf(blur);
    EXPECT_GT(blurFrame.size.width, 0);
    EXPECT_EQ(frameOf(glass), blurFrame);
    EXPECT_EQ(CGPathGetBoundingBox(shadowPathOf(layer)), send<CGRect()>(layer, sel("bounds")));

    moveAgain(field);
    EXPECT_EQ(send<id()>(field, sel("overlayGlassView")), glass);
    EXPECT_EQ(materialViewsIn(field), 1u) << "a second move makes no second glass";

    // A day of searches: the field leaves its window and comes back each time, and the glass
    // keeps its four pins to the blur.
    EXPECT_EQ(device::activeConstraintCount(glass), 4);
    for (int search = 0; search < 100; ++search)
        moveAgain(field);
    EXPECT_EQ(device::activeConstraintCount(glass), 4);
    send<void()>(field, sel("layoutIfNeeded"));
    EXPECT_EQ(frameOf(glass), frameOf(blur));
}

// Runs in the child: its failures print there, and its exit code says whether there were any.
void checkSearchScreen(const Case& c)
{
    AutoreleasePool pool;
    id window = send<id(CGRect)>(
        send<id()>(objc_getClass("UIWindow"), sel("alloc")), sel("initWithFrame:"), CGRectMake(0, 0, 390, 844))
                    ->autorelease();
    makeKeyAndVisible(window);

    // The screen appears before its field moves to the window.
    id screen = make("SPUIUnifiedFieldViewController");
    viewWillAppear(screen, false);
    setRootViewController(window, screen);
    checkField(c, field(screen, "_searchField"));
    checkBackdrop(c, screen);

    // A field without a blur keeps its host look.
    id bare = send<id(CGRect)>(
        send<id()>(objc_getClass("SPUITextField"), sel("alloc")), sel("initWithFrame:"), CGRectMake(16, 300, 358, 38))
                  ->autorelease();
    const Ref<Object> blur(send<id()>(bare, sel("blurView")));
    send<void()>(blur.get(), sel("removeFromSuperview"));
    clearField(bare, "_blurView");
    send<void(id)>(window, sel("addSubview:"), bare);
    EXPECT_EQ(send<id()>(bare, sel("overlayGlassView")), nullptr);
    EXPECT_EQ(materialViewsIn(bare), 0u);

    // The result icons follow "iconEffects", whatever "spotlightEffects" says.
    size_t icons = 0;
    for (id result : subviewsOf(viewOf(screen))) {
        if (!object_isKindOfClass(result, objc_getClass("SPUISearchResultView")))
            continue;
        ++icons;
        EXPECT_EQ(send<id()>(field(result, "_iconImageView"), sel("overlayGlassView")) != nullptr, c.iconEffects);
    }
    EXPECT_GT(icons, 0u);
}

TEST_P(SpotlightHost, TheSearchScreenFollowsItsSwitches)
{
    const Case& c = GetParam();
    TemporaryRoot root;
    root.writeSetting("enabled", "-bool", "true");
    root.writeSetting("spotlightEffects", "-bool", c.spotlightEffects ? "true" : "false");
    root.writeSetting("iconEffects", "-bool", c.iconEffects ? "true" : "false");
    root.writeSetting("shadowRadius", "-int", "7");
    ForkedChild child([&] {
        device::setRoot(root.path());
        sim::HostProcess process(root.path(), "com.apple.Spotlight");
        process.boot();
        checkSearchScreen(c);
        std::fflush(stdout);
        return ::testing::Test::HasFailure() ? 1 : 0;
    });
    EXPECT_EQ(child.wait(), 0) << "see the child's failures above";
}

INSTANTIATE_TEST_SUITE_P(Switches, SpotlightHost, ::testing::ValuesIn(kCases), CaseName());

} // namespace
