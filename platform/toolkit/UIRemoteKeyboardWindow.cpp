/*
 * Registers a UIWindow subclass on first call, adding nothing to it but a class name.
 */
#include "platform/toolkit/UIRemoteKeyboardWindow.h"

#include "platform/toolkit/UIWindow.h"

Class UIRemoteKeyboardWindowClass()
{
    static Class cls = [] {
        Class made = objc_allocateClassPair(UIWindowClass(), "UIRemoteKeyboardWindow");
        objc_registerClassPair(made);
        return made;
    }();
    return cls;
}
