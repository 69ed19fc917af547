// The order of the notification replacements' steps on the booted home screen. Subclasses of
// the host classes answer their accessors with stand-ins that record every setter they
// receive, so the tail of each record (after the host's own styling) is exactly the tweak's
// sequence, in its order.
#include "tests/support/SpringBoardHost.h"
#include "tests/support/UniqueNames.h"

#include "platform/foundation/Geometry.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

using NotificationSequences = SpringBoardTest;

std::vector<std::string> received;

std::string who(id self, SEL cmd)
{
    return std::string(object_getClassName(self)).substr(0, 5) + " " + sel_getName(cmd);
}
void recordFlag(id self, SEL cmd, bool flag) { received.push_back(who(self, cmd) + (flag ? " YES" : " NO")); }
void recordNumber(id self, SEL cmd, long number) { received.push_back(who(self, cmd) + " " + std::to_string(number)); }
void recordReal(id self, SEL cmd, double value) { received.push_back(who(self, cmd) + " " + std::to_string(value)); }
void recordObject(id self, SEL cmd, id value) { received.push_back(who(self, cmd) + (value ? " object" : " nil")); }
void recordRect(id self, SEL cmd, CGRect) { received.push_back(who(self, cmd)); }

// A stand-in for a material view, label or glyph view, its own layer, named `stem` (five
// letters, which start each record).
Class recordingClass(const char* stem)
{
    Class made = objc_allocateClassPair(objc_getClass("NSObject"), uniqueName(stem).c_str());
    for (const char* flagSetter :
        { "setInPlaceFilteringEnabled:", "setRecipeDynamic:", "setClipsToBounds:", "setMasksToBounds:" })
        class_addMethod(made, sel(flagSetter), recordFlag);
    class_addMethod(made, sel("setRecipe:"), recordNumber);
    class_addMethod(made, sel("setWeighting:"), recordReal);
    class_addMethod(made, sel("setCornerRadius:"), recordReal);
    for (const char* objectSetter : { "setGroupName:", "setGroupNameBase:", "setFilters:", "setCornerCurve:" })
        class_addMethod(made, sel(objectSetter), recordObject);
    class_addMethod(made, sel("setFrame:"), recordRect);
    class_addMethod(
        made, sel("layer"), +[](id self, SEL) { return self; });
    objc_registerClassPair(made);
    return made;
}

Ref<Object> makeRecorder(const char* stem) { return adopt(class_createInstance(recordingClass(stem))); }

// What the subclasses below answer: by class and selector, kept for the life of the process
// (as the subclasses are).
std::vector<std::pair<std::pair<Class, SEL>, Ref<Object>>> answers;

id answer(id self, SEL cmd)
{
    for (const auto& [key, value] : answers) {
        if (key.first == object_getClass(self) && key.second == cmd)
            return value.get();
    }
    return nullptr;
}

// A new view of a subclass of the host class `hostName` whose accessors answer the stand-ins
// given.
id makeHostAnswering(const char* hostName, CGRect frame, std::initializer_list<std::pair<const char*, id>> accessors)
{
    Class subclass = objc_allocateClassPair(objc_getClass(hostName), uniqueName(hostName).c_str());
    for (const auto& [selector, standIn] : accessors) {
        answers.push_back({ { subclass, sel(selector) }, Ref<Object>(standIn) });
        class_addMethod(subclass, sel(selector), answer);
    }
    objc_registerClassPair(subclass);
    return objc_autorelease(send<id(CGRect)>(send<id()>(subclass, SEL_("alloc")), SEL_("initWithFrame:"), frame));
}

// The last `count` records.
std::vector<std::string> tail(size_t count)
{
    if (received.size() < count)
        return received;
    return { received.end() - static_cast<std::ptrdiff_t>(count), received.end() };
}

TEST_F(NotificationSequences, TheToggleRetunesItsMaterialInTheHostsOrderAndClearsTheGlyphBeforeTheTitle)
{
    Ref<Object> material = makeRecorder("Mater");
    Ref<Object> glyph = makeRecorder("Glyph");
    Ref<Object> title = makeRecorder("Title");
    id toggle = makeHostAnswering("NCToggleControl", CGRectMake(0, 0, 124, 30),
        { { "_backgroundMaterialView", material.get() }, { "_glyphView", glyph.get() },
            { "_titleLabel", title.get() } });
    received.clear();
    layoutPass(moveIntoWindow(toggle));
    // didMoveToWindow (the host's look, then retune A) before the layout pass's layoutSubviews.
    const std::vector<std::string> retuneA { "Mater setInPlaceFilteringEnabled: YES", "Mater setWeighting: 0.250000",
        "Mater setGroupName: nil", "Mater setGroupNameBase: nil", "Mater setRecipe: 21",
        "Mater setMasksToBounds: YES" };
    const auto afterMove = std::find(received.begin(), received.end(), "Mater setClipsToBounds: NO");
    ASSERT_NE(afterMove, received.end()) << "the host's own look comes first";
    EXPECT_EQ(std::vector<std::string>(afterMove + 1, afterMove + 7), retuneA);
    EXPECT_EQ(tail(2), (std::vector<std::string> { "Glyph setFilters: nil", "Title setFilters: nil" }));
}

TEST_F(NotificationSequences, PlattersAndActionButtonsAndTheShortLookButtonTakeTheirRetunesInOrder)
{
    const std::vector<std::string> retuneB { "Mater setClipsToBounds: YES", "Mater setRecipe: 21",
        "Mater setWeighting: 0.500000", "Mater setGroupName: nil", "Mater setGroupNameBase: nil" };
    for (const char* owner : { "PLPlatterView", "PLPlatterActionButton", "NCNotificationListCellActionButton" }) {
        SCOPED_TRACE(owner);
        Ref<Object> material = makeRecorder("Mater");
        id view = makeHostAnswering(owner, CGRectMake(0, 0, 175, 40), { { "backgroundView", material.get() } });
        received.clear();
        layoutPass(moveIntoWindow(view));
        // The last record of the host's own styling is its clipping; the retune follows it.
        const auto hostsLast = std::find(received.rbegin(), received.rend(), "Mater setClipsToBounds: NO");
        ASSERT_NE(hostsLast, received.rend());
        EXPECT_EQ(std::vector<std::string>(hostsLast.base(), hostsLast.base() + 5), retuneB);
    }

    // The short-look button's material is a field: the host styles whatever it holds.
    Ref<Object> material = makeRecorder("Mater");
    id button = objc_autorelease(send<id(CGRect)>(send<id()>(objc_getClass("WGShortLookStyleButton"), SEL_("alloc")),
        SEL_("initWithFrame:"), CGRectMake(0, 0, 88, 26)));
    object_setIvar(button, class_getInstanceVariable(object_getClass(button), "_backgroundView"), material.get());
    received.clear();
    layoutPass(moveIntoWindow(button));
    EXPECT_EQ(tail(8),
        (std::vector<std::string> { "Mater setInPlaceFilteringEnabled: YES", "Mater setRecipeDynamic: NO",
            "Mater setRecipe: 21", "Mater setWeighting: 0.500000", "Mater setGroupName: nil",
            "Mater setGroupNameBase: nil", "Mater setClipsToBounds: YES", "Mater setFilters: nil" }));
}

} // namespace
