/*
 * Keeps a single material matched to the bounds of the view that holds it. initWithFrame: creates
 * it from the recipe and weighting, didMoveToWindow applies the full look, and layoutSubviews
 * changes only its frame. Resizing therefore does not reapply the look.
 */
#include "hosts/springboard/SBSearchBackdropView.h"

#include "hosts/common/HostViews.h"

#include "platform/toolkit/UIView.h"

namespace {

constexpr host::MaterialLook kBackdropLook { 3, true, false, 1.0, "searchBackdrop", "searchBackdrop" };

id initWithFrame(id self, SEL cmd, CGRect frame)
{
    self = sendSuper<id(CGRect)>(SBSearchBackdropViewClass(), self, cmd, frame);
    if (!self)
        return nullptr;
    id material = host::makeMaterialView(kBackdropLook.recipe, kBackdropLook.weighting, host::boundsOf(self));
    host::setIvar(self, "_materialView", material);
    host::addSubview(self, material);
    return self;
}

void didMoveToWindow(id self, SEL cmd)
{
    sendSuper<void()>(SBSearchBackdropViewClass(), self, cmd);
    id material = host::ivar(self, "_materialView");
    // Runs on every window change, including removal, as the window is not checked.
    host::applyMaterialLook(material, kBackdropLook);
    send<void(bool)>(material, SEL_("setClipsToBounds:"), false);
}

void layoutSubviews(id self, SEL cmd)
{
    sendSuper<void()>(SBSearchBackdropViewClass(), self, cmd);
    host::setFrame(host::ivar(self, "_materialView"), host::boundsOf(self));
}

} // namespace

Class SBSearchBackdropViewClass()
{
    // A function-local static is initialised once, even if threads race to it, so later calls
    // return the same class. A second attempt would fail, because the runtime does not allow two
    // classes of one name.
    static Class cls = [] {
        Class made = host::beginClass(UIViewClass(), "SBSearchBackdropView", { "_materialView" });
        class_addMethod(made, sel("initWithFrame:"), initWithFrame);
        class_addMethod(made, sel("didMoveToWindow"), didMoveToWindow);
        class_addMethod(made, sel("layoutSubviews"), layoutSubviews);
        objc_registerClassPair(made);
        return made;
    }();
    return cls;
}
