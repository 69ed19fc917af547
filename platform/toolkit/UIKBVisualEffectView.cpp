/*
 * Registers a subclass that adds no state or methods, so it behaves as UIVisualEffectView does.
 */
#include "platform/toolkit/UIKBVisualEffectView.h"

#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/UIVisualEffectView.h"

Class UIKBVisualEffectViewClass()
{
    static Class cls = defineClass({
        .name = "UIKBVisualEffectView",
        .superclass = UIVisualEffectViewClass(),
    });
    return cls;
}
