#include "platform/foundation/SystemLog.h"
#include "platform/substrate/Substrate.h"
#include "tests/support/UniqueNames.h"

#include <gtest/gtest.h>

namespace {

std::string describe(id, SEL) { return "base"; }

// Base defines -describe; Leaf only inherits it.
struct Classes {
    Class base, leaf;
    Ref<Object> baseObject, leafObject;
    Classes()
    {
        base = objc_allocateClassPair(objc_getClass("NSObject"), uniqueName("HookBase").c_str());
        class_addMethod(base, sel("describe"), describe);
        objc_registerClassPair(base);
        leaf = objc_allocateClassPair(base, uniqueName("HookLeaf").c_str());
        objc_registerClassPair(leaf);
        baseObject = adopt(class_createInstance(base));
        leafObject = adopt(class_createInstance(leaf));
    }
    std::string say(id object) { return send<std::string()>(object, sel("describe")); }
};

SavedImp<std::string()> origBase;
std::string hookedBase(id self, SEL _cmd) { return "hooked(" + origBase(self, _cmd) + ")"; }

SavedImp<std::string()> origLeaf;
std::string hookedLeaf(id self, SEL _cmd) { return "leaf(" + origLeaf(self, _cmd) + ")"; }

TEST(Hooking, ReplacesAnOwnMethodAndSavesThePrevious)
{
    Classes classes;
    origBase = {};
    MSHookMessageEx(classes.base, sel("describe"), hookedBase, &origBase);
    EXPECT_EQ(origBase.previousImplementation(), &describe);
    EXPECT_EQ(classes.say(classes.baseObject), "hooked(base)");
    EXPECT_EQ(classes.say(classes.leafObject), "hooked(base)") << "inheritors see the replacement";
}

TEST(Hooking, AnInheritedMethodIsAddedAndCallsUpToTheCurrentSuperImplementation)
{
    Classes classes;
    origBase = {};
    origLeaf = {};
    MSHookMessageEx(classes.leaf, sel("describe"), hookedLeaf, &origLeaf);
    EXPECT_TRUE(origLeaf.isInstalled());
    EXPECT_EQ(classes.say(classes.leafObject), "leaf(base)");
    EXPECT_EQ(classes.say(classes.baseObject), "base") << "the superclass is unchanged";

    // A later hook on the superclass is still reached from the subclass's slot.
    MSHookMessageEx(classes.base, sel("describe"), hookedBase, &origBase);
    EXPECT_EQ(classes.say(classes.leafObject), "leaf(hooked(base))");
    EXPECT_EQ(classes.say(classes.baseObject), "hooked(base)");
}

TEST(Hooking, NothingToHookInstallsNothingAndLogsOnce)
{
    Classes classes;
    struct Case {
        Class cls;
        const char* selector;
    } cases[] = { { nullptr, "describe" }, { classes.leaf, "noSuchMethod" } };
    for (const Case& c : cases) {
        SavedImp<std::string()> slot;
        const size_t logged = device::systemLogLines().size();
        const size_t recorded = substrateHookCalls().size();
        MSHookMessageEx(c.cls, sel(c.selector), hookedBase, &slot);
        EXPECT_FALSE(slot.isInstalled()) << c.selector;
        EXPECT_EQ(device::systemLogLines().size(), logged + 1) << c.selector;
        ASSERT_EQ(substrateHookCalls().size(), recorded + 1);
        const HookCall& call = substrateHookCalls().back();
        EXPECT_EQ(call.className, c.cls ? class_getName(c.cls) : "");
        EXPECT_EQ(call.selector, c.selector);
        EXPECT_FALSE(call.installed);
    }
    EXPECT_EQ(classes.say(classes.leafObject), "base");
}

TEST(Hooking, RecordsEveryCallInOrder)
{
    Classes classes;
    SavedImp<std::string()> slot;
    const size_t before = substrateHookCalls().size();
    MSHookMessageEx(classes.leaf, sel("describe"), hookedBase, &slot);
    MSHookMessageEx(nullptr, sel("layoutSubviews"), hookedBase, &slot);
    ASSERT_EQ(substrateHookCalls().size(), before + 2);
    EXPECT_EQ(substrateHookCalls()[before].className, class_getName(classes.leaf));
    EXPECT_TRUE(substrateHookCalls()[before].installed);
    EXPECT_EQ(substrateHookCalls()[before + 1].selector, "layoutSubviews");
}

} // namespace
