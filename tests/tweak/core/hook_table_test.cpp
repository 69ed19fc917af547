// Installing a hook table: row order, class lookup by name, property rows and per-row slots.
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/Send.h"
#include "tests/support/UniqueNames.h"
#include "tweak/core/HookTable.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

using namespace lumiqa;

namespace {

// A replacement and its slot must share one shape for a row to be written at all.
template<typename Replacement, typename Slot>
concept Hookable = std::is_constructible_v<HookRow, const char*, const char*, Replacement, Slot*>;
static_assert(Hookable<void (*)(id, SEL, bool), SavedImp<void(bool)>>);
static_assert(!Hookable<void (*)(id, SEL, bool), SavedImp<void(int)>>);
static_assert(!Hookable<int (*)(id, SEL), SavedImp<long()>>);

std::string hostFirst(id, SEL) { return "first"; }
std::string hostSecond(id, SEL) { return "second"; }

SavedImp<std::string()> origFirst;
std::string replacementFirst(id self, SEL _cmd) { return "one:" + origFirst(self, _cmd); }
SavedImp<std::string()> origSecond;
std::string replacementSecond(id self, SEL _cmd) { return "two:" + origSecond(self, _cmd); }
SavedImp<std::string()> origMissing;
std::string replacementMissing(id self, SEL _cmd) { return "missing:" + origMissing(self, _cmd); }

PropertyKey firstGlassKey;
PropertyKey missingGlassKey;

Class hostClass(const std::string& name, std::string (*describe)(id, SEL))
{
    Class cls = defineClass({
        .name = name.c_str(),
        .superclass = objc_getClass("NSObject"),
        .methods = {
            { "describe", describe },
        },
    });
    return cls;
}

std::vector<HookCall> callsSince(size_t start)
{
    return { substrateHookCalls().begin() + static_cast<ptrdiff_t>(start), substrateHookCalls().end() };
}

TEST(HookTable, WalksTheRowsInOrderAndGivesEachMethodRowItsOwnSlot)
{
    const std::string first = uniqueName("TableFirst");
    const std::string missing = uniqueName("TableMissing");
    const std::string second = uniqueName("TableSecond");
    Class firstClass = hostClass(first, hostFirst);
    Class secondClass = hostClass(second, hostSecond);

    const HookRow rows[] = {
        { first.c_str(), adds<&firstGlassKey>(), "overlayGlassView", "UIView" },
        { first.c_str(), "describe", replacementFirst, &origFirst },
        { missing.c_str(), adds<&missingGlassKey>(), "overlayGlassView", "UIView" },
        { missing.c_str(), "describe", replacementMissing, &origMissing },
        { second.c_str(), "describe", replacementSecond, &origSecond },
    };
    const size_t start = substrateHookCalls().size();
    installHookTable(rows);

    const std::vector<HookCall> calls = callsSince(start);
    ASSERT_EQ(calls.size(), 3u) << "every method row reaches the hooking platform, also without a class";
    EXPECT_EQ(calls[0].className, first);
    EXPECT_TRUE(calls[0].installed);
    EXPECT_EQ(calls[1].className, "") << "the missing class is passed on as no class";
    EXPECT_EQ(calls[1].selector, "describe");
    EXPECT_FALSE(calls[1].installed);
    EXPECT_EQ(calls[2].className, second);
    EXPECT_TRUE(calls[2].installed);
    EXPECT_FALSE(origMissing.isInstalled());

    auto firstObject = adopt(class_createInstance(firstClass));
    auto secondObject = adopt(class_createInstance(secondClass));
    EXPECT_EQ(send<std::string()>(firstObject, sel("describe")), "one:first");
    EXPECT_EQ(send<std::string()>(secondObject, sel("describe")), "two:second");

    EXPECT_NE(class_getProperty(firstClass, "overlayGlassView"), nullptr);
    send<void(id)>(firstObject.get(), sel("setOverlayGlassView:"), secondObject.get());
    EXPECT_EQ(objc_getAssociatedObject(firstObject, &firstGlassKey), secondObject.get())
        << "the property row stores under its own key";
}

} // namespace
