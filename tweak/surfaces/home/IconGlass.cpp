#include "tweak/surfaces/home/IconGlass.h"

#include "tweak/core/KeptClass.h"
#include "tweak/core/Settings.h"
#include "tweak/effects/InnerShadow.h"

#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSString.h"
#include "platform/runtime/Send.h"

namespace {

// Spotlight draws its icons with a fixed outline, whatever the Home Screen's radius is.
constexpr double kSpotlightIconRadius = 19.0;

// The icon's overlay, made on the first decorated call with the icon's frame at that moment
// and kept in overlayGlassView from then on (the icon view owns it, as does its subview list).
id iconOverlay(id icon)
{
    id overlay = send<id()>(icon, SEL_("overlayGlassView"));
    if (overlay)
        return overlay;
    Ref<Object> made = adopt(send<id(CGRect)>(send<id()>(objc_getClass("UIView"), SEL_("alloc")),
        SEL_("initWithFrame:"), send<CGRect()>(icon, SEL_("frame"))));
    send<void(id)>(icon, SEL_("setOverlayGlassView:"), made.get());
    return made.get();
}

// The glass rim over an icon: a hairline of faint white and an inner shadow along the icon's
// rounded outline, set again on every call; the overlay goes on top of the icon once, and
// again whenever someone took it out.
void decorateIcon(id icon, double cornerRadius)
{
    AutoreleasePool pool;
    id overlay = iconOverlay(icon);
    id layer = send<id()>(overlay, SEL_("layer"));
    send<void(bool)>(layer, SEL_("setMasksToBounds:"), true);
    send<void(id)>(layer, SEL_("setCornerCurve:"), NSStr("circular"));
    send<void(double)>(layer, SEL_("setCornerRadius:"), cornerRadius);
    id white = send<id(double, double)>(objc_getClass("UIColor"), SEL_("colorWithWhite:alpha:"), 1.0, 0.1);
    send<void(id)>(layer, SEL_("setBorderColor:"), send<id()>(white, SEL_("CGColor")));
    send<void(double)>(layer, SEL_("setBorderWidth:"), 0.75);
    send<void(bool)>(layer, SEL_("setContinuousCorners:"), true);
    send<void(bool)>(overlay, SEL_("setClipsToBounds:"), true);
    applyInnerShadowToLayer(layer);
    if (!send<bool(id)>(overlay, SEL_("isDescendantOfView:"), icon))
        send<void(id)>(icon, SEL_("addSubview:"), overlay);
}

// -[SBIconImageView didMoveToWindow], SpringBoardGroup.
SavedImp<void()> origIconImageViewDidMoveToWindow;
void iconImageViewDidMoveToWindow(id self, SEL _cmd)
{
    origIconImageViewDidMoveToWindow(self, _cmd);
    if (!tweakSettings.iconEffects)
        return;
    // Folder icons keep the host's look; without the class every icon counts as an app's.
    Class folderIcon = folderIconImageViewClass();
    if (folderIcon && send<bool(Class)>(self, SEL_("isKindOfClass:"), folderIcon))
        return;
    decorateIcon(self, static_cast<double>(tweakSettings.iconRadius));
}

// -[SBIconImageView didMoveToWindow], SpotlightGroup. Follows "iconEffects" too, and treats
// folder icons like any other.
SavedImp<void()> origSpotlightIconImageViewDidMoveToWindow;
void spotlightIconImageViewDidMoveToWindow(id self, SEL _cmd)
{
    origSpotlightIconImageViewDidMoveToWindow(self, _cmd);
    if (!tweakSettings.iconEffects)
        return;
    decorateIcon(self, kSpotlightIconRadius);
}

} // namespace

MethodHook iconImageViewDidMoveToWindowHook()
{
    return hook(&iconImageViewDidMoveToWindow, &origIconImageViewDidMoveToWindow);
}

MethodHook spotlightIconImageViewDidMoveToWindowHook()
{
    return hook(&spotlightIconImageViewDidMoveToWindow, &origSpotlightIconImageViewDidMoveToWindow);
}
