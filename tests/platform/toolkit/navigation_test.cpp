// Navigation: the controller's stack and the appearance calls of its changes, the bar's
// contents for the top of the stack, and the two ways the back button pops.
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/ControlMessages.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/TextMessages.h"
#include "platform/toolkit/TouchSimulation.h"
#include "platform/toolkit/UIFont.h"
#include "platform/toolkit/UINavigationBar.h"
#include "platform/toolkit/UINavigationController.h"
#include "platform/toolkit/UINavigationItem.h"
#include "platform/toolkit/UIScrollView.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/UIViewController.h"
#include "platform/toolkit/UIWindow.h"
#include "platform/toolkit/ViewMessages.h"
#include "platform/toolkit/internal/ObjectArrays.h"
#include "tests/support/UniqueNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The recording controllers and the bar button target both append here, so one list shows the
// order across them. It is a global, so it is cleared in SetUp and again once a navigation is
// shown.
std::vector<std::string> gCalls;

// Phase is a template argument because a method implementation is a plain function with no
// captured state: each phase gets a function of its own with the signature the runtime calls. The
// title is read at the time of the call, so it must be set before the controller goes on screen.
// The superclass's method is not called.
template<const char* Phase>
void record(id self, SEL, bool)
{
    gCalls.push_back(std::string(NSStringView(titleOf(self))) + " " + Phase);
}

// A string literal cannot be a template argument, but the address of a named array with static
// storage can, so the phases are spelled out as arrays.
constexpr char kWillAppear[] = "will appear";
constexpr char kDidAppear[] = "did appear";
constexpr char kWillDisappear[] = "will disappear";
constexpr char kDidDisappear[] = "did disappear";

// A controller that records its appearance calls under its title.
Class recordingControllerClass()
{
    // The static defines the class at the first call and hands the same one back later. The
    // temporary string behind c_str() lives until the end of this full expression, which covers
    // the call to defineClass.
    static Class cls = defineClass({
        .name = uniqueName("NavigatedVC").c_str(),
        .superclass = UIViewControllerClass(),
        .methods = {
            { "viewWillAppear:", record<kWillAppear> },
            { "viewDidAppear:", record<kDidAppear> },
            { "viewWillDisappear:", record<kWillDisappear> },
            { "viewDidDisappear:", record<kDidDisappear> },
        },
    });
    return cls;
}

// A target for bar button items that records the sender of its action.
Class actionTargetClass()
{
    static Class cls = defineClass({
        .name = uniqueName("BarTarget").c_str(),
        .superclass = objc_getClass("NSObject"),
        .methods = {
            { "edit:", +[](id, SEL, id sender) {
                // The sender's title tells who sent the action: a sender not titled "Edit" logs
                // plain "edit", so the bar test fails for a wrong sender as well as for an action
                // that never came.
                gCalls.push_back(NSStringView(titleOf(sender)) == "Edit" ? "edit from the item" : "edit");
            } },
        },
    });
    return cls;
}

std::vector<Ref<Object>> arrayItems(id array) { return device::objectsOfArray(array); }

// Tests make controllers with controller(), put a navigation on screen with shownNavigation() and
// then push and pop. Objects are passed around as plain ids, which stay valid because the pool or
// the window holds them until the test ends.
class Navigation : public ::testing::Test {
protected:
    void SetUp() override
    {
        gCalls.clear();
        device::resetTouchForTesting();
    }

    static id controller(const char* title)
    {
        // "new" gives an owned reference; autorelease hands it to m_pool, so the plain id stays
        // valid for the whole test, even after the controller has been popped.
        id made = send<id()>(recordingControllerClass(), SEL_("new"))->autorelease();
        setTitle(made, NSStr(title));
        return made;
    }

    // A navigation controller over `root`, its view shown in a window.
    id shownNavigation(id root)
    {
        id navigation = send<id(id)>(
            send<id()>(UINavigationControllerClass(), SEL_("alloc")), SEL_("initWithRootViewController:"), root)
                            ->autorelease();
        // The window takes its frame from the navigation's view, so the view fills it. adopt takes
        // over the reference from alloc without another retain, and a second call in the same test
        // replaces the window before it.
        m_window = adopt(send<id(CGRect)>(
            send<id()>(UIWindowClass(), SEL_("alloc")), SEL_("initWithFrame:"), frameOf(viewOf(navigation))));
        addSubview(m_window, viewOf(navigation));
        // Adding the view may already have logged the root's appearance; clearing afterwards makes
        // the log start with the test's own first change.
        gCalls.clear();
        return navigation;
    }

    // Both changes are asked for as animated, yet the tests check the stack and the log right
    // after the call without running a run loop. They rely on the change and its appearance calls
    // being complete on return.
    static void push(id navigation, id controller) { pushViewController(navigation, controller, true); }
    static id pop(id navigation) { return popViewController(navigation, true); }

    // The bar's buttons, laid out.
    static std::vector<Ref<Object>> barButtons(id navigation)
    {
        // A push can leave the bar's layout pending, so it is brought up to date before the
        // buttons are collected and their frames read.
        layoutIfNeeded(navigationBarOf(navigation));
        std::vector<Ref<Object>> found;
        collectButtons(navigationBarOf(navigation), found);
        return found;
    }
    // Walks the view tree depth first, in subview order. A bar button ends the descent, so
    // whatever lies inside it, such as a custom view, is not searched.
    static void collectButtons(id view, std::vector<Ref<Object>>& found)
    {
        for (const Ref<Object>& subview : arrayItems(send<id()>(view, SEL_("subviews")))) {
            if (object_isKindOfClass(subview, UIButtonBarButtonClass()))
                found.push_back(subview);
            else
                collectButtons(subview, found);
        }
    }
    // Gives null when no button calls itself the back button, as with the root on top. The list
    // that retained the button is gone on return, so the result is good for as long as the bar
    // keeps that button.
    static id backButton(id navigation)
    {
        for (const Ref<Object>& button : barButtons(navigation)) {
            if (send<bool()>(button, SEL_("isBackButton")))
                return button;
        }
        return nullptr;
    }

    AutoreleasePool m_pool;
    Ref<Object> m_window;
};

TEST_F(Navigation, PushAndPopCallAppearanceInTheDeviceOrder)
{
    id root = controller("Root");
    id detail = controller("Detail");
    id navigation = shownNavigation(root);

    // The order is that of a covered change: both "will" calls come first, the leaving controller
    // ahead of the arriving one, then both "did" calls in the same order. The pop below follows
    // the same rule with the roles swapped.
    push(navigation, detail);
    EXPECT_EQ(gCalls,
        (std::vector<std::string> {
            "Root will disappear", "Detail will appear", "Root did disappear", "Detail did appear" }));
    EXPECT_EQ(topViewControllerOf(navigation), detail);
    EXPECT_EQ(navigationControllerOf(detail), navigation);
    // The top view fills the controller's view, under the bar.
    const CGRect container = boundsOf(viewOf(navigation));
    EXPECT_EQ(frameOf(viewOf(detail)), container);
    // The covered view is taken out of the hierarchy, not just hidden behind the new one.
    EXPECT_EQ(superviewOf(viewOf(root)), nullptr);

    gCalls.clear();
    EXPECT_EQ(pop(navigation), detail);
    EXPECT_EQ(gCalls,
        (std::vector<std::string> {
            "Detail will disappear", "Root will appear", "Detail did disappear", "Root did appear" }));
    EXPECT_EQ(topViewControllerOf(navigation), root);
    // The popped controller is still alive through the pool, so this shows that the pop itself
    // clears the link to the navigation controller.
    EXPECT_EQ(navigationControllerOf(detail), nullptr);
}

TEST_F(Navigation, TheRootIsNeverPopped)
{
    id root = controller("Root");
    id navigation = shownNavigation(root);
    // With just the root on the stack, a pop gives null and a pop to the root gives an empty
    // array; neither makes an appearance call.
    EXPECT_EQ(pop(navigation), nullptr);
    EXPECT_TRUE(arrayItems(send<id(bool)>(navigation, SEL_("popToRootViewControllerAnimated:"), false)).empty());
    EXPECT_TRUE(gCalls.empty());

    id second = controller("Second");
    id third = controller("Third");
    push(navigation, second);
    push(navigation, third);
    push(navigation, third); // already in the stack: refused
    EXPECT_EQ(arrayItems(viewControllersOf(navigation)).size(), 3U);

    gCalls.clear();
    // The popped controllers come back in stack order, lowest first: from Root, Second, Third the
    // result is Second, Third.
    const auto popped = arrayItems(send<id(bool)>(navigation, SEL_("popToRootViewControllerAnimated:"), true));
    ASSERT_EQ(popped.size(), 2U);
    EXPECT_EQ(popped[0].get(), second);
    EXPECT_EQ(popped[1].get(), third);
    // Second was covered by Third and so was not on screen. It leaves the stack without an
    // appearance call, and just Third and Root are heard.
    EXPECT_EQ(gCalls,
        (std::vector<std::string> {
            "Third will disappear", "Root will appear", "Third did disappear", "Root did appear" }));
    EXPECT_EQ(arrayItems(viewControllersOf(navigation)).size(), 1U);
    EXPECT_EQ(pop(navigation), nullptr);
}

TEST_F(Navigation, TheBarShowsTheBackButtonAndTheTopItemsRightButtons)
{
    id navigation = shownNavigation(controller("General"));
    id navigationBar = navigationBarOf(navigation);
    // The front of the subviews is the rearmost view, so the background lies behind the bar's
    // other contents. The retained list is used again after the push to check that the same
    // background fills the bar.
    const auto barSubviews = arrayItems(send<id()>(navigationBar, SEL_("subviews")));
    ASSERT_FALSE(barSubviews.empty());
    EXPECT_TRUE(object_isKindOfClass(barSubviews.front(), UIBarBackgroundClass()));
    EXPECT_TRUE(barButtons(navigation).empty());

    id detail = controller("About");
    id custom
        = send<id(CGRect)>(send<id()>(UIViewClass(), SEL_("alloc")), SEL_("initWithFrame:"), CGRectMake(0, 0, 30, 30))
              ->autorelease();
    id target = send<id()>(actionTargetClass(), SEL_("new"))->autorelease();
    id customItem = send<id(id)>(send<id()>(UIBarButtonItemClass(), SEL_("alloc")), SEL_("initWithCustomView:"), custom)
                        ->autorelease();
    id titledItem = send<id(id, long, id, SEL)>(send<id()>(UIBarButtonItemClass(), SEL_("alloc")),
        SEL_("initWithTitle:style:target:action:"), NSStr("Edit"), UIBarButtonItemStylePlain, target, SEL_("edit:"))
                        ->autorelease();
    // The items are set before the push, so the bar has them when the controller becomes the top
    // of the stack.
    send<void(id)>(navigationItemOf(detail), SEL_("setRightBarButtonItems:"),
        device::arrayOfObjects({ Ref<Object>(customItem), Ref<Object>(titledItem) }));
    push(navigation, detail);

    EXPECT_EQ(frameOf(barSubviews.front()), boundsOf(navigationBar));
    const auto buttons = barButtons(navigation);
    // The three are the back button, the wrapper of the custom view and the "Edit" button.
    ASSERT_EQ(buttons.size(), 3U);
    id back = backButton(navigation);
    ASSERT_NE(back, nullptr);
    // The back button is titled after the controller below the top, here General, not after About,
    // which is on top.
    EXPECT_EQ(NSStringView(currentTitleOf(back)), "General");
    EXPECT_NE(send<id()>(back, SEL_("imageView")), nullptr);
    // The custom view sits directly inside a bar button, which is how it is found and laid out
    // like the titled ones.
    EXPECT_TRUE(object_isKindOfClass(superviewOf(custom), UIButtonBarButtonClass()));
    EXPECT_FALSE(send<bool()>(superviewOf(custom), SEL_("isBackButton")));

    id editButton = nullptr;
    for (const Ref<Object>& button : buttons) {
        id title = currentTitleOf(button);
        // The button around the custom view may have no title, so null is ruled out before the
        // text is read.
        if (title && NSStringView(title) == "Edit")
            editButton = button;
    }
    ASSERT_NE(editButton, nullptr);
    // Bar buttons' titles are drawn in the bar's tint (not white on the light bar), and follow it.
    id green = send<id()>(objc_getClass("UIColor"), SEL_("systemGreenColor"));
    // The list is built before the loop starts, so the first round uses the tint the bar already
    // had and the second changes it to green. The buttons are the same objects in both rounds, so
    // existing titles must be recoloured.
    for (id tint : { tintColorOf(navigationBar), green }) {
        setTintColor(navigationBar, tint);
        for (id titled : { back, editButton })
            EXPECT_EQ(textColorOf(titleLabelOf(titled)), tint);
    }
    // The right buttons sit right of the back button, inside the bar.
    const CGRect barBounds = boundsOf(navigationBar);
    const CGRect editFrame = frameOf(editButton);
    const CGRect backFrame = frameOf(back);
    EXPECT_GT(editFrame.origin.x, backFrame.origin.x + backFrame.size.width);
    EXPECT_LE(editFrame.origin.x + editFrame.size.width, barBounds.size.width);
    // The event is sent straight to the control, with no touch. The push has already logged four
    // appearance calls, which is why just the last entry is compared.
    sendActionsForControlEvents(editButton, 1UL << 6);
    EXPECT_EQ(gCalls.back(), "edit from the item");
}

// Both ways the back button pops: the trigger the view two levels above it answers, and a tap.
TEST_F(Navigation, TheBackButtonPops)
{
    using Trigger = void (*)(id button);
    // Lambdas without captures convert to the plain function pointer, so both ways fit in one
    // table and run through the same checks.
    const std::vector<std::pair<const char*, Trigger>> triggers {
        { "accessibility trigger",
            [](id button) {
                id twoUp = superviewOf(superviewOf(button));
                send<void()>(twoUp, SEL_("_accessibility_triggerBackButton"));
            } },
        { "tap",
            [](id button) {
                // The tap point is in the button's own coordinates, so its centre is half the
                // width and height of its bounds, wherever the button sits in the bar.
                const CGRect bounds = boundsOf(button);
                EXPECT_TRUE(device::simulateTap(button, { bounds.size.width / 2, bounds.size.height / 2 }));
            } },
    };
    for (const auto& [name, trigger] : triggers) {
        SCOPED_TRACE(name);
        id root = controller("Root");
        // Each round builds a fresh stack, since the trigger of the round before has already
        // popped its own.
        id navigation = shownNavigation(root);
        push(navigation, controller("Detail"));
        id back = backButton(navigation);
        ASSERT_NE(back, nullptr);
        trigger(back);
        EXPECT_EQ(topViewControllerOf(navigation), root);
        EXPECT_EQ(backButton(navigation), nullptr);
    }
}

TEST_F(Navigation, ThePrivateBarClassesAnswerTheirOwnLayoutAndWindowMoves)
{
    for (const char* name : { "_UIBarBackground", "_UIButtonBarButton" }) {
        SCOPED_TRACE(name);
        Class cls = objc_getClass(name);
        ASSERT_NE(cls, nullptr);
        for (const char* selector : { "layoutSubviews", "didMoveToWindow" }) {
            // The lookup goes up through the superclasses, so a class that merely inherits a
            // method gives the same pointer as its superclass. Different pointers prove that the
            // class has an implementation of its own.
            EXPECT_NE(class_getMethodImplementation(cls, sel(selector)),
                class_getMethodImplementation(class_getSuperclass(cls), sel(selector)))
                << selector;
        }
    }
    EXPECT_NE(objc_getClass("UINavigationBar"), nullptr);
    EXPECT_NE(objc_getClass("UINavigationItem"), nullptr);
    EXPECT_NE(objc_getClass("UIBarButtonItem"), nullptr);
}

TEST_F(Navigation, TheBarLiesUnderTheStatusBarWithItsLargeTitleAndTheTopScrollViewStartsBelowIt)
{
    struct Case {
        const char* what;
        long mode;
        bool prefersLargeTitles;
        bool large;
    };
    // "Always" gives a large title although the bar does not prefer them, "never" gives none
    // although it does, and "automatic" follows the bar, so it needs a case for each preference.
    const Case cases[] = {
        { "always", UINavigationItemLargeTitleDisplayModeAlways, false, true },
        { "never", UINavigationItemLargeTitleDisplayModeNever, true, false },
        { "automatic, on a bar that prefers them", UINavigationItemLargeTitleDisplayModeAutomatic, true, true },
        { "automatic", UINavigationItemLargeTitleDisplayModeAutomatic, false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        id page = controller("Effects");
        id table = send<id(CGRect)>(send<id()>(UIScrollViewClass(), SEL_("alloc")), SEL_("initWithFrame:"), CGRectZero)
                       ->autorelease();
        // The scroll view is the page's own view, made with an empty frame; its size and insets
        // come from being shown in the navigation controller.
        setView(page, table);
        send<void(long)>(navigationItemOf(page), SEL_("setLargeTitleDisplayMode:"), c.mode);
        id navigation = shownNavigation(controller("Settings"));
        send<void(bool)>(navigationBarOf(navigation), SEL_("setPrefersLargeTitles:"), c.prefersLargeTitles);
        push(navigation, page);
        layoutIfNeeded(m_window);

        // The bar is one row high, plus the large title's height when that is shown. The bar
        // starts at 47, so the content below it is inset by 47 plus this height, and both
        // expectations follow the case.
        const double height = kNavigationBarHeight + (c.large ? kNavigationBarLargeTitleHeight : 0);
        EXPECT_EQ(frameOf(navigationBarOf(navigation)), CGRectMake(0, 47, 390, height));
        EXPECT_EQ(safeAreaInsetsOf(table), UIEdgeInsetsMake(47 + height, 0, 34, 0));
        EXPECT_EQ(adjustedContentInsetOf(table), UIEdgeInsetsMake(47 + height, 0, 34, 0));
        // A scroll view shows its content from the offset onwards, so an offset of minus the top
        // inset puts the content's top edge exactly at the bar's lower edge.
        EXPECT_EQ(contentOffsetOf(table), CGPointMake(0, -(47 + height))) << "at rest the content starts below the bar";

        // The label is read through the runtime by its field's name, so renaming that field breaks
        // this test without a compile error.
        id largeTitle = object_getIvar(
            navigationBarOf(navigation), class_getInstanceVariable(UINavigationBarClass(), "_largeTitleLabel"));
        EXPECT_EQ(isHidden(largeTitle), !c.large);
        if (c.large) {
            // The frame is in the bar's coordinates: the large title starts where the button row
            // ends and keeps the same margin on the left and right.
            EXPECT_EQ(frameOf(largeTitle),
                CGRectMake(kNavigationBarTitleMargin, kNavigationBarHeight, 390 - 2 * kNavigationBarTitleMargin,
                    kNavigationBarLargeTitleHeight));
            id font = fontOf(largeTitle);
            EXPECT_EQ(pointSizeOf(font), kLargeTitlePointSize);
            EXPECT_EQ(UIFontGetWeight(font), UIFontWeightBold);
            EXPECT_EQ(NSStringView(labelTextOf(largeTitle)), "Effects");
        }
        // These hold in the large cases too: the taller bar does not stretch the back button or
        // move it down.
        const CGRect back = frameOf(backButton(navigation));
        EXPECT_EQ(back.origin.y, 0);
        EXPECT_EQ(back.size.height, kNavigationBarHeight) << "the back button's touch target is the whole row";

        // additionalSafeAreaInsets add to what the bar keeps out.
        send<void(UIEdgeInsets)>(page, SEL_("setAdditionalSafeAreaInsets:"), UIEdgeInsetsMake(10, 0, 0, 0));
        // The new inset must be visible at once, as no layout is asked for between setting it and
        // reading it.
        EXPECT_EQ(safeAreaInsetsOf(table).top, 47 + height + 10);
    }
}

} // namespace
