/*
 * Makes, at run time, a UIView subclass that leaves its drawing to helpers shared by the media
 * controls: one adds the parts in the initialiser, another places them on each layout pass. The
 * class declares its ivars by the helpers' own name constants, so both sides agree on where the
 * views are kept.
 */
#include "hosts/springboard/controlcenter/MRUControlCenterButton.h"

#include "hosts/common/HostViews.h"
#include "hosts/springboard/controlcenter/MediaParts.h"

#include "platform/toolkit/UIView.h"

namespace {

id initWithFrame(id self, SEL cmd, CGRect frame)
{
    self = sendSuper<id(CGRect)>(MRUControlCenterButtonClass(), self, cmd, frame);
    if (self)
        host::addGlowingBackground(self);
    return self;
}

void layoutSubviews(id self, SEL cmd)
{
    sendSuper<void()>(MRUControlCenterButtonClass(), self, cmd);
    host::layoutGlowingBackground(self);
}

} // namespace

Class MRUControlCenterButtonClass()
{
    static Class cls = [] {
        Class made = host::beginClass(
            UIViewClass(), "MRUControlCenterButton", { host::kBackgroundIvar, host::kGlowIvar, host::kGlyphIvar });
        class_addMethod(made, sel("initWithFrame:"), initWithFrame);
        class_addMethod(made, sel("layoutSubviews"), layoutSubviews);
        objc_registerClassPair(made);
        return made;
    }();
    return cls;
}

id MRUControlCenterButtonMake(CGRect frame, const char* symbolName)
{
    id button = host::makeView(MRUControlCenterButtonClass(), frame);
    // The symbol is set once the view exists, since the initialiser is what adds the parts.
    host::setGlyph(button, symbolName);
    return button;
}
