/*
 * Builds a UIView subclass on the first call, taking its members from the shared set of
 * menuTitleStripMembers().
 */
#include "platform/toolkit/UIContextMenuTitleView.h"

#include "platform/toolkit/UIView.h"
#include "platform/toolkit/internal/ContextMenuParts.h"

Class UIContextMenuTitleViewClass()
{
    static Class cls = defineClass({
        .name = "_UIContextMenuTitleView",
        .superclass = UIViewClass(),
        .shared = { device::menuTitleStripMembers() },
    });
    return cls;
}
