// The context-menu container's replacement in each group, installed over a host container class
// that does not answer listView: nothing is sent that the host lacks, so the process goes on and
// the container's own visual-effect views are hidden all the same.
#include "tests/support/UniqueNames.h"
#include "tweak/core/Settings.h"
#include "tweak/surfaces/menus-controlcenter/ContextMenus.h"

#include "platform/foundation/DefaultsMessages.h"
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSNumber.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/NSUserDefaults.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/ObjectMessages.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/ViewMessages.h"
#include "tests/support/BinaryDeviceRoot.h"

#include <gtest/gtest.h>

using namespace lumiqa;

namespace {

int hostLayouts = 0;

void hostLayoutSubviews(id, SEL) { ++hostLayouts; }

// A container class of the host's with layoutSubviews and no listView, the group's replacement
// installed over it.
template<HookGroup Group>
Class containerWithoutListClass()
{
    static Class cls = [] {
        Class made = defineClass({
            .name = uniqueName("MenuContainerWithoutList").c_str(),
            .superclass = UIViewClass(),
            .methods = {
                { "layoutSubviews", hostLayoutSubviews },
            },
        });
        MSHookMessageEx(
            made, sel("layoutSubviews"), menuContainerLayoutSubviews<Group>, &origMenuContainerLayoutSubviews<Group>);
        return made;
    }();
    return cls;
}

id newView(Class cls)
{
    return send<id(CGRect)>(send<id()>(cls, sel("alloc")), sel("initWithFrame:"), CGRectMake(0, 0, 250, 300))
        ->autorelease();
}

class MenuContainer : public ::testing::Test {
protected:
    void SetUp() override { setMenuEffects(true); }
    void TearDown() override
    {
        removePersistentDomainForName(standardUserDefaults(), NSStr(kPreferenceDomain));
        loadSettings();
    }

    static void setMenuEffects(bool on)
    {
        setObjectForKeyInDomain(
            standardUserDefaults(), NSNumberWithBool(on), NSStr("menuEffects"), NSStr(kPreferenceDomain));
        loadSettings();
    }

    template<HookGroup Group>
    static void laysOutWithoutAList(const char* name)
    {
        SCOPED_TRACE(name);
        id container = newView(containerWithoutListClass<Group>());
        ASSERT_FALSE(respondsTo(container, sel("listView")));
        id blur = newView(objc_getClass("UIVisualEffectView"));
        send<void(id)>(container, sel("addSubview:"), blur);
        const int before = hostLayouts;
        send<void()>(container, sel("layoutSubviews"));
        EXPECT_EQ(hostLayouts, before + 1) << "the host's own layout ran";
        EXPECT_EQ(alphaOf(blur), 0.0) << "the dimming blur is hidden";
    }

    AutoreleasePool m_pool;
};

TEST_F(MenuContainer, EachGroupLaysOutAHostContainerThatHasNoListView)
{
    laysOutWithoutAList<HookGroup::SpringBoard>("SpringBoard");
    laysOutWithoutAList<HookGroup::SettingsApp>("Settings app");
    laysOutWithoutAList<HookGroup::Spotlight>("Spotlight");
}

} // namespace
