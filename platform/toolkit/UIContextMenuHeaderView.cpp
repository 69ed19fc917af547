#include "platform/toolkit/UIContextMenuHeaderView.h"

#include "platform/foundation/Geometry.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/LookedUpOnce.h"
#include "platform/toolkit/UIContextMenuTitleView.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/internal/ContextMenuParts.h"

namespace {

struct HeaderIvars {
    Ivar bgView = class_getInstanceVariable(UIContextMenuHeaderViewClass(), "_bgView");
    Ivar titleView = class_getInstanceVariable(UIContextMenuHeaderViewClass(), "_titleView");
};

const HeaderIvars& ivars() { return lookedUpOnce<HeaderIvars>(); }

id initWithFrame(id self, SEL _cmd, CGRect frame)
{
    self = sendSuper<id(CGRect)>(UIContextMenuHeaderViewClass(), self, _cmd, frame);
    if (!self)
        return nullptr;
    Ref<Object> background = device::makeMenuMaterialView();
    object_setIvar(self, ivars().bgView, background.get());
    // Added before the title, since later subviews are drawn in front and the material would
    // otherwise cover the text.
    send<void(id)>(self, SEL_("addSubview:"), background.get());
    Ref<Object> title = device::makeMenuView(UIContextMenuTitleViewClass());
    object_setIvar(self, ivars().titleView, title.get());
    send<void(id)>(self, SEL_("addSubview:"), title.get());
    return self;
}

id bgView(id self, SEL) { return object_getIvar(self, ivars().bgView); }
id titleView(id self, SEL) { return object_getIvar(self, ivars().titleView); }

void layoutSubviews(id self, SEL)
{
    // The bounds are in the header's own coordinates, as subview frames must be. A header placed
    // at y 40 still gives both subviews its bounds' origin, where its frame would push them down
    // by another 40.
    const CGRect bounds = send<CGRect()>(self, SEL_("bounds"));
    send<void(CGRect)>(bgView(self, nullptr), SEL_("setFrame:"), bounds);
    send<void(CGRect)>(titleView(self, nullptr), SEL_("setFrame:"), bounds);
}

} // namespace

Class UIContextMenuHeaderViewClass()
{
    static Class cls = defineClass({
        .name = "_UIContextMenuHeaderView",
        .superclass = UIViewClass(),
        .ivars = { objectIvar("_bgView"), objectIvar("_titleView") },
        .methods = {
            { "initWithFrame:", initWithFrame },
            { "bgView", bgView },
            { "titleView", titleView },
            { "layoutSubviews", layoutSubviews },
        },
    });
    return cls;
}
