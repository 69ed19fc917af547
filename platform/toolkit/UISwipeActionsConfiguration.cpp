/*
 * Holds a row's list of swipe actions and whether a full swipe runs the first one. Both live in
 * ivars of a plain NSObject subclass.
 */
#include "platform/toolkit/UISwipeActionsConfiguration.h"

#include "platform/foundation/NSArray.h"

namespace {

struct ConfigurationIvars {
    Ivar actions = class_getInstanceVariable(UISwipeActionsConfigurationClass(), "_actions");
    Ivar noFullSwipe = class_getInstanceVariable(UISwipeActionsConfigurationClass(), "_noFullSwipe");
};

const ConfigurationIvars& ivars()
{
    static const ConfigurationIvars found;
    return found;
}

id configurationWithActions(id cls, SEL, id actions)
{
    // Sent to the class that got the message, so a subclass makes instances of itself.
    id configuration = send<id()>(send<id()>(cls, SEL_("alloc")), SEL_("init"));
    // The copy keeps later changes to a mutable array out of the configuration. No array becomes
    // an empty one, so the actions can be counted without a null check.
    id copied = actions ? send<id()>(actions, SEL_("copy"))->autorelease() : NSArrayOf({});
    object_setIvar(configuration, ivars().actions, copied);
    return objc_autorelease(configuration);
}

id actions(id self, SEL) { return object_getIvar(self, ivars().actions); }
// Stored the other way round: a new object's zeroed flag then reads as yes, and no initialiser has
// to set it.
bool performsFirstActionWithFullSwipe(id self, SEL) { return !object_ivarStorage<bool>(self, ivars().noFullSwipe); }
void setPerformsFirstActionWithFullSwipe(id self, SEL, bool performs)
{
    object_ivarStorage<bool>(self, ivars().noFullSwipe) = !performs;
}

} // namespace

Class UISwipeActionsConfigurationClass()
{
    static Class cls = [] {
        Class made = objc_allocateClassPair(objc_getClass("NSObject"), "UISwipeActionsConfiguration");
        class_addIvar(made, "_actions", sizeof(id), 3, "@");
        class_addIvar(made, "_noFullSwipe", sizeof(bool), 0, "B");
        class_addMethod(object_getClass(made), sel("configurationWithActions:"), configurationWithActions);
        class_addMethod(made, sel("actions"), actions);
        class_addMethod(made, sel("performsFirstActionWithFullSwipe"), performsFirstActionWithFullSwipe);
        class_addMethod(made, sel("setPerformsFirstActionWithFullSwipe:"), setPerformsFirstActionWithFullSwipe);
        objc_registerClassPair(made);
        return made;
    }();
    return cls;
}
