/*
 * Keeps a copied array of actions and one flag. The flag is stored inverted, so a new object's
 * zeroed storage already means that a full swipe runs the first action, and the factory method has
 * only the array to set.
 */
#include "platform/toolkit/UISwipeActionsConfiguration.h"

#include "platform/foundation/NSArray.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/LookedUpOnce.h"

namespace {

struct ConfigurationIvars {
    Ivar actions = class_getInstanceVariable(UISwipeActionsConfigurationClass(), "_actions");
    Ivar noFullSwipe = class_getInstanceVariable(UISwipeActionsConfigurationClass(), "_noFullSwipe");
};

const ConfigurationIvars& ivars() { return lookedUpOnce<ConfigurationIvars>(); }

id configurationWithActions(id cls, SEL, id actions)
{
    id configuration = send<id()>(send<id()>(cls, SEL_("alloc")), SEL_("init"));
    // A null array becomes an empty one, so a configuration made here has an array to answer.
    // Copying keeps later changes to a caller's mutable array out, and autorelease balances the
    // reference that copy returns.
    id copied = actions ? send<id()>(actions, SEL_("copy"))->autorelease() : NSArrayOf({});
    object_setIvar(configuration, ivars().actions, copied);
    return objc_autorelease(configuration);
}

id actions(id self, SEL) { return object_getIvar(self, ivars().actions); }
bool performsFirstActionWithFullSwipe(id self, SEL) { return !object_ivarStorage<bool>(self, ivars().noFullSwipe); }
void setPerformsFirstActionWithFullSwipe(id self, SEL, bool performs)
{
    // Passing false stores true here, and the getter turns it back.
    object_ivarStorage<bool>(self, ivars().noFullSwipe) = !performs;
}

} // namespace

Class UISwipeActionsConfigurationClass()
{
    static Class cls = defineClass({
        .name = "UISwipeActionsConfiguration",
        .superclass = objc_getClass("NSObject"),
        .ivars = { objectIvar("_actions"), scalarIvar<bool>("_noFullSwipe") },
        .methods = {
            { "actions", actions },
            { "performsFirstActionWithFullSwipe", performsFirstActionWithFullSwipe },
            { "setPerformsFirstActionWithFullSwipe:", setPerformsFirstActionWithFullSwipe },
        },
        .classMethods = {
            { "configurationWithActions:", configurationWithActions },
        },
    });
    return cls;
}
