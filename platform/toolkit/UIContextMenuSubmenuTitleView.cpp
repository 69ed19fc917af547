/*
 * Defines a UIView subclass, once, on the first call; its members come from the shared set
 * menuTitleStripMembers() returns.
 */
#include "platform/toolkit/UIContextMenuSubmenuTitleView.h"

#include "platform/toolkit/UIView.h"
#include "platform/toolkit/internal/ContextMenuParts.h"

Class UIContextMenuSubmenuTitleViewClass()
{
    static Class cls = defineClass({
        .name = "_UIContextMenuSubmenuTitleView",
        .superclass = UIViewClass(),
        .shared = { device::menuTitleStripMembers() },
    });
    return cls;
}
