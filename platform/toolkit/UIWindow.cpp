/*
 * Defines the UIWindow class and keeps track of the live windows and of which one is key. Each
 * window adds itself to a shared list as it is initialised; the list and the key window are both
 * weak, so neither keeps a window alive. Setting a root controller swaps its view into the window,
 * and allWindows lets the rest of the toolkit go through the windows that remain.
 */
#include "platform/toolkit/UIWindow.h"

#include "platform/foundation/Geometry.h"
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

Ivar rootControllerIvar()
{
    static Ivar ivar = class_getInstanceVariable(UIWindowClass(), "_rootViewController");
    return ivar;
}

id initWithFrame(id self, SEL _cmd, CGRect frame)
{
    self = sendSuper<id(CGRect)>(UIWindowClass(), self, _cmd, frame);
    if (!self)
        return nullptr;
    // A window is its own window, which gives the views below it something to take theirs from.
    // The reference is weak so that the window does not hold itself.
    asView(self)->window = Weak<Object>(self);
    auto& windows = windowList();
    // Entries of windows that have died are dropped whenever a new one is made, which keeps the
    // list from growing without end. The order of the others is kept.
    windows.erase(
        std::remove_if(windows.begin(), windows.end(), [](const Weak<Object>& w) { return !w.get(); }), windows.end());
    windows.emplace_back(self);
    return self;
}

id rootViewController(id self, SEL) { return object_getIvar(self, rootControllerIvar()); }

void setRootViewController(id self, SEL, id controller)
{
    // Keeps the old controller, and so its view, alive until the view has been taken out.
    const Ref<Object> previous(object_getIvar(self, rootControllerIvar()));
    if (previous.get() == controller)
        return;
    object_setIvar(self, rootControllerIvar(), controller);
    if (previous) {
        // viewIfLoaded avoids loading a view merely to remove it. The view is left where it is if
        // it has since moved to another superview.
        id oldView = send<id()>(previous, SEL_("viewIfLoaded"));
        if (send<id()>(oldView, SEL_("superview")) == self)
            send<void()>(oldView, SEL_("removeFromSuperview"));
    }
    // With a null controller there is no view to add and the window stays empty, which is how a
    // dismissal takes a presented view down.
    if (id view = send<id()>(controller, SEL_("view"))) {
        // Sized before it is added, so the view already fills the window when it hears that it has
        // moved.
        send<void(CGRect)>(view, SEL_("setFrame:"), send<CGRect()>(self, SEL_("bounds")));
        send<void(id)>(self, SEL_("addSubview:"), view);
    }
}

Ivar levelIvar()
{
    static Ivar ivar = class_getInstanceVariable(UIWindowClass(), "_windowLevel");
    return ivar;
}

// The level is a plain double inside the object, not an object reference. New instances are
// zeroed, so it starts at 0.
double windowLevel(id self, SEL) { return object_ivarStorage<double>(self, levelIvar()); }
void setWindowLevel(id self, SEL, double level) { object_ivarStorage<double>(self, levelIvar()) = level; }

// There is one key reference, so making a window key takes the key from any other, without a
// message to the loser. When the key window dies, no window is key.
void makeKeyWindow(id self, SEL) { keyWindow() = Weak<Object>(self); }
bool isKeyWindow(id self, SEL) { return keyWindow().get() == self; }

void makeKeyAndVisible(id self, SEL)
{
    send<void(bool)>(self, SEL_("setHidden:"), false);
    send<void()>(self, SEL_("makeKeyWindow"));
}

} // namespace

Class UIWindowClass()
{
    static Class cls = [] {
        Class made = objc_allocateClassPair(UIViewClass(), "UIWindow");
        class_addIvar(made, "_rootViewController", sizeof(id), 3, "@");
        class_addIvar(made, "_windowLevel", sizeof(double), 3, "d");
        class_addMethod(made, sel("initWithFrame:"), initWithFrame);
        class_addMethod(made, sel("rootViewController"), rootViewController);
        class_addMethod(made, sel("setRootViewController:"), setRootViewController);
        class_addMethod(made, sel("windowLevel"), windowLevel);
        class_addMethod(made, sel("setWindowLevel:"), setWindowLevel);
        class_addMethod(made, sel("makeKeyWindow"), makeKeyWindow);
        class_addMethod(made, sel("isKeyWindow"), isKeyWindow);
        class_addMethod(made, sel("makeKeyAndVisible"), makeKeyAndVisible);
        objc_registerClassPair(made);
        return made;
    }();
    return cls;
}

namespace device {

// Answers the live windows in the order they were made, not by level: a window at level 5 made
// first comes before a later one at level 0. Dead entries are skipped here and left for
// initWithFrame to drop. The ids do not hold their windows, so a caller must keep any window it
// needs beyond calls that might release it.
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
