/*
 * Registers, once and on first request, a subclass of UIVisualEffectView that adds no ivars or
 * methods.
 */
#include "platform/toolkit/UIKBVisualEffectView.h"

#include "platform/toolkit/UIVisualEffectView.h"

Class UIKBVisualEffectViewClass()
{
    static Class cls = [] {
        Class made = objc_allocateClassPair(UIVisualEffectViewClass(), "UIKBVisualEffectView");
        objc_registerClassPair(made);
        return made;
    }();
    return cls;
}
