// Modal presentation: the presented view's own window above the presenter's, its window moves
// in and out, appearance calls by presentation style, the links both ways, and completions run
// on the run loop after the change.
#include "platform/foundation/Block.h"
#include "platform/foundation/Geometry.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SystemLog.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/UIViewController.h"
#include "platform/toolkit/UIViewControllerPresentation.h"
#include "platform/toolkit/UIWindow.h"
#include "platform/toolkit/ViewMessages.h"
#include "platform/toolkit/internal/ObjectArrays.h"
#include "tests/support/UniqueNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using device::RunLoop;

// Views and controllers write to the same list, so it shows where a window move falls between the
// appearance calls. Completions made by noting() add their line too.
std::vector<std::string> gHeard;

// The controller with tag 2 is "c2" and its view is "v2", which pairs the two in the log.
std::string nameOf(id object) { return "c" + std::to_string(tagOf(viewOf(object))); }

// A view that notes its window moves, by its tag.
Class recordingViewClass()
{
    static Class cls = defineClass({
        .name = uniqueName("PresentedRecordingView").c_str(),
        .superclass = UIViewClass(),
        .methods = {
            { "didMoveToWindow", +[](id self, SEL) {
                // The view's window is already the new one when this is called, so null means that
                // the view has left its window.
                gHeard.push_back("v" + std::to_string(tagOf(self)) + (windowOf(self) ? " entered" : " left"));
            } },
        },
    });
    return cls;
}

// A controller that notes its appearance calls, named by its view's tag.
Class recordingControllerClass()
{
    static Class cls = defineClass({
        .name = uniqueName("PresentingController").c_str(),
        .superclass = UIViewControllerClass(),
        .methods = {
            { "viewWillAppear:", +[](id self, SEL, bool) { gHeard.push_back(nameOf(self) + " will appear"); } },
            { "viewDidAppear:", +[](id self, SEL, bool) { gHeard.push_back(nameOf(self) + " did appear"); } },
            { "viewWillDisappear:", +[](id self, SEL, bool) { gHeard.push_back(nameOf(self) + " will disappear"); } },
            { "viewDidDisappear:", +[](id self, SEL, bool) { gHeard.push_back(nameOf(self) + " did disappear"); } },
        },
    });
    return cls;
}

// Each test starts with controller 1 as the root of a visible key window of 390 by 844, and
// presents controllers with other tags from there.
class Presentation : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The run loop and the system log are shared by the whole process. Work or lines left by
        // an earlier test would disturb the checks on completions and the exact count of log
        // lines.
        RunLoop::main().resetForTesting();
        device::clearSystemLogForTesting();
        window = send<id(CGRect)>(
            send<id()>(UIWindowClass(), SEL_("alloc")), SEL_("initWithFrame:"), CGRectMake(0, 0, 390, 844))
                     ->autorelease();
        presenter = controller(1);
        setRootViewController(window, presenter);
        makeKeyAndVisible(window);
        // Cleared last, so the presenter's own first appearance is not part of what a test hears.
        gHeard.clear();
    }
    // Runs before the fixture's members are destroyed, so the run loop is reset while the pool
    // still holds the test's objects.
    void TearDown() override { RunLoop::main().resetForTesting(); }

    static id controller(long tag)
    {
        id made = send<id()>(send<id()>(recordingControllerClass(), SEL_("alloc")), SEL_("init"))->autorelease();
        id view = send<id(CGRect)>(send<id()>(recordingViewClass(), SEL_("alloc")), SEL_("initWithFrame:"), CGRectZero)
                      ->autorelease();
        // The tag is set before the controller gets the view, because the log names both by it
        // from the first call on.
        setTag(view, tag);
        setView(made, view);
        return made;
    }
    static id noting(const char* line)
    {
        // The block keeps just the pointer and reads the text when it runs, so line must outlive
        // the run loop's turn. The callers pass string literals, which do.
        return makeBlock([line] { gHeard.emplace_back(line); });
    }
    static void present(id by, id presented, id completion = nullptr)
    {
        presentViewController(by, presented, true, completion);
    }
    static void dismiss(id by, id completion = nullptr) { dismissViewController(by, true, completion); }
    // Takes a controller, while the free function takes a view. This member hides the free one
    // inside the class, so without the leading :: it would call itself.
    static id windowOf(id controller) { return ::windowOf(viewOf(controller)); }

    // Owns the autoreleased window, controllers and views. Declared first, it is destroyed last,
    // and the plain ids below stay valid throughout the test.
    AutoreleasePool pool;
    id window = nullptr;
    id presenter = nullptr;
};

TEST_F(Presentation, AFullScreenControllerGetsAWindowAboveAndLeavesItAtDismissal)
{
    id presented = controller(2);
    setModalPresentationStyle(presented, long { UIModalPresentationFullScreen });

    // The presenter's calls enclose those of the presented controller, whose view enters its
    // window between its own "will" and "did". "presented" is not in the list yet, as its
    // completion has not run.
    present(presenter, presented, noting("presented"));
    EXPECT_EQ(gHeard,
        (std::vector<std::string> {
            "c1 will disappear", "c2 will appear", "v2 entered", "c2 did appear", "c1 did disappear" }));
    id shownIn = windowOf(presented);
    ASSERT_NE(shownIn, nullptr);
    EXPECT_NE(shownIn, window);
    EXPECT_GT(windowLevelOf(shownIn), windowLevelOf(window));
    EXPECT_TRUE(isKeyWindow(shownIn));
    EXPECT_EQ(rootViewControllerOf(shownIn), presented);

    gHeard.clear();
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(gHeard, (std::vector<std::string> { "presented" })) << "the completion waits for the run loop";

    gHeard.clear();
    // The presenter is asked, and the controller it presents goes away. The order again has
    // controller 1 on the outside, and the completion comes last, once the run loop has run.
    dismiss(presenter, noting("dismissed"));
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(gHeard,
        (std::vector<std::string> {
            "c1 will appear", "c2 will disappear", "v2 left", "c2 did disappear", "c1 did appear", "dismissed" }));
    EXPECT_EQ(windowOf(presented), nullptr);
    // Presenting made the new window key; dismissal must give that back to the first window.
    EXPECT_TRUE(isKeyWindow(window));
}

TEST_F(Presentation, OnlyAFullScreenStyleTakesThePresenterOffTheScreen)
{
    struct Case {
        long style;
        bool covers;
    };
    for (const Case& c : std::vector<Case> { { UIModalPresentationFullScreen, true },
             { UIModalPresentationPageSheet, false }, { UIModalPresentationFormSheet, false },
             { UIModalPresentationOverFullScreen, false }, { UIModalPresentationAutomatic, false } }) {
        SCOPED_TRACE(c.style);
        id presented = controller(2);
        setModalPresentationStyle(presented, c.style);
        EXPECT_EQ(modalPresentationStyleOf(presented), c.style);
        gHeard.clear();
        present(presenter, presented);
        // Here the presented controller dismisses itself, unlike in the test above. The run loop
        // is not run, so the appearance calls must come during the two calls themselves.
        dismiss(presented);
        // One list holds a presentation and its dismissal. Without cover, controller 1 is not
        // heard at all, because its view stays on screen underneath.
        const std::vector<std::string> shown { "c2 will appear", "v2 entered", "c2 did appear", "c2 will disappear",
            "v2 left", "c2 did disappear" };
        const std::vector<std::string> covered { "c1 will disappear", "c2 will appear", "v2 entered", "c2 did appear",
            "c1 did disappear", "c1 will appear", "c2 will disappear", "v2 left", "c2 did disappear", "c1 did appear" };
        EXPECT_EQ(gHeard, c.covers ? covered : shown);
    }
    // A controller whose style was not set answers automatic.
    EXPECT_EQ(modalPresentationStyleOf(controller(3)), long { UIModalPresentationAutomatic });
}

TEST_F(Presentation, SheetsAreCardsBelowTheStatusBarOverADimmingViewAndTheOtherStylesFillTheWindow)
{
    struct Case {
        long style;
        bool sheet;
    };
    // Automatic behaves as a sheet. Over full screen fills the window like full screen, although
    // the test above shows that it leaves the presenter on screen.
    for (const Case& c : std::vector<Case> { { UIModalPresentationAutomatic, true },
             { UIModalPresentationPageSheet, true }, { UIModalPresentationFormSheet, true },
             { UIModalPresentationFullScreen, false }, { UIModalPresentationOverFullScreen, false } }) {
        SCOPED_TRACE(c.style);
        id presented = controller(2);
        setModalPresentationStyle(presented, c.style);
        present(presenter, presented);
        EXPECT_EQ(device::presentsAsSheet(presented), c.sheet);
        const CGRect frame = frameOf(viewOf(presented));
        const std::vector<Ref<Object>> shown
            = device::objectsOfArray(send<id()>(windowOf(presented), SEL_("subviews")));
        if (c.sheet) {
            // The card starts kSheetTopGap below 47 and reaches the window's lower edge, so its
            // height is 844 less that starting point.
            EXPECT_EQ(frame, CGRectMake(0, 47 + kSheetTopGap, 390, 844 - 47 - kSheetTopGap));
            id layer = layerOf(viewOf(presented));
            EXPECT_EQ(cornerRadiusOf(layer), kSheetCornerRadius);
            EXPECT_EQ(maskedCornersOf(layer), 3UL) << "the top corners";
            // The count is asserted because the next lines index the list. The dimming view comes
            // first and so lies behind the card, covering the whole window.
            ASSERT_EQ(shown.size(), 2U);
            EXPECT_STREQ(object_getClassName(shown[0]), "UIDimmingView");
            EXPECT_EQ(frameOf(shown[0]), CGRectMake(0, 0, 390, 844));
        } else {
            EXPECT_EQ(frame, CGRectMake(0, 0, 390, 844));
            EXPECT_EQ(shown.size(), 1U);
        }
        dismiss(presented);
        // The answer depends on being presented, not on the style alone, which is unchanged after
        // the dismissal.
        EXPECT_FALSE(device::presentsAsSheet(presented)) << "no longer presented";
    }
}

TEST_F(Presentation, LinksBothWaysAndNestedPresentationsStackAndDismissTogether)
{
    id sheet = controller(2);
    id onTop = controller(3);
    EXPECT_FALSE(send<bool()>(sheet, SEL_("isModalInPresentation")));
    // The flag does not hold up a dismissal made in code: the sheet still goes away below when the
    // presenter dismisses.
    setModalInPresentation(sheet, true);
    EXPECT_TRUE(send<bool()>(sheet, SEL_("isModalInPresentation")));

    present(presenter, sheet);
    // A presented controller can present in turn, and each step gets a window at a higher level,
    // the topmost being key.
    present(sheet, onTop);
    EXPECT_EQ(presentedViewControllerOf(presenter), sheet);
    EXPECT_EQ(presentingViewControllerOf(sheet), presenter);
    EXPECT_EQ(presentedViewControllerOf(sheet), onTop);
    EXPECT_EQ(presentingViewControllerOf(onTop), sheet);
    EXPECT_GT(windowLevelOf(windowOf(onTop)), windowLevelOf(windowOf(sheet)));
    EXPECT_TRUE(isKeyWindow(windowOf(onTop)));

    // The presenter is still presenting the sheet, so this request changes nothing and leaves one
    // line in the system log.
    present(presenter, controller(4));
    EXPECT_EQ(presentedViewControllerOf(presenter), sheet) << "one presentation at a time";
    EXPECT_EQ(device::systemLogLines().size(), 1U);

    // Dismissing at the bottom of the chain takes down both controllers above it: their links and
    // windows are gone and the first window is key again.
    dismiss(presenter);
    EXPECT_EQ(presentedViewControllerOf(presenter), nullptr);
    EXPECT_EQ(presentingViewControllerOf(sheet), nullptr);
    EXPECT_EQ(presentingViewControllerOf(onTop), nullptr);
    EXPECT_EQ(windowOf(sheet), nullptr);
    EXPECT_EQ(windowOf(onTop), nullptr);
    EXPECT_TRUE(isKeyWindow(window));

    gHeard.clear();
    // With nothing presented the completion still runs, and no appearance call is made.
    dismiss(presenter, noting("nothing to dismiss"));
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(gHeard, (std::vector<std::string> { "nothing to dismiss" }));
}

} // namespace
