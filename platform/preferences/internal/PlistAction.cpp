/*
 * Decides whether a selector taken from a plist may be sent to a page, and sends it. The checks
 * run in order: the target must answer it, the framework part of its class chain must not, and the
 * method's signature must be one of two shapes.
 */
#include "platform/preferences/internal/PlistAction.h"

#include "platform/foundation/SystemLog.h"
#include "platform/preferences/PSListController.h"
#include "platform/preferences/internal/CheckedSend.h"

#include <string>

namespace device {

namespace {

// The first class above `cls` (or `cls` itself) that is the framework's: PSListController or
// one it derives from.
Class frameworkBase(Class cls)
{
    Class walk = cls;
    // For a page derived from PSListController the walk stops at PSListController; for a helper
    // object derived straight from NSObject it stops at NSObject.
    while (walk && !class_isSubclassOf(PSListControllerClass(), walk))
        walk = class_getSuperclass(walk);
    return walk;
}

void refuse(id target, SEL action, const char* why)
{
    systemLog(std::string("PSListController: not sending the action ") + sel_getName(action) + " to "
        + object_getClassName(target) + ": " + why);
}

} // namespace

bool sendPlistAction(id target, SEL action, id specifier)
{
    // A row without a target or an action is ordinary, so this case is not logged.
    if (!target || !action)
        return false;
    if (!class_getInstanceMethod(object_getClass(target), action)) {
        refuse(target, action, "it does not answer it");
        return false;
    }
    // The lookup includes inherited methods, so a page's own override of `viewDidLoad` is refused
    // too: the framework's classes already answer that selector.
    if (class_getInstanceMethod(frameworkBase(object_getClass(target)), action)) {
        refuse(target, action, "it is the framework's, not one of the pane's actions");
        return false;
    }
    if (answersInShape<void()>(target, action)) {
        send<void()>(target, action);
        return true;
    }
    if (answersInShape<void(id)>(target, action)) {
        send<void(id)>(target, action, specifier);
        return true;
    }
    refuse(target, action, "it is not an action (one object or none, nothing returned)");
    return false;
}

} // namespace device
