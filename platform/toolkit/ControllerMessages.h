#pragma once
// The view controller messages that code everywhere sends: a controller's view, its place among
// parents and children, presentation, navigation and alerts, one typed function each. Each is a
// plain `send` with the method's own signature, so replaced methods and hooks see every call.
#include "platform/runtime/Send.h"
#include "platform/toolkit/UIAlertAction.h"
#include "platform/toolkit/UIAlertController.h"

inline id viewOf(id controller) { return send<id()>(controller, SEL_("view")); }
inline id viewIfLoadedOf(id controller) { return send<id()>(controller, SEL_("viewIfLoaded")); }
inline void setView(id controller, id view) { send<void(id)>(controller, SEL_("setView:"), view); }
inline id titleOf(id controller) { return send<id()>(controller, SEL_("title")); }
inline void setTitle(id controller, id title) { send<void(id)>(controller, SEL_("setTitle:"), title); }
inline id navigationItemOf(id controller) { return send<id()>(controller, SEL_("navigationItem")); }
inline id navigationControllerOf(id controller) { return send<id()>(controller, SEL_("navigationController")); }
inline void viewWillAppear(id controller, bool animated)
{
    send<void(bool)>(controller, SEL_("viewWillAppear:"), animated);
}

inline id parentViewControllerOf(id controller) { return send<id()>(controller, SEL_("parentViewController")); }
inline id childViewControllersOf(id controller) { return send<id()>(controller, SEL_("childViewControllers")); }
inline void addChildViewController(id controller, id child)
{
    send<void(id)>(controller, SEL_("addChildViewController:"), child);
}
inline void willMoveToParentViewController(id controller, id parent)
{
    send<void(id)>(controller, SEL_("willMoveToParentViewController:"), parent);
}
inline void didMoveToParentViewController(id controller, id parent)
{
    send<void(id)>(controller, SEL_("didMoveToParentViewController:"), parent);
}
inline void removeFromParentViewController(id controller)
{
    send<void()>(controller, SEL_("removeFromParentViewController"));
}

inline void presentViewController(id controller, id presented, bool animated, id completion)
{
    send<void(id, bool, id)>(
        controller, SEL_("presentViewController:animated:completion:"), presented, animated, completion);
}
inline void dismissViewController(id controller, bool animated, id completion)
{
    send<void(bool, id)>(controller, SEL_("dismissViewControllerAnimated:completion:"), animated, completion);
}
inline id presentedViewControllerOf(id controller) { return send<id()>(controller, SEL_("presentedViewController")); }
inline id presentingViewControllerOf(id controller) { return send<id()>(controller, SEL_("presentingViewController")); }
inline long modalPresentationStyleOf(id controller) { return send<long()>(controller, SEL_("modalPresentationStyle")); }
inline void setModalPresentationStyle(id controller, long style)
{
    send<void(long)>(controller, SEL_("setModalPresentationStyle:"), style);
}
inline void setModalInPresentation(id controller, bool modal)
{
    send<void(bool)>(controller, SEL_("setModalInPresentation:"), modal);
}

inline void pushViewController(id navigation, id controller, bool animated)
{
    send<void(id, bool)>(navigation, SEL_("pushViewController:animated:"), controller, animated);
}
inline id popViewController(id navigation, bool animated)
{
    return send<id(bool)>(navigation, SEL_("popViewControllerAnimated:"), animated);
}
inline id topViewControllerOf(id navigation) { return send<id()>(navigation, SEL_("topViewController")); }
inline id viewControllersOf(id container) { return send<id()>(container, SEL_("viewControllers")); }
inline void setViewControllers(id container, id controllers)
{
    send<void(id)>(container, SEL_("setViewControllers:"), controllers);
}
inline id navigationBarOf(id navigation) { return send<id()>(navigation, SEL_("navigationBar")); }

inline id alertControllerWithTitle(id title, id message, long style)
{
    return send<id(id, id, long)>(
        UIAlertControllerClass(), SEL_("alertControllerWithTitle:message:preferredStyle:"), title, message, style);
}
inline id alertActionWithTitle(id title, long style, id handler)
{
    return send<id(id, long, id)>(UIAlertActionClass(), SEL_("actionWithTitle:style:handler:"), title, style, handler);
}
inline void addAction(id alert, id action) { send<void(id)>(alert, SEL_("addAction:"), action); }
inline id textFieldsOf(id alert) { return send<id()>(alert, SEL_("textFields")); }
inline void addTextFieldWithConfigurationHandler(id alert, id handler)
{
    send<void(id)>(alert, SEL_("addTextFieldWithConfigurationHandler:"), handler);
}
