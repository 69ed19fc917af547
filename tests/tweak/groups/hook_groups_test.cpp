// The three hook groups installed on a process that has only a few of their host classes.
//
// Hooks are permanent and a group can be installed once per process, so each group is
// installed by one test only, over small fake host classes that carry the host's names. The
// groups' fakes are disjoint and none is a class another group hooks, so the tests do not
// depend on each other's order.
#include "platform/foundation/Geometry.h"
#include "platform/substrate/Substrate.h"
#include "platform/toolkit/ColorMessages.h"
#include "platform/toolkit/ViewMessages.h"
#include "tweak/groups/HookGroups.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace lumiqa;

namespace {

// What the fake host implementations saw, in order: "Class selector".
std::vector<std::string> hostCalls;
id lastObject = nullptr;
bool lastFlag = false;
CGRect lastFrame;
CGAffineTransform lastTransform;
Ref<Object> hostResult;

void record(id self, SEL cmd) { hostCalls.push_back(std::string(object_getClassName(self)) + " " + sel_getName(cmd)); }
void hostVoid(id self, SEL cmd) { record(self, cmd); }
void hostTakesObject(id self, SEL cmd, id value)
{
    record(self, cmd);
    lastObject = value;
}
void hostTakesFlag(id self, SEL cmd, bool flag)
{
    record(self, cmd);
    lastFlag = flag;
}
void hostTakesTransform(id self, SEL cmd, CGAffineTransform transform)
{
    record(self, cmd);
    lastTransform = transform;
}
bool hostAnswersFlag(id self, SEL cmd)
{
    record(self, cmd);
    return true;
}
id hostAnswersObject(id self, SEL cmd)
{
    record(self, cmd);
    return hostResult;
}
id hostAnswersForFlag(id self, SEL cmd, bool flag)
{
    record(self, cmd);
    lastFlag = flag;
    return hostResult;
}
id hostInitWithFrame(id self, SEL cmd, CGRect frame)
{
    record(self, cmd);
    lastFrame = frame;
    return hostResult;
}

// Registers a fake host class under the host's name with the given methods.
Class fakeHost(const char* name, const std::function<void(Class)>& addMethods)
{
    Class cls = objc_allocateClassPair(objc_getClass("NSObject"), name);
    EXPECT_NE(cls, nullptr) << name << " is registered by one test only";
    if (!cls)
        return objc_getClass(name);
    addMethods(cls);
    objc_registerClassPair(cls);
    return cls;
}

void addVoid(Class cls, const char* selector) { class_addMethod(cls, sel(selector), hostVoid); }

std::vector<HookCall> install(void (*installGroup)())
{
    const size_t start = substrateHookCalls().size();
    installGroup();
    return { substrateHookCalls().begin() + static_cast<ptrdiff_t>(start), substrateHookCalls().end() };
}

std::vector<std::string> installedRows(const std::vector<HookCall>& calls)
{
    std::vector<std::string> rows;
    for (const HookCall& call : calls) {
        if (call.installed)
            rows.push_back(call.className + " " + call.selector);
    }
    return rows;
}

// Sends a hooked message `times` times and checks that the host implementation ran once for
// each send.
struct Exercise {
    const char* className;
    const char* selector;
    std::function<void(id)> send;
    size_t times { 1 };
};

void exercise(const std::vector<Exercise>& cases)
{
    for (const Exercise& c : cases) {
        auto object = adopt(class_createInstance(objc_getClass(c.className)));
        hostCalls.clear();
        c.send(object);
        EXPECT_EQ(hostCalls, std::vector<std::string>(c.times, std::string(c.className) + " " + c.selector));
    }
}

void expectProperty(const char* className, const char* property, const char* attributes)
{
    Property declared = class_getProperty(objc_getClass(className), property);
    ASSERT_NE(declared, nullptr) << className << " " << property;
    EXPECT_STREQ(property_getAttributes(declared), attributes);
}

TEST(HookGroups, SpringBoardGroupHooksThePresentClassesAndPassesEveryMissingOneOn)
{
    hostResult = adopt(class_createInstance(objc_getClass("NSObject")));
    fakeHost("NCNotificationListStackDimmingOverlayView", [](Class cls) {
        class_addMethod(cls, sel("backgroundColor"), hostAnswersObject);
        class_addMethod(cls, sel("setBackgroundColor:"), hostTakesObject);
    });
    fakeHost("SBFolderControllerBackgroundView", [](Class cls) {
        class_addMethod(cls, sel("currentEffectMaterialRecipeNameForHighQualityBlur:"), hostAnswersForFlag);
    });
    fakeHost("SBHStackConfigurationViewController",
        [](Class cls) { class_addMethod(cls, sel("_setupBackgroundInContainer:"), hostTakesObject); });
    fakeHost("SBDockView", [](Class cls) {
        addVoid(cls, "didMoveToWindow");
        addVoid(cls, "layoutSubviews");
    });
    fakeHost("SBHLibraryCategoryPodBackgroundView", [](Class cls) {
        addVoid(cls, "layoutSubviews");
        class_addMethod(cls, sel("hidden"), hostAnswersFlag);
        class_addMethod(cls, sel("setHidden:"), hostTakesFlag);
    });
    fakeHost("SBHLibraryCategoryIconViewController", [](Class cls) {
        class_addMethod(cls, sel("init"), hostAnswersObject);
        class_addMethod(cls, sel("viewWillAppear:"), hostTakesFlag);
        class_addMethod(cls, sel("backgroundView"), hostAnswersObject);
    });
    fakeHost("NCNotificationViewControllerView",
        [](Class cls) { class_addMethod(cls, sel("configureStackDimmingForTransform:"), hostTakesTransform); });
    fakeHost("UICoverSheetButton", [](Class cls) {
        class_addMethod(cls, sel("initWithFrame:"), hostInitWithFrame);
        class_addMethod(cls, sel("setSelected:"), hostTakesFlag);
    });

    const std::vector<HookCall> calls = install(installSpringBoardGroup);

    EXPECT_EQ(calls.size(), 54u) << "one hooking call per method row";
    for (const HookCall& call : calls)
        EXPECT_EQ(call.installed, !call.className.empty()) << call.selector;
    EXPECT_EQ(installedRows(calls),
        (std::vector<std::string> {
            "MTMaterialLayer _configureIfNecessaryWithSettingsInterpolator:", // the platform's own class
            "MTMaterialLayer layoutSublayers",
            "NCNotificationListStackDimmingOverlayView backgroundColor",
            "NCNotificationListStackDimmingOverlayView setBackgroundColor:",
            "SBFolderControllerBackgroundView currentEffectMaterialRecipeNameForHighQualityBlur:",
            "SBHStackConfigurationViewController _setupBackgroundInContainer:",
            "SBDockView didMoveToWindow",
            "SBDockView layoutSubviews",
            "SBHLibraryCategoryPodBackgroundView layoutSubviews",
            "SBHLibraryCategoryPodBackgroundView hidden",
            "SBHLibraryCategoryPodBackgroundView setHidden:",
            "SBHLibraryCategoryIconViewController init",
            "SBHLibraryCategoryIconViewController viewWillAppear:",
            "SBHLibraryCategoryIconViewController backgroundView",
            "NCNotificationViewControllerView configureStackDimmingForTransform:",
            "UICoverSheetButton initWithFrame:",
            "UICoverSheetButton setSelected:",
            "_UIContextMenuHeaderView didMoveToWindow", // the toolkit's own menu views
            "_UIContextMenuListView didMoveToWindow",
            "_UIContextMenuContainerView layoutSubviews",
            "_UIContextMenuTitleView setBackgroundMaterialGroupName:",
            "_UIContextMenuSubmenuTitleView setBackgroundMaterialGroupName:",
        }));
    expectProperty("SBDockView", "overlayGlassView", "T@\"UIView\",&,N");
    expectProperty("SBHLibraryCategoryIconViewController", "materialView", "T@\"MTMaterialView\",&,N");
    expectProperty("UICoverSheetButton", "materialView", "T@\"MTMaterialView\",&,N");

    // With every switch off (the defaults) each replacement hands its arguments to the host and
    // returns the host's result. The category controller's backgroundView always hides the host's
    // view, so it is tested on the real host instead.
    const Object* result = hostResult.get();
    exercise({
        { "NCNotificationListStackDimmingOverlayView", "backgroundColor",
            [&](id o) { EXPECT_EQ(backgroundColorOf(o), result); } },
        { "NCNotificationListStackDimmingOverlayView", "setBackgroundColor:",
            [&](id o) {
                send<void(id)>(o, sel("setBackgroundColor:"), hostResult.get());
                EXPECT_EQ(lastObject, result);
            } },
        { "SBFolderControllerBackgroundView", "currentEffectMaterialRecipeNameForHighQualityBlur:",
            [&](id o) {
                EXPECT_EQ(send<id(bool)>(o, sel("currentEffectMaterialRecipeNameForHighQualityBlur:"), true), result);
                EXPECT_TRUE(lastFlag);
            } },
        { "SBHStackConfigurationViewController", "_setupBackgroundInContainer:",
            [&](id o) {
                send<void(id)>(o, sel("_setupBackgroundInContainer:"), o);
                EXPECT_EQ(lastObject, o);
            } },
        { "SBDockView", "didMoveToWindow", [](id o) { send<void()>(o, sel("didMoveToWindow")); } },
        { "SBDockView", "layoutSubviews", [](id o) { send<void()>(o, sel("layoutSubviews")); } },
        { "SBHLibraryCategoryPodBackgroundView", "hidden", [](id o) { EXPECT_TRUE(send<bool()>(o, sel("hidden"))); } },
        { "SBHLibraryCategoryPodBackgroundView", "setHidden:",
            [](id o) {
                send<void(bool)>(o, sel("setHidden:"), true);
                EXPECT_TRUE(lastFlag);
                send<void(bool)>(o, sel("setHidden:"), false);
                EXPECT_FALSE(lastFlag);
            },
            2 },
        { "SBHLibraryCategoryIconViewController", "init",
            [&](id o) { EXPECT_EQ(send<id()>(o, sel("init")), result); } },
        { "NCNotificationViewControllerView", "configureStackDimmingForTransform:",
            [](id o) {
                const CGAffineTransform scaled { 0.9, 0, 0, 0.9, 4, 8 };
                send<void(CGAffineTransform)>(o, sel("configureStackDimmingForTransform:"), scaled);
                EXPECT_EQ(lastTransform, scaled);
            } },
        { "UICoverSheetButton", "initWithFrame:",
            [&](id o) {
                EXPECT_EQ(send<id(CGRect)>(o, sel("initWithFrame:"), CGRectMake(1, 2, 50, 50)), result);
                EXPECT_EQ(lastFrame, CGRectMake(1, 2, 50, 50));
            } },
    });
}

TEST(HookGroups, SettingsAppGroupCallsTheHookingPlatformForEveryRowInTableOrder)
{
    // The toolkit's own UISwipeActionButton, _UIBarBackground, _UIButtonBarButton and menu
    // views are the hosts of their rows.
    const std::vector<HookCall> calls = install(installSettingsAppGroup);

    std::vector<std::string> rows;
    rows.reserve(calls.size());
    for (const HookCall& call : calls)
        rows.push_back(call.className + " " + call.selector + (call.installed ? "" : " (not installed)"));
    EXPECT_EQ(rows,
        (std::vector<std::string> {
            "UISwipeActionButton setBackgroundColor:",
            "MTMaterialLayer _configureIfNecessaryWithSettingsInterpolator:",
            "MTMaterialLayer layoutSublayers",
            "_UIBarBackground layoutSubviews",
            "_UIButtonBarButton didMoveToWindow",
            "_UIContextMenuTitleView setBackgroundMaterialGroupName:",
            "_UIContextMenuSubmenuTitleView setBackgroundMaterialGroupName:",
            "_UIContextMenuHeaderView didMoveToWindow",
            "_UIContextMenuListView didMoveToWindow",
            "_UIContextMenuContainerView layoutSubviews",
        }));

    // The replaced setter passes the colour on to the toolkit's, which paints the background view.
    AutoreleasePool pool;
    id button = send<id(CGRect)>(
        send<id()>(objc_getClass("UISwipeActionButton"), sel("alloc")), sel("initWithFrame:"), CGRectMake(0, 0, 74, 44))
                    ->autorelease();
    id colour = systemRedColor();
    send<void(id)>(button, sel("setBackgroundColor:"), colour);
    EXPECT_EQ(backgroundColorOf(backgroundViewOf(button)), colour);
}

TEST(HookGroups, SpotlightGroupAddsItsPropertiesAndCallsTheHookingPlatformForEveryRowInTableOrder)
{
    // The keyboard backdrop is the toolkit's; its own hidden state is stood in for here.
    Class backdrop = objc_getClass("UIKBVisualEffectView");
    ASSERT_NE(backdrop, nullptr);
    ASSERT_TRUE(class_addMethod(backdrop, sel("hidden"), hostAnswersFlag));
    ASSERT_TRUE(class_addMethod(backdrop, sel("setHidden:"), hostTakesFlag));
    fakeHost("SPUITextField", [](Class cls) { addVoid(cls, "didMoveToWindow"); });

    const std::vector<HookCall> calls = install(installSpotlightGroup);

    std::vector<std::string> rows;
    rows.reserve(calls.size());
    for (const HookCall& call : calls)
        rows.push_back(call.className + " " + call.selector + (call.installed ? "" : " (not installed)"));
    EXPECT_EQ(rows,
        (std::vector<std::string> {
            " viewWillAppear: (not installed)",
            "UIKBVisualEffectView setHidden:",
            "UIKBVisualEffectView hidden",
            "SPUITextField didMoveToWindow",
            " didMoveToWindow (not installed)",
            "_UIContextMenuListView didMoveToWindow", // the toolkit's own menu views
            "_UIContextMenuContainerView layoutSubviews",
        }));
    expectProperty("SPUITextField", "overlayGlassView", "T@\"UIView\",&,N");

    exercise({
        { "UIKBVisualEffectView", "hidden", [](id o) { EXPECT_TRUE(send<bool()>(o, sel("hidden"))); } },
        { "UIKBVisualEffectView", "setHidden:",
            [](id o) {
                send<void(bool)>(o, sel("setHidden:"), true);
                EXPECT_TRUE(lastFlag);
                send<void(bool)>(o, sel("setHidden:"), false);
                EXPECT_FALSE(lastFlag);
            },
            2 },
        { "SPUITextField", "didMoveToWindow", [](id o) { send<void()>(o, sel("didMoveToWindow")); } },
    });
}

} // namespace
