/*
 * Defines the keyboard's window class on first use; apart from its name, everything comes from
 * UIWindow.
 */
#include "platform/toolkit/UIRemoteKeyboardWindow.h"

#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/UIWindow.h"

Class UIRemoteKeyboardWindowClass()
{
    static Class cls = defineClass({
        .name = "UIRemoteKeyboardWindow",
        .superclass = UIWindowClass(),
    });
    return cls;
}
