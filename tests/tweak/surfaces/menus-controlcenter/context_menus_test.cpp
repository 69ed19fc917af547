// Context menus in the booted home screen, opened by a long press through the toolkit's
// recogniser: the list on glass over the host's hidden background and shadow, the strips
// without their backgrounds and the container's dimming blur hidden while "menuEffects" is on;
// the host's own look while it is off.
#include "tests/support/ContextMenuProbe.h"
#include "tests/support/GlassChecks.h"
#include "tests/support/SpringBoardHost.h"

#include "hosts/springboard/menus/SBIconView.h"

#include "platform/foundation/Geometry.h"
#include "platform/materials/MaterialMessages.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/ConstraintMessages.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/LayoutPass.h"
#include "platform/toolkit/ViewMessages.h"

namespace {

using namespace menu_probe;

using ContextMenus = SpringBoardTest;

// The home screen's icon for Messages, held down in a new window until its menu is up.
id openIconMenu(id window)
{
    id icon = SBIconViewMake(CGRectMake(116, 260, 60, 60), "Messages", "message.fill", nullptr);
    addSubview(window, icon);
    longPress(icon);
    return device::presentedContextMenuInWindow(window);
}

id newWindow()
{
    Ref<Object> window = makeWindow();
    SpringBoardHost::shared().keepWindow(window.get());
    return window.get();
}

TEST_F(ContextMenus, AnIconsMenuSitsOnGlassTallerThanItsClipWithTheHostsLookHidden)
{
    id window = newWindow();
    id container = openIconMenu(window);
    ASSERT_NE(container, nullptr) << "the long press opened no menu";
    layoutPass(window);
    id list = listOf(container);
    id background = backgroundViewOf(list);
    id clip = send<id()>(list, SEL_("materialClipView"));
    id material = materialViewOf(list);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(subviewsOf(list).front(), clip) << "behind every other subview";
    EXPECT_EQ(subviewsOf(clip), std::vector<id> { material });

    EXPECT_EQ(alphaOf(send<id()>(list, SEL_("shadowView"))), 0.0);
    EXPECT_EQ(alphaOf(background), 0.0);
    for (id layer : { layerOf(background), layerOf(clip) }) {
        EXPECT_EQ(cornerRadiusOf(layer), 24.0);
        EXPECT_TRUE(hasContinuousCorners(layer));
        EXPECT_TRUE(masksToBounds(layer));
    }
    EXPECT_EQ(glass::rgbaOf(backgroundColorOf(layerOf(clip)))[3], 0.0) << "clear";
    EXPECT_FALSE(translatesAutoresizingMaskIntoConstraints(clip));

    EXPECT_EQ(recipeOf(material), 21);
    EXPECT_EQ(weightingOf(material), 0.5);
    EXPECT_TRUE(clipsToBounds(material));
    const CGRect covered = frameOf(background);
    EXPECT_GT(covered.size.height, 0);
    EXPECT_EQ(frameOf(clip), covered) << "the clip covers the host's background";
    EXPECT_EQ(frameOf(material), CGRectMake(0, 0, covered.size.width, covered.size.height + 40));
    EXPECT_EQ(shadowPathOf(layerOf(clip)), nullptr) << "SpringBoard's list has no inner shadow";
    EXPECT_EQ(shadowPathOf(layerOf(material)), nullptr);

    id header = send<id()>(list, SEL_("headerView"));
    EXPECT_EQ(alphaOf(send<id()>(header, SEL_("bgView"))), 0.0);
    EXPECT_TRUE(hiddenOf(send<id()>(send<id()>(header, SEL_("titleView")), SEL_("bgView"))));
    EXPECT_EQ(alphaOf(subviewOfClass(container, "UIVisualEffectView")), 0.0) << "the dimming blur";
}

TEST_F(ContextMenus, WithMenuEffectsOffTheMenuIsTheHostsOwnAndItsTitleStripsKeepTheirBackgrounds)
{
    setSetting("menuEffects", false);
    id window = newWindow();
    id container = openOptionsMenu(window);
    ASSERT_NE(container, nullptr);
    layoutPass(window);
    id list = listOf(container);
    EXPECT_EQ(send<id()>(list, SEL_("materialClipView")), nullptr);
    EXPECT_EQ(subviewsOf(list).front(), send<id()>(list, SEL_("shadowView")));
    EXPECT_EQ(alphaOf(backgroundViewOf(list)), 1.0);
    EXPECT_EQ(alphaOf(subviewOfClass(container, "UIVisualEffectView")), 1.0);
    id header = send<id()>(list, SEL_("headerView"));
    EXPECT_EQ(alphaOf(send<id()>(header, SEL_("bgView"))), 1.0);
    EXPECT_FALSE(hiddenOf(send<id()>(send<id()>(header, SEL_("titleView")), SEL_("bgView"))));

    ASSERT_TRUE(device::tapContextMenuRow(window, "Share"));
    EXPECT_FALSE(hiddenOf(send<id()>(send<id()>(list, SEL_("submenuTitleView")), SEL_("bgView"))));
}

// The title strips follow the switch at each configuration, not at the menu's opening.
TEST_F(ContextMenus, TheSubmenuTitleStripsBackgroundFollowsTheSwitchAsTheSubmenuOpens)
{
    id window = newWindow();
    id list = listOf(openOptionsMenu(window));
    ASSERT_TRUE(device::tapContextMenuRow(window, "Share"));
    id strip = send<id()>(list, SEL_("submenuTitleView"));
    EXPECT_TRUE(hiddenOf(send<id()>(strip, SEL_("bgView"))));

    setSetting("menuEffects", false);
    send<void(id)>(strip, SEL_("setBackgroundMaterialGroupName:"), NSStr("UIContextMenu"));
    EXPECT_FALSE(hiddenOf(send<id()>(strip, SEL_("bgView"))));
}

TEST_F(ContextMenus, DismissalMovesTheListOutOfItsWindowAndLeavesASecondPairInFront)
{
    id window = newWindow();
    id container = openOptionsMenu(window);
    const Ref<Object> list(listOf(container));
    id firstClip = send<id()>(list.get(), SEL_("materialClipView"));
    send<void()>(container, SEL_("dismissMenu"));
    ASSERT_EQ(device::presentedContextMenuInWindow(window), nullptr);

    id secondClip = send<id()>(list.get(), SEL_("materialClipView"));
    ASSERT_NE(secondClip, firstClip);
    const std::vector<id> subviews = subviewsOf(list.get());
    ASSERT_GE(subviews.size(), 2u);
    EXPECT_EQ(subviews[0], secondClip) << "the newer pair goes behind the earlier one";
    EXPECT_EQ(subviews[1], firstClip);
    EXPECT_EQ(subviewsOf(secondClip), std::vector<id> { materialViewOf(list.get()) });
    EXPECT_EQ(subviewsOf(firstClip).size(), 1u);
}

// Only the container's own subviews are effect views it hides: one a layer down is someone
// else's, and a subclass counts as an effect view.
TEST_F(ContextMenus, TheContainerHidesItsDirectEffectViewsAndSubclassesButNotNestedOnes)
{
    static Class derived = defineClass({
        .name = "MenuTestDerivedEffectView",
        .superclass = objc_getClass("UIVisualEffectView"),
    });
    id window = newWindow();
    id container = openOptionsMenu(window);
    id direct = glass::makeView("MenuTestDerivedEffectView", CGRectMake(0, 0, 10, 10));
    id holder = glass::makeView("UIView", CGRectMake(0, 0, 10, 10));
    id nested = glass::makeView("UIVisualEffectView", CGRectMake(0, 0, 10, 10));
    addSubview(holder, nested);
    addSubview(container, direct);
    addSubview(container, holder);
    setNeedsLayout(container);
    layoutPass(window);
    EXPECT_EQ(alphaOf(direct), 0.0);
    EXPECT_EQ(alphaOf(nested), 1.0);
    EXPECT_EQ(object_getClass(direct), derived);
}

// A list without the host's background has nothing to pin the glass to: the host's look stays
// as it is, nothing is added and no constraint is made.
TEST_F(ContextMenus, AListWithoutABackgroundViewKeepsTheHostsLook)
{
    static Class bare = defineClass({
        .name = "MenuTestBareListView",
        .superclass = objc_getClass("_UIContextMenuListView"),
        .methods = {
            { "backgroundView", +[](id, SEL) -> id { return nullptr; } },
        },
    });
    id list = glass::makeView(class_getName(bare), CGRectMake(0, 0, 250, 132));
    const size_t subviewsBefore = subviewsOf(list).size();
    moveIntoWindow(list);
    EXPECT_EQ(send<id()>(list, SEL_("materialClipView")), nullptr);
    EXPECT_EQ(materialViewOf(list), nullptr);
    EXPECT_EQ(subviewsOf(list).size(), subviewsBefore);
    EXPECT_EQ(alphaOf(send<id()>(list, SEL_("shadowView"))), 1.0);
}

} // namespace
