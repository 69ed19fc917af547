#include "platform/toolkit/UIApplication.h"

#include "platform/toolkit/LayoutPass.h"
#include "platform/toolkit/internal/ObjectArrays.h"

#include <vector>

namespace {

id sharedApplication(id cls, SEL)
{
    static id application = class_createInstance(static_cast<Class>(cls));
    return application;
}

id keyWindow(id, SEL)
{
    const std::vector<id> windows = device::allWindows();
    for (id window : windows) {
        if (send<bool()>(window, SEL_("isKeyWindow")))
            return window;
    }
    return windows.empty() ? nullptr : windows.front();
}

id windows(id, SEL)
{
    std::vector<Ref<Object>> held;
    for (id window : device::allWindows())
        held.emplace_back(window);
    return device::arrayOfObjects(held);
}

} // namespace

Class UIApplicationClass()
{
    static Class cls = [] {
        Class made = objc_allocateClassPair(objc_getClass("NSObject"), "UIApplication");
        class_addMethod(object_getClass(made), sel("sharedApplication"), sharedApplication);
        class_addMethod(made, sel("keyWindow"), keyWindow);
        class_addMethod(made, sel("windows"), windows);
        objc_registerClassPair(made);
        return made;
    }();
    return cls;
}
