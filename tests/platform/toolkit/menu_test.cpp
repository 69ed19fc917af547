// Menus: a button whose menu is its primary action, a context-menu interaction opened by a long
// press with its configuration from the delegate, the presented menu's own views as the tweak
// finds them (classes, nesting, fields answered as messages), the material group sent to the
// title strips, submenus, and presentation and dismissal as two window moves of the list.
#include "platform/foundation/Block.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/RunLoop.h"
#include "platform/preferences/SpecifierMessages.h"
#include "platform/runtime/ClassTable.h"
#include "platform/substrate/Substrate.h"
#include "platform/toolkit/ContextMenuPresentation.h"
#include "platform/toolkit/ControlMessages.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/LayoutPass.h"
#include "platform/toolkit/TextMessages.h"
#include "platform/toolkit/TouchSimulation.h"
#include "platform/toolkit/UIAction.h"
#include "platform/toolkit/UIButton.h"
#include "platform/toolkit/UIContextMenuConfiguration.h"
#include "platform/toolkit/UIContextMenuContainerView.h"
#include "platform/toolkit/UIContextMenuInteraction.h"
#include "platform/toolkit/UIContextMenuListView.h"
#include "platform/toolkit/UIControl.h"
#include "platform/toolkit/UIImage.h"
#include "platform/toolkit/UIMenu.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/UIVisualEffectView.h"
#include "platform/toolkit/UIWindow.h"
#include "platform/toolkit/ViewMessages.h"
#include "platform/toolkit/internal/ObjectArrays.h"
#include "tests/support/ConstraintBuilders.h"
#include "tests/support/UniqueNames.h"
#include "tests/support/ViewProbes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using device::RunLoop;
using device::TouchPhase;

namespace {

// Drives context menus with simulated touches on a manual clock and checks what appears, in which
// order, and what is left after dismissal. Hooked view methods, delegate methods and action
// handlers append to this one shared log, so a single comparison covers both the events and their
// order. The usual path is to attach an interaction to the fixture's view, set the global
// configuration, press, then inspect the presented container and its list. The configuration has
// to be set before the press, because the delegate hands it out while the press is being handled.
// Tests clear the log midway to look at one stage alone.
std::vector<std::string> gLog;

// ---- Hooks on the menu's views, installed as the tweak installs its own ------------------

SavedImp<void()> origListDidMoveToWindow;
SavedImp<void(id)> origTitleGroupName;
// Two hooked classes need two saved originals; a shared one would be overwritten by the second
// installation and would send one class into the other's implementation.
SavedImp<void(id)> origSubmenuTitleGroupName;

void listDidMoveToWindow(id self, SEL _cmd)
{
    // The original runs first. The window is read afterwards: null means the list has just been
    // taken out of its window, anything else that it has entered one.
    origListDidMoveToWindow(self, _cmd);
    gLog.push_back(send<id()>(self, sel("window")) ? "list entered" : "list left");
}

// The saved original is a template argument because a plain function pointer cannot carry state.
// Each instantiation is a separate function that calls its own original.
template<SavedImp<void(id)>* Orig>
void titleGroupName(id self, SEL _cmd, id name)
{
    (*Orig)(self, _cmd, name);
    // Logs the receiver's runtime class, so the two instantiations can be told apart, for example
    // "_UIContextMenuTitleView in UIContextMenu".
    gLog.push_back(std::string(object_getClassName(self)) + " in " + textOf(name));
}

void hookMenuViews()
{
    // SetUp calls this for every test, but the static initializer installs the hooks once per
    // process. Hooking again would save the replacement as its own original, and the first call
    // would then recurse without end.
    static const bool hooked = [] {
        MSHookMessageEx(objc_getClass("_UIContextMenuListView"), sel("didMoveToWindow"), listDidMoveToWindow,
            &origListDidMoveToWindow);
        MSHookMessageEx(objc_getClass("_UIContextMenuTitleView"), sel("setBackgroundMaterialGroupName:"),
            titleGroupName<&origTitleGroupName>, &origTitleGroupName);
        MSHookMessageEx(objc_getClass("_UIContextMenuSubmenuTitleView"), sel("setBackgroundMaterialGroupName:"),
            titleGroupName<&origSubmenuTitleGroupName>, &origSubmenuTitleGroupName);
        return true;
    }();
    // Checked on every call, not just the installing one, so each test that depends on the hooks
    // reports it if an original was not saved.
    EXPECT_TRUE(hooked && origListDidMoveToWindow.isInstalled() && origTitleGroupName.isInstalled()
        && origSubmenuTitleGroupName.isInstalled());
}

// ---- A context-menu delegate -------------------------------------------------------------

// What the delegate answers for the next long press, and where it was asked.
Ref<Object> gConfiguration;
// Overwritten each time the delegate is asked and kept between tests, so it means something only
// after a press that reached the delegate.
CGPoint gAskedAt {};

// Gives one of two delegate classes that differ only in having the willEnd method. The method is
// optional and is recognised by its presence, so a flag tested inside one class could not stand
// for a delegate that lacks it.
Class menuDelegateClass(bool hearsEnd)
{
    auto make = [](const std::string& stem, bool withEnd) {
        Class made = objc_allocateClassPair(objc_getClass("NSObject"), uniqueName(stem).c_str());
        // These lambdas become method implementations and so cannot capture anything, which is why
        // the answer and the location travel through globals.
        class_addMethod(
            made, sel("contextMenuInteraction:configurationForMenuAtLocation:"), +[](id, SEL, id, CGPoint location) {
                gAskedAt = location;
                // Hands out a borrowed pointer; the global keeps the ownership. A null here is how
                // a test says that there is no menu for this press.
                return gConfiguration.get();
            });
        if (withEnd) {
            class_addMethod(
                made, sel("contextMenuInteraction:willEndForConfiguration:animator:"),
                +[](id, SEL, id, id configuration, id) {
                    // Compares identity, not content, so an equal but different configuration
                    // object would show up in the log as the other line.
                    gLog.push_back(
                        configuration == gConfiguration.get() ? "will end" : "will end, other configuration");
                });
        }
        objc_registerClassPair(made);
        return made;
    };
    // Both classes are built on the first call, whichever is asked for, and reused afterwards, so
    // a class is not registered again for each test.
    static Class hearing = make("MenuDelegateHearingEnd", true);
    static Class plain = make("MenuDelegate", false);
    return hearsEnd ? hearing : plain;
}

// ---- Menus ----------------------------------------------------------------------------------

id action(const char* title, id image = nullptr)
{
    // The block keeps its own copy of the text, since the title may be gone when the handler runs:
    // the scrolling test passes the characters of a temporary string.
    const std::string ran = std::string("ran ") + title;
    return send<id(id, id, id, id)>(UIActionClass(), sel("actionWithTitle:image:identifier:handler:"), NSStr(title),
        image, nullptr, makeObjectBlock([ran](id) { gLog.push_back(ran); }));
}

id menu(const char* title, std::initializer_list<id> children)
{
    return send<id(id, id)>(UIMenuClass(), sel("menuWithTitle:children:"), NSStr(title), NSArrayOf(children));
}

// "Options": Copy (with a symbol), then the submenu Share of Mail and Messages.
id optionsMenu()
{
    // The symbol is looked up under the device root, so this has to run after SetUp has pointed
    // the root at the template.
    id checkmark = send<id(id)>(UIImageClass(), sel("systemImageNamed:"), NSStr("checkmark"));
    return menu("Options", { action("Copy", checkmark), menu("Share", { action("Mail"), action("Messages") }) });
}

// Wraps a ready-made menu in a configuration whose provider returns it when asked. Passing null
// gives a configuration that exists but provides no menu, which is a different case from having no
// configuration.
id configurationProviding(id shown)
{
    // The block captures this reference, so the menu lives as long as the block does, however late
    // the provider is called.
    const Ref<Object> held(shown);
    return send<id(id, id, id)>(UIContextMenuConfigurationClass(),
        sel("configurationWithIdentifier:previewProvider:actionProvider:"), nullptr, nullptr,
        makeObjectProviderBlock([held](id suggested) {
            // Runs inside the provider, so it checks the argument at each presentation that asks
            // for the menu.
            EXPECT_EQ(countOf(suggested), 0);
            return held.get();
        }));
}

// Reads the titles from the row views rather than from the menu object, so it shows what the list
// displays now, in subview order. An opened submenu therefore changes the answer.
std::vector<std::string> rowTitles(id list)
{
    std::vector<std::string> titles;
    for (id cell : subviewsOf(send<id()>(list, sel("rowsView")))) {
        // Keeps only subviews that are menu cells, so any other view among the rows does not add a
        // title.
        if (object_isKindOfClass(cell, objc_getClass("_UIContextMenuCell")))
            titles.push_back(textOf(labelTextOf(titleLabelOf(cell))));
    }
    return titles;
}

// Sets up a window holding one view to press. The window and the views are borrowed from the
// autorelease pool, while the delegate is owned by the fixture. Members are destroyed in reverse
// order, so the delegate reference is dropped before the pool drains.
class Menus : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to come before any menu is presented, or its first window move and title strip would
        // be missing from the log.
        hookMenuViews();
        previousRoot = device::root();
        device::setRoot(std::filesystem::path(LUMIQA_SOURCE_DIR) / "sim/root-template"); // its symbols
        gLog.clear();
        gConfiguration = nullptr;
        // With a manual clock, the length of a press is set by the run loop call in the press
        // helper and not by how fast the test runs.
        device::useManualClock(100);
        RunLoop::main().resetForTesting();
        window = make(UIWindowClass(), CGRectMake(0, 0, 390, 844));
        pressed = make(UIViewClass(), CGRectMake(50, 300, 200, 100));
        send<void(id)>(window, sel("addSubview:"), pressed);
    }
    void TearDown() override
    {
        // Unfinished touches and queued work are dropped first, while the manual clock is still in
        // force. The clock and the root are process-wide, so they are put back for the tests that
        // follow.
        device::resetTouchForTesting();
        RunLoop::main().resetForTesting();
        device::useRealClock();
        device::setRoot(previousRoot);
        // A global outlives the fixture, so without this the configuration, its block and the menu
        // would stay alive into later tests.
        gConfiguration = nullptr;
    }

    static id make(Class cls, CGRect frame)
    {
        return send<id(CGRect)>(send<id()>(cls, sel("alloc")), sel("initWithFrame:"), frame)->autorelease();
    }

    // A context-menu interaction on `pressed` whose delegate hears the menu's end or not.
    id addInteraction(bool delegateHearsEnd = true)
    {
        // The new object arrives already owned, so it is adopted without a further retain. The
        // fixture holds it because it must outlive the interaction's use of it.
        delegate = adopt(send<id()>(menuDelegateClass(delegateHearsEnd), sel("new")));
        id interaction = send<id(id)>(
            send<id()>(UIContextMenuInteractionClass(), sel("alloc")), sel("initWithDelegate:"), delegate.get())
                             ->autorelease();
        send<void(id)>(pressed, sel("addInteraction:"), interaction);
        return interaction;
    }

    // Holds a finger on `pressed` at `point` for `seconds`, then lifts it.
    void press(CGPoint point, double seconds = 0.6)
    {
        device::simulateTouch(pressed, point, TouchPhase::Began);
        // The time passes between touch down and lift, which is what makes this a long press: 0.6
        // seconds opens a menu and 0.3 does not. The lift is sent in both cases, so no touch stays
        // open for the next press.
        RunLoop::main().runFor(seconds);
        device::simulateTouch(pressed, point, TouchPhase::Ended);
    }

    // Looked up again on each call, so it follows the current state and is null once the menu is
    // dismissed. Tests assert that it is not null before they go through the list.
    id presented() const { return device::presentedContextMenuInWindow(window); }
    id list() const { return send<id()>(presented(), sel("listView")); }

    std::filesystem::path previousRoot;
    AutoreleasePool pool;
    Ref<Object> delegate;
    id window { nullptr };
    id pressed { nullptr };
};

TEST_F(Menus, AButtonWhoseMenuIsItsPrimaryActionPresentsItOnATapInsteadOfItsTouchUpAction)
{
    static Class targetClass = defineClass({
        .name = uniqueName("MenuButtonTarget").c_str(),
        .superclass = objc_getClass("NSObject"),
        .methods = {
            { "menuButtonTouchedUp", +[](id, SEL) { gLog.push_back("touched up"); } },
        },
    });
    // Controls do not retain their targets, so this reference has to last until the final tap.
    Ref<Object> target = adopt(send<id()>(targetClass, sel("new")));
    id button = buttonWithType(long { UIButtonTypeCustom });
    send<void(CGRect)>(button, sel("setFrame:"), CGRectMake(20, 100, 200, 44));
    send<void(id)>(window, sel("addSubview:"), button);
    addTarget(button, target.get(), sel("menuButtonTouchedUp"), UIControlEventTouchUpInside);
    // The empty title matters: it is what leaves the list without a header and makes its height
    // exactly two rows further down.
    send<void(id)>(button, sel("setMenu:"), menu("", { action("GitHub"), action("Twitter") }));

    device::simulateTap(button, { 10, 10 });
    EXPECT_EQ(presented(), nullptr) << "a menu that is not the primary action waits";
    EXPECT_EQ(gLog, (std::vector<std::string> { "touched up" }));

    gLog.clear();
    // Button, target and menu stay the same and only this flag changes, so the different outcome
    // of the second tap comes from the flag alone.
    send<void(bool)>(button, sel("setShowsMenuAsPrimaryAction:"), true);
    device::simulateTap(button, { 10, 10 });
    ASSERT_NE(presented(), nullptr);
    EXPECT_EQ(rowTitles(list()), (std::vector<std::string> { "GitHub", "Twitter" }));
    EXPECT_EQ(send<id()>(list(), sel("headerView")), nullptr) << "an untitled menu has no header";
    // The button covers y 100 to 144, so the list starts one margin below 144, at the button's x
    // of 20.
    EXPECT_EQ(
        frameOf(list()), CGRectMake(20, 100 + 44 + kContextMenuMargin, kContextMenuWidth, 2 * kContextMenuRowHeight))
        << "below the button, from its leading edge";

    EXPECT_TRUE(device::tapContextMenuRow(window, "Twitter"));
    EXPECT_EQ(presented(), nullptr);
    EXPECT_EQ(gLog, (std::vector<std::string> { "list entered", "list left", "ran Twitter" }))
        << "no touch-up action; the menu is gone before the handler runs";
    EXPECT_FALSE(device::tapContextMenuRow(window, "Twitter")) << "no menu left to tap";
}

TEST_F(Menus, ALongPressPresentsTheMenuOfTheDelegatesConfigurationInViewsTheTweakFindsByName)
{
    id interaction = addInteraction();
    EXPECT_EQ(viewOf(interaction), pressed);
    EXPECT_EQ(send<id()>(interaction, sel("delegate")), delegate.get());
    EXPECT_EQ(firstObjectOf(send<id()>(pressed, sel("interactions"))), interaction);
    gConfiguration = configurationProviding(optionsMenu());

    press({ 30, 40 });
    ASSERT_NE(presented(), nullptr);
    // The view's origin is (50, 300), so the finger is at (80, 340) in the window; the delegate
    // must get (30, 40), not the window's point.
    EXPECT_EQ(gAskedAt, CGPointMake(30, 40)) << "the location in the pressed view";
    EXPECT_EQ(send<id()>(presented(), sel("configuration")), gConfiguration.get());
    EXPECT_EQ(frameOf(presented()), send<CGRect()>(window, sel("bounds")));

    // The container: its dimming effect view, then the list; both direct subviews.
    const std::vector<id> layers = subviewsOf(presented());
    // Fatal, because the entries are indexed next; a shorter list would otherwise be read past its
    // end.
    ASSERT_EQ(layers.size(), 2U);
    EXPECT_TRUE(object_isKindOfClass(layers[0], UIVisualEffectViewClass()));
    EXPECT_STREQ(object_getClassName(layers[1]), "_UIContextMenuListView");

    // The list: shadow, background, the rows' view with a row per element, then the header
    // with its title strip.
    const std::vector<id> parts = subviewsOf(list());
    // Subviews run from back to front, so the indexes below check the stacking order as well as
    // the presence of the parts.
    ASSERT_EQ(parts.size(), 4U);
    EXPECT_EQ(parts[0], send<id()>(list(), sel("shadowView")));
    EXPECT_EQ(parts[1], backgroundViewOf(list()));
    // Reads the stored field directly and expects the same object that the message returned, so
    // code using either route reaches one view.
    EXPECT_EQ(parts[1], field(list(), "_backgroundView"));
    EXPECT_EQ(parts[2], send<id()>(list(), sel("rowsView")));
    id header = parts[3];
    EXPECT_STREQ(object_getClassName(header), "_UIContextMenuHeaderView");
    EXPECT_NE(send<id()>(header, sel("bgView")), nullptr);
    id title = send<id()>(header, sel("titleView"));
    EXPECT_STREQ(object_getClassName(title), "_UIContextMenuTitleView");
    EXPECT_EQ(send<id()>(title, sel("superview")), header);
    EXPECT_EQ(send<id()>(send<id()>(title, sel("bgView")), sel("superview")), title);
    EXPECT_EQ(textOf(labelTextOf(titleLabelOf(title))), "Options");
    EXPECT_EQ(rowTitles(list()), (std::vector<std::string> { "Copy", "Share" }));
    id copyRow = subviewsOf(parts[2]).at(0);
    EXPECT_NE(imageOf(send<id()>(copyRow, sel("imageView"))), nullptr) << "the action's symbol";
    EXPECT_EQ(frameOf(list()).size, CGSizeMake(kContextMenuWidth, kContextMenuTitleHeight + 2 * kContextMenuRowHeight));
    EXPECT_EQ(frameOf(parts[1]), send<CGRect()>(list(), sel("bounds")));

    EXPECT_EQ(gLog, (std::vector<std::string> { "_UIContextMenuTitleView in UIContextMenu", "list entered" }))
        << "the title strip is configured before the list enters the window";

    gLog.clear();
    // The tap lands near the window's corner. The expected log then puts the delegate's notice
    // before the list's removal from the window.
    EXPECT_TRUE(device::simulateTap(window, { 5, 5 })) << "outside the list";
    EXPECT_EQ(presented(), nullptr);
    EXPECT_EQ(gLog, (std::vector<std::string> { "will end", "list left" }));
}

// The pane's long form of a menu: what it was made with reads back, and a submenu shown inline
// lists its children as rows of the parent, with no row (and no strip) of its own.
TEST_F(Menus, AMenuReadsBackWhatItWasMadeWithAndAnInlineSubmenuGivesItsChildrenRows)
{
    id shared = send<id(id, id, id, unsigned long, id)>(UIMenuClass(),
        sel("menuWithTitle:image:identifier:options:children:"), NSStr("Share"), nullptr, NSStr("share"),
        static_cast<unsigned long>(UIMenuOptionsDisplayInline), NSArrayOf({ action("Mail"), action("Messages") }));
    EXPECT_EQ(textOf(identifierOf(shared)), "share");
    EXPECT_EQ(send<unsigned long()>(shared, sel("options")), UIMenuOptionsDisplayInline);
    EXPECT_EQ(countOf(send<id()>(shared, sel("children"))), 2);
    id copy = action("Copy");
    EXPECT_EQ(textOf(titleOf(copy)), "Copy");
    EXPECT_EQ(imageOf(copy), nullptr);

    addInteraction();
    gConfiguration = configurationProviding(menu("", { copy, shared }));
    press({ 10, 10 });
    ASSERT_NE(presented(), nullptr);
    // Copy plus the two children make three rows, and "Share" must not be among them, since the
    // inline submenu has no row of its own.
    EXPECT_EQ(rowTitles(list()), (std::vector<std::string> { "Copy", "Mail", "Messages" }));
    EXPECT_TRUE(device::tapContextMenuRow(window, "Messages"));
    // Only the last entry is compared, because the log also holds the list's window moves and the
    // delegate's notice from this menu.
    EXPECT_EQ(gLog.back(), "ran Messages");
}

// A view the tweak inserts behind everything in the list, constrained to the list's background,
// covers that background once a layout pass has run, and the list's own layout leaves it be.
TEST_F(Menus, AViewConstrainedToTheListsBackgroundCoversItAfterALayoutPass)
{
    using namespace constraint_builders;
    addInteraction();
    gConfiguration = configurationProviding(optionsMenu());
    press({ 10, 10 });
    ASSERT_NE(presented(), nullptr);
    id background = backgroundViewOf(list());
    id clip = make(UIViewClass(), CGRectZero);
    // Without this the zero frame would itself be turned into constraints, which would clash with
    // the four edges activated below.
    send<void(bool)>(clip, sel("setTranslatesAutoresizingMaskIntoConstraints:"), false);
    // Index 0 puts the view behind all the list's other subviews, so it is expected at the front
    // of the subview array below.
    send<void(id, long)>(list(), sel("insertSubview:atIndex:"), clip, 0L);
    activate(
        { equal(clip, "topAnchor", background, "topAnchor"), equal(clip, "bottomAnchor", background, "bottomAnchor"),
            equal(clip, "leadingAnchor", background, "leadingAnchor"),
            equal(clip, "trailingAnchor", background, "trailingAnchor") });

    // The first pass solves the constraints; the second shows that a repeated layout neither moves
    // the view nor changes its place in the order.
    for (int pass = 0; pass < 2; ++pass) {
        device::runLayoutPass(window);
        EXPECT_EQ(frameOf(clip), frameOf(background));
        EXPECT_EQ(subviewsOf(list()).front(), clip);
    }
    // Equal frames alone would also hold if the background had shrunk to the view's zero size.
    // This shows that the view grew to fit the background.
    EXPECT_EQ(frameOf(background), send<CGRect()>(list(), sel("bounds")));
}

TEST_F(Menus, ASubmenuOpensInTheListWithItsTitleStripAndItsTitleLeadsBack)
{
    addInteraction(false);
    gConfiguration = configurationProviding(optionsMenu());
    press({ 10, 10 });
    // Drops the entries from opening the menu, so the log that follows holds only what opening the
    // submenu caused.
    gLog.clear();

    EXPECT_TRUE(device::tapContextMenuRow(window, "Share"));
    ASSERT_NE(presented(), nullptr) << "a submenu row keeps the menu open";
    id strip = send<id()>(list(), sel("submenuTitleView"));
    EXPECT_STREQ(object_getClassName(strip), "_UIContextMenuSubmenuTitleView");
    EXPECT_EQ(send<id()>(send<id()>(strip, sel("bgView")), sel("superview")), strip);
    EXPECT_EQ(textOf(labelTextOf(titleLabelOf(strip))), "Share");
    EXPECT_EQ(send<id()>(list(), sel("headerView")), nullptr);
    EXPECT_EQ(rowTitles(list()), (std::vector<std::string> { "Mail", "Messages" }));
    EXPECT_EQ(gLog, (std::vector<std::string> { "_UIContextMenuSubmenuTitleView in UIContextMenu" }))
        << "configured as it opens; the list stays in its window";

    // Both frames are read before the tap, which replaces the strip. The point is half the strip's
    // size in from the list's origin, so it relies on the strip sitting at the list's top left
    // corner and on the container starting at the window's origin.
    const CGRect stripFrame = frameOf(strip);
    const CGRect listFrame = frameOf(list());
    EXPECT_TRUE(device::simulateTap(
        window, { listFrame.origin.x + stripFrame.size.width / 2, listFrame.origin.y + stripFrame.size.height / 2 }));
    EXPECT_EQ(rowTitles(list()), (std::vector<std::string> { "Copy", "Share" })) << "back in the parent";
    EXPECT_NE(send<id()>(list(), sel("headerView")), nullptr);

    gLog.clear();
    // Opening the submenu a second time configures its title strip again, hence the strip's entry
    // at the start of the expected log.
    EXPECT_TRUE(device::tapContextMenuRow(window, "Share"));
    EXPECT_TRUE(device::tapContextMenuRow(window, "Mail"));
    EXPECT_EQ(presented(), nullptr);
    EXPECT_EQ(
        gLog, (std::vector<std::string> { "_UIContextMenuSubmenuTitleView in UIContextMenu", "list left", "ran Mail" }))
        << "a delegate without willEnd is not asked";
}

TEST_F(Menus, NothingIsPresentedWithoutAConfigurationAMenuOrALongEnoughPress)
{
    struct Case {
        const char* name;
        bool configured;
        bool providesMenu;
        double seconds;
    };
    // Each case takes away one condition and keeps the press otherwise able to open a menu. In the
    // first, the provider flag has no effect, because without a configuration it is never read.
    const Case cases[] = {
        { "no configuration", false, true, 0.6 },
        { "a provider answering no menu", true, false, 0.6 },
        { "a press lifted too soon", true, true, 0.3 },
    };
    addInteraction();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gConfiguration = c.configured ? configurationProviding(c.providesMenu ? optionsMenu() : nullptr) : nullptr;
        gLog.clear();
        press({ 10, 10 }, c.seconds);
        EXPECT_EQ(presented(), nullptr);
        // An empty log also shows that no list entered a window and left again, and that the
        // delegate heard of no ending.
        EXPECT_TRUE(gLog.empty());
    }
    // A fourth way to have no menu: the configuration exists but its action provider is null,
    // unlike the earlier case where a provider runs and returns null.
    gConfiguration = send<id(id, id, id)>(UIContextMenuConfigurationClass(),
        sel("configurationWithIdentifier:previewProvider:actionProvider:"), nullptr, nullptr, nullptr);
    press({ 10, 10 });
    EXPECT_EQ(presented(), nullptr) << "no action provider";
}

// A menu taller than its window's room (inside the status bar and the home indicator) is cut
// to it and scrolls its rows under the title strip with a vertical drag, which chooses no row;
// a tap still chooses the row it lands on. A menu that fits does not scroll.
TEST_F(Menus, AMenuTallerThanItsWindowScrollsInsideTheSafeArea)
{
    addInteraction();
    std::vector<Ref<Object>> items;
    for (int i = 1; i <= 24; ++i)
        items.emplace_back(action(("Item " + std::to_string(i)).c_str()));
    // The array is built at run time from 24 items, so the menu helper, which takes a fixed
    // initializer list, does not fit here.
    gConfiguration = configurationProviding(
        send<id(id, id)>(UIMenuClass(), sel("menuWithTitle:children:"), NSStr("Many"), device::arrayOfObjects(items)));
    press({ 30, 40 });
    ASSERT_NE(presented(), nullptr);
    gLog.clear();
    const CGRect frame = frameOf(list());
    // Limits in window coordinates: 47 points are kept free at the top and 34 at the bottom of the
    // 844 point window, with one menu margin inside each.
    constexpr double kTop = 47 + kContextMenuMargin, kBottom = 844 - 34 - kContextMenuMargin;
    EXPECT_EQ(frame.origin.y, kTop);
    EXPECT_EQ(frame.origin.y + frame.size.height, kBottom);
    // The title strip takes its height out of the list and does not scroll, so only the remainder
    // shows rows. The largest offset is the height of the rows that do not fit.
    const double rows = 24 * kContextMenuRowHeight, shown = kBottom - kTop - kContextMenuTitleHeight;
    EXPECT_EQ(send<double()>(list(), sel("maximumScrollOffset")), rows - shown);
    id rowsView = send<id()>(list(), sel("rowsView"));
    EXPECT_EQ(frameOf(rowsView), CGRectMake(0, kContextMenuTitleHeight, frame.size.width, shown));
    // Scrolled rows get positions outside this view, so without clipping they would be drawn over
    // the title strip.
    EXPECT_TRUE(clipsToBounds(rowsView));

    // The finger comes down on a row and drags up: the rows follow it, and that row is not chosen.
    auto drag = [&](CGPoint from, double dy) {
        device::simulateTouch(window, from, TouchPhase::Began);
        // Five equal moves, so a drag of -200 passes through -40, -80, -120 and -160. The
        // arithmetic is in doubles and loses nothing to integer division, and the lift happens at
        // the last position, adding no distance.
        for (int step = 1; step <= 5; ++step)
            device::simulateTouch(window, { from.x, from.y + dy * step / 5 }, TouchPhase::Moved);
        device::simulateTouch(window, { from.x, from.y + dy }, TouchPhase::Ended);
    };
    const CGPoint onARow { frame.origin.x + 100, frame.origin.y + 300 };
    drag(onARow, -200);
    EXPECT_EQ(send<double()>(list(), sel("scrollOffset")), 200);
    id first = firstObjectOf(send<id()>(list(), sel("cells")));
    // Moving the finger up by 200 raises the offset to 200 and puts the first cell at -200: the
    // cells move inside the rows' view, which itself stays in place.
    EXPECT_EQ(frameOf(first).origin.y, -200);
    // Asks for 1000 points on top of the 200 already scrolled, to run into the upper limit rather
    // than stop short of it.
    drag(onARow, -1000);
    EXPECT_EQ(send<double()>(list(), sel("scrollOffset")), rows - shown) << "no further than the last row";
    id last = lastObjectOf(send<id()>(list(), sel("cells")));
    // At the largest offset the last row ends exactly at the lower edge of the visible area, with
    // no gap below it.
    EXPECT_EQ(frameOf(last).origin.y + frameOf(last).size.height, shown);
    EXPECT_TRUE(gLog.empty()) << "no row was chosen by a drag";

    EXPECT_TRUE(device::tapContextMenuRow(window, "Item 24"));
    // The log was cleared after opening and the drags added nothing, so these three entries are
    // the whole effect of the tap.
    EXPECT_EQ(gLog, (std::vector<std::string> { "will end", "list left", "ran Item 24" }));

    // A menu that fits stays where it is under a drag.
    gConfiguration = configurationProviding(optionsMenu());
    press({ 30, 40 });
    ASSERT_NE(presented(), nullptr);
    // A largest offset of zero means that all the rows fit, so the drag below has nowhere to go.
    EXPECT_EQ(send<double()>(list(), sel("maximumScrollOffset")), 0);
    drag({ frameOf(list()).origin.x + 100, frameOf(list()).origin.y + 60 }, -30);
    EXPECT_EQ(send<double()>(list(), sel("scrollOffset")), 0);
}

TEST_F(Menus, AnInteractionMovedToAnotherViewLeavesTheFirstAndARemovedOneOpensNothing)
{
    id interaction = addInteraction();
    gConfiguration = configurationProviding(optionsMenu());
    id other = make(UIViewClass(), CGRectMake(0, 600, 100, 100));
    send<void(id)>(window, sel("addSubview:"), other);

    // The interaction is added to the second view without being removed from the first, so the
    // checks below show that adding it elsewhere is enough to move it.
    send<void(id)>(other, sel("addInteraction:"), interaction);
    EXPECT_EQ(countOf(send<id()>(pressed, sel("interactions"))), 0);
    EXPECT_EQ(viewOf(interaction), other);
    press({ 10, 10 });
    EXPECT_EQ(presented(), nullptr) << "the first view no longer opens it";

    // The press helper touches the fixture's own view, so the same hold of 0.6 seconds is spelled
    // out here for the other view.
    device::simulateTouch(other, { 10, 10 }, TouchPhase::Began);
    RunLoop::main().runFor(0.6);
    device::simulateTouch(other, { 10, 10 }, TouchPhase::Ended);
    ASSERT_NE(presented(), nullptr);
    // Closes the menu through the interaction itself, with no tap on a row or outside the list.
    send<void()>(interaction, sel("dismissMenu"));
    EXPECT_EQ(presented(), nullptr);

    send<void(id)>(other, sel("removeInteraction:"), interaction);
    EXPECT_EQ(viewOf(interaction), nullptr);
    device::simulateTouch(other, { 10, 10 }, TouchPhase::Began);
    RunLoop::main().runFor(0.6);
    device::simulateTouch(other, { 10, 10 }, TouchPhase::Ended);
    // The configuration is still set and the press is long enough, so the missing menu is due to
    // the removal alone.
    EXPECT_EQ(presented(), nullptr);
}

} // namespace
