/*
 * Registers the submenu strip as a UIView subclass once, on first use, taking its members from the
 * shared helper addMenuTitleStripMembers.
 */
#include "platform/toolkit/UIContextMenuSubmenuTitleView.h"

#include "platform/toolkit/UIView.h"
#include "platform/toolkit/internal/ContextMenuParts.h"

Class UIContextMenuSubmenuTitleViewClass()
{
    static Class cls = [] {
        Class made = objc_allocateClassPair(UIViewClass(), "_UIContextMenuSubmenuTitleView");
        device::addMenuTitleStripMembers(made);
        objc_registerClassPair(made);
        return made;
    }();
    return cls;
}
