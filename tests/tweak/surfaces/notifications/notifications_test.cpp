// The notification list through the real install path: platters, toggles and action buttons
// on glass over the look their host has just given them, labels and glyphs drawn without the
// host's filters, and the stack's dimming cleared, each under its own switch.
#include "tests/support/ColourComponents.h"
#include "tests/support/GlassChecks.h"
#include "tests/support/SpringBoardHost.h"

#include "platform/foundation/Geometry.h"
#include "platform/materials/MaterialMessages.h"
#include "platform/toolkit/ControlMessages.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/UIColor.h"
#include "platform/toolkit/ViewMessages.h"

#include <array>
#include <string>

namespace {

using glass::MaterialValues;
using glass::valuesOf;

using Notifications = SpringBoardTest;

constexpr CGAffineTransform kFront = CGAffineTransformIdentity;
constexpr CGAffineTransform kSecondInStack { 0.95, 0, 0, 0.95, 0, 0 };

id colourOf(double red, double green, double blue, double alpha) { return UIColorWithRGBA(red, green, blue, alpha); }

constexpr std::array<double, 4> kClear { 0, 0, 0, 0 };
constexpr std::array<double, 4> kRed { 1, 0, 0, 1 };

bool hasFilters(id view) { return filtersOf(glass::layerOf(view)) != nullptr; }

TEST_F(Notifications, TheDimmingOverlaysColourIsClearWhileOnAndTheCallersWhileOff)
{
    id overlay = glass::makeView("NCNotificationListStackDimmingOverlayView", CGRectMake(0, 0, 358, 68));
    setSetting("notificationEffects", false);
    setBackgroundColor(overlay, colourOf(1, 0, 0, 1));
    EXPECT_EQ(rgbaOf(backgroundColorOf(overlay)), kRed) << "off: the host's getter and setter";

    // The host still holds red; on, the getter answers clear without asking it.
    setSetting("notificationEffects", true);
    EXPECT_EQ(rgbaOf(backgroundColorOf(overlay)), kClear);
    setSetting("notificationEffects", false);
    EXPECT_EQ(rgbaOf(backgroundColorOf(overlay)), kRed);

    // On, whatever the caller passes, the host stores clear: so the layer draws nothing.
    setSetting("notificationEffects", true);
    setBackgroundColor(overlay, colourOf(1, 0, 0, 1));
    setSetting("notificationEffects", false);
    EXPECT_EQ(rgbaOf(backgroundColorOf(overlay)), kClear);
    EXPECT_EQ(glass::rgbaOf(backgroundColorOf(glass::layerOf(overlay))), kClear);
}

TEST_F(Notifications, TheHostsOwnDimmingOfAStackedNotificationIsClearedWhileOn)
{
    for (bool notificationEffects : { false, true }) {
        SCOPED_TRACE(notificationEffects ? "notificationEffects on" : "notificationEffects off");
        setSetting("notificationEffects", notificationEffects);
        id notification = glass::makeView("NCNotificationViewControllerView", CGRectMake(16, 280, 358, 68));
        send<void(CGAffineTransform)>(notification, SEL_("setStackTransform:"), kSecondInStack);
        layoutPass(moveIntoWindow(notification));
        id overlay = field(notification, "_stackDimmingView");
        const std::array<double, 4> shade = glass::rgbaOf(backgroundColorOf(glass::layerOf(overlay)));
        EXPECT_EQ(shade[3] > 0, !notificationEffects) << "alpha " << shade[3];
    }
}

// After every configureStackDimmingForTransform: the dimming view is hidden exactly while the
// switch is on, wherever the notification sits: also at the front with the switch off, where
// the host itself hides it.
TEST_F(Notifications, TheStackDimmingViewFollowsTheSwitchAfterEveryConfiguration)
{
    struct Case {
        const char* label;
        CGAffineTransform transform;
        bool notificationEffects;
    };
    const Case cases[] = {
        { "front, off", kFront, false },
        { "front, on", kFront, true },
        { "stacked, off", kSecondInStack, false },
        { "stacked, on", kSecondInStack, true },
    };
    id notification = glass::makeView("NCNotificationViewControllerView", CGRectMake(16, 200, 358, 68));
    id dimming = field(notification, "_stackDimmingView");
    ASSERT_NE(dimming, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        setSetting("notificationEffects", c.notificationEffects);
        for (bool hiddenBefore : { false, true }) {
            setHidden(dimming, hiddenBefore);
            send<void(CGAffineTransform)>(notification, SEL_("configureStackDimmingForTransform:"), c.transform);
            EXPECT_EQ(isHidden(dimming), c.notificationEffects);
        }
    }
}

// One retuned material: how to make its owner, how to make the host (re)style it, which view
// is retuned, the gate, and the material's look from the host and after the retune.
struct Surface {
    const char* label;
    id (*make)();
    void (*restyle)(id owner);
    id (*material)(id owner);
    const char* gate;
    MaterialValues hostLook;
    MaterialValues retuned;
};

void moveAndLayOut(id view)
{
    removeFromSuperview(view);
    layoutPass(moveIntoWindow(view));
}

// Retune A: the dynamic recipe stays the host's; only the layer's masking (which is the view's
// clipping) is set.
const Surface kToggle { "toggle control (A)",
    [] { return glass::makeView("NCToggleControl", CGRectMake(160, 156, 124, 30)); }, moveAndLayOut,
    [](id toggle) { return send<id()>(toggle, SEL_("_backgroundMaterialView")); }, "notificationEffects",
    { false, true, 2, 1.0, "notificationToggles", "notificationToggles", false },
    { true, true, 21, 0.25, "", "", true } };

// Retune B: in-place filtering and the dynamic recipe stay the host's.
const Surface kPlatter { "platter (B)", [] { return glass::makeView("PLPlatterView", CGRectMake(16, 200, 358, 68)); },
    moveAndLayOut, backgroundViewOf, "notificationEffects", { false, true, 1, 1.0, "platters", "platters", false },
    { false, true, 21, 0.5, "", "", true } };

const Surface kPlatterAction { "platter action button (B)",
    [] { return glass::makeView("PLPlatterActionButton", CGRectMake(16, 560, 175, 40)); },
    [](id button) { layoutPass(moveIntoWindow(button)); }, backgroundViewOf, "notificationEffects",
    { false, true, 1, 1.0, "platterActions", "platterActions", false }, { false, true, 21, 0.5, "", "", true } };

const Surface kCellAction { "cell action button (B)",
    [] { return glass::makeView("NCNotificationListCellActionButton", CGRectMake(198, 0, 76, 68)); },
    [](id button) { layoutPass(moveIntoWindow(button)); }, backgroundViewOf, "notificationEffects",
    { false, true, 1, 1.0, "cellActions", "cellActions", false }, { false, true, 21, 0.5, "", "", true } };

// Retune C, under the widgets' switch.
const Surface kShortLook { "short-look button (C)",
    [] { return glass::makeView("WGShortLookStyleButton", CGRectMake(258, 10, 88, 26)); },
    [](id button) { layoutPass(moveIntoWindow(button)); }, [](id button) { return field(button, "_backgroundView"); },
    "widgetEffects", { false, true, 1, 1.0, "shortLook", "shortLook", false }, { true, false, 21, 0.5, "", "", true } };

const Surface* const kSurfaces[] = { &kToggle, &kPlatter, &kPlatterAction, &kCellAction, &kShortLook };

// The host's look is spoiled first (once the material exists), so only the host's own styling
// can bring it back.
MaterialValues valuesAfterRestyle(const Surface& surface)
{
    id owner = surface.make();
    surface.restyle(owner);
    id material = surface.material(owner);
    EXPECT_NE(material, nullptr);
    setRecipe(material, 7L);
    surface.restyle(owner);
    return valuesOf(material);
}

TEST_F(Notifications, EachMaterialIsRetunedUnderItsOwnSwitchOnly)
{
    for (bool notificationEffects : { false, true }) {
        for (bool widgetEffects : { false, true }) {
            setSetting("notificationEffects", notificationEffects);
            setSetting("widgetEffects", widgetEffects);
            for (const Surface* surface : kSurfaces) {
                SCOPED_TRACE(std::string(surface->label) + (notificationEffects ? ", notifications on" : ", off")
                    + (widgetEffects ? ", widgets on" : ", off"));
                const bool on = std::string(surface->gate) == "widgetEffects" ? widgetEffects : notificationEffects;
                EXPECT_EQ(valuesAfterRestyle(*surface), on ? surface->retuned : surface->hostLook);
            }
        }
    }
}

TEST_F(Notifications, ASecondRestyleLeavesEachMaterialAsTheFirst)
{
    for (const Surface* surface : kSurfaces) {
        SCOPED_TRACE(surface->label);
        id owner = surface->make();
        surface->restyle(owner);
        id material = surface->material(owner);
        const MaterialValues first = valuesOf(material);
        const long subviews = static_cast<long>(glass::subviewsOf(owner).size());
        surface->restyle(owner);
        EXPECT_EQ(valuesOf(material), first);
        EXPECT_EQ(first, surface->retuned);
        EXPECT_EQ(static_cast<long>(glass::subviewsOf(owner).size()), subviews);
    }
}

// Each label or glyph the host draws through a filter, and the switch that takes it away.
TEST_F(Notifications, FilteredLabelsAndGlyphsAreDrawnUnfilteredUnderTheirSwitch)
{
    struct Case {
        const char* label;
        const char* owner;
        CGRect frame;
        id (*view)(id owner);
        const char* gate;
    };
    const Case cases[] = {
        { "toggle glyph", "NCToggleControl", CGRectMake(160, 156, 124, 30),
            [](id toggle) { return send<id()>(toggle, SEL_("_glyphView")); }, "notificationEffects" },
        { "toggle title", "NCToggleControl", CGRectMake(160, 156, 124, 30),
            [](id toggle) { return send<id()>(toggle, SEL_("_titleLabel")); }, "notificationEffects" },
        { "action title", "PLPlatterActionButton", CGRectMake(16, 560, 175, 40),
            [](id button) { return titleLabelOf(button); }, "notificationEffects" },
        { "time stamp", "NCNotificationSeamlessContentView", CGRectMake(0, 0, 358, 68),
            [](id content) { return field(content, "_importantTextLabel"); }, "notificationEffects" },
        { "short-look background", "WGShortLookStyleButton", CGRectMake(258, 10, 88, 26),
            [](id button) { return field(button, "_backgroundView"); }, "widgetEffects" },
    };
    for (const Case& c : cases) {
        for (bool on : { false, true }) {
            SCOPED_TRACE(std::string(c.label) + (on ? ", on" : ", off"));
            setSetting("notificationEffects", !on);
            setSetting("widgetEffects", !on);
            setSetting(c.gate, on);
            id owner = glass::makeView(c.owner, c.frame);
            layoutPass(moveIntoWindow(owner));
            layoutPass(windowOf(owner)); // the host filters again at every layout
            ASSERT_NE(c.view(owner), nullptr);
            EXPECT_EQ(hasFilters(c.view(owner)), !on);
        }
    }
}

// A field holding no view is the same to the tweak as a missing one: only its steps go.
TEST_F(Notifications, AContentViewWithoutItsTimeStampIsLaidOutByTheHostAlone)
{
    id content = glass::makeView("NCNotificationSeamlessContentView", CGRectMake(0, 0, 358, 68));
    clearField(content, "_importantTextLabel");
    layoutPass(moveIntoWindow(content));
    EXPECT_NE(frameOf(field(content, "_primaryLabel")), CGRectZero) << "the host's layout ran";
    EXPECT_NE(frameOf(field(content, "_secondaryLabel")), CGRectZero) << "the host's layout ran";
}

} // namespace
