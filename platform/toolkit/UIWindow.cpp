/*
 * Tracks the process's windows and which one is key, and ties a window to its root controller's
 * view. Each window enters a shared weak list as it is initialised, and allWindows reads the
 * living ones back. The key window is a single weak slot beside that list, so making one window
 * key replaces the former one.
 */
#include "platform/toolkit/UIWindow.h"

#include "platform/foundation/Geometry.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/LookedUpOnce.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/LayoutPass.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/internal/ViewObject.h"

#include <algorithm>

namespace {

std::vector<Weak<Object>>& windowList()
{
    static std::vector<Weak<Object>> windows;
    return windows;
}

Weak<Object>& keyWindow()
{
    static Weak<Object> key;
    return key;
}

struct WindowIvars {
    Ivar rootController = class_getInstanceVariable(UIWindowClass(), "_rootViewController");
    Ivar level = class_getInstanceVariable(UIWindowClass(), "_windowLevel");
};

const WindowIvars& ivars() { return lookedUpOnce<WindowIvars>(); }

id initWithFrame(id self, SEL _cmd, CGRect frame)
{
    self = sendSuper<id(CGRect)>(UIWindowClass(), self, _cmd, frame);
    if (!self)
        return nullptr;
    // Weak, because a strong reference to itself would keep the window from ever being freed.
    asView(self)->window = Weak<Object>(self);
    auto& windows = windowList();
    // Entries of destroyed windows are dropped here, so the list does not grow with every window
    // ever made.
    windows.erase(
        std::remove_if(windows.begin(), windows.end(), [](const Weak<Object>& w) { return !w.get(); }), windows.end());
    windows.emplace_back(self);
    return self;
}

id rootViewController(id self, SEL) { return object_getIvar(self, ivars().rootController); }

void setRootViewController(id self, SEL, id controller)
{
    // Held strongly because replacing the ivar may release the last reference, and the old
    // controller's view is still needed below.
    const Ref<Object> previous(object_getIvar(self, ivars().rootController));
    // Setting the same controller again leaves its view alone, including a frame changed since,
    // such as a sheet's.
    if (previous.get() == controller)
        return;
    object_setIvar(self, ivars().rootController, controller);
    if (previous) {
        // Uses the view only if it was loaded, and removes it only if it is still in this window,
        // since it may have been moved to another parent.
        id oldView = viewIfLoadedOf(previous);
        if (send<id()>(oldView, SEL_("superview")) == self)
            send<void()>(oldView, SEL_("removeFromSuperview"));
    }
    if (id view = viewOf(controller)) {
        // viewOf has loaded the view if needed; its frame is set before it is added, so it enters
        // the window at full size.
        send<void(CGRect)>(view, SEL_("setFrame:"), send<CGRect()>(self, SEL_("bounds")));
        send<void(id)>(self, SEL_("addSubview:"), view);
    }
}

double windowLevel(id self, SEL) { return object_ivarStorage<double>(self, ivars().level); }
void setWindowLevel(id self, SEL, double level) { object_ivarStorage<double>(self, ivars().level) = level; }

// The former key window is sent nothing; its isKeyWindow simply turns false.
void makeKeyWindow(id self, SEL) { keyWindow() = Weak<Object>(self); }
bool isKeyWindow(id self, SEL) { return keyWindow().get() == self; }

void makeKeyAndVisible(id self, SEL)
{
    // Both steps are messages, so a subclass's overrides of them take part.
    send<void(bool)>(self, SEL_("setHidden:"), false);
    send<void()>(self, SEL_("makeKeyWindow"));
}

} // namespace

Class UIWindowClass()
{
    static Class cls = defineClass({
        .name = "UIWindow",
        .superclass = UIViewClass(),
        .ivars = { objectIvar("_rootViewController"), scalarIvar<double>("_windowLevel") },
        .methods = {
            { "initWithFrame:", initWithFrame },
            { "rootViewController", rootViewController },
            { "setRootViewController:", setRootViewController },
            { "windowLevel", windowLevel },
            { "setWindowLevel:", setWindowLevel },
            { "makeKeyWindow", makeKeyWindow },
            { "isKeyWindow", isKeyWindow },
            { "makeKeyAndVisible", makeKeyAndVisible },
        },
    });
    return cls;
}

namespace device {

// Lists living windows in the order they were initialised, hidden ones included. The pointers are
// not owning, so a caller that keeps one must retain it.
std::vector<id> allWindows()
{
    std::vector<id> windows;
    for (const Weak<Object>& window : windowList()) {
        if (id alive = window.get())
            windows.push_back(alive);
    }
    return windows;
}

} // namespace device
