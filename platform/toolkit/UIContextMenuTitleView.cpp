/*
 * Registers the title strip class once, on first use, with the same shared members that the
 * submenu strip gets.
 */
#include "platform/toolkit/UIContextMenuTitleView.h"

#include "platform/toolkit/UIView.h"
#include "platform/toolkit/internal/ContextMenuParts.h"

Class UIContextMenuTitleViewClass()
{
    static Class cls = [] {
        Class made = objc_allocateClassPair(UIViewClass(), "_UIContextMenuTitleView");
        device::addMenuTitleStripMembers(made);
        objc_registerClassPair(made);
        return made;
    }();
    return cls;
}
