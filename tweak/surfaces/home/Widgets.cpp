#include "tweak/surfaces/home/Widgets.h"

#include "tweak/core/KeptClass.h"
#include "tweak/core/Settings.h"
#include "tweak/effects/InnerShadow.h"

#include "platform/foundation/Geometry.h"
#include "platform/runtime/Send.h"

namespace {

constexpr double kRimBorderWidth = 0.4;
// At layout the rim's shadow takes this fixed opacity outside the app switcher, not the user's
// "shadowOpacity" that the inner shadow used when the rim was decorated.
constexpr float kRimLayoutShadowOpacity = 0.5f;

id layerOf(id view) { return send<id()>(view, SEL_("layer")); }

// The widget's rim, made on the first decorated call with the container's bounds (so it covers
// the container in its own space) and kept in overlayGlassView; its frame never changes after.
id widgetRim(id container)
{
    id rim = send<id()>(container, SEL_("overlayGlassView"));
    if (rim)
        return rim;
    Ref<Object> made = adopt(send<id(CGRect)>(send<id()>(objc_getClass("UIView"), SEL_("alloc")),
        SEL_("initWithFrame:"), send<CGRect()>(container, SEL_("bounds"))));
    send<void(id)>(container, SEL_("setOverlayGlassView:"), made.get());
    return made.get();
}

// A widget is shown in the app switcher when the controller owning its fourth ancestor view is
// the switcher's. A shorter chain has no controller there.
bool isInAppSwitcher(id container)
{
    id ancestor = container;
    for (int level = 0; level < 4; ++level)
        ancestor = send<id()>(ancestor, SEL_("superview"));
    id controller = send<id()>(ancestor, SEL_("_viewControllerForAncestor"));
    Class switcher = fluidSwitcherViewControllerClass();
    return switcher && send<bool(Class)>(controller, SEL_("isKindOfClass:"), switcher);
}

// -[SBHWidgetContainerView didMoveToWindow], SpringBoardGroup: the glass rim, shaped like the
// container's own outline, on top of the widget once (and again when someone took it out).
SavedImp<void()> origWidgetContainerDidMoveToWindow;
void widgetContainerDidMoveToWindow(id self, SEL _cmd)
{
    origWidgetContainerDidMoveToWindow(self, _cmd);
    if (!tweakSettings.widgetEffects)
        return;
    AutoreleasePool pool;
    id rim = widgetRim(self);
    id rimLayer = layerOf(rim);
    id containerLayer = layerOf(self);
    send<void(bool)>(rimLayer, SEL_("setMasksToBounds:"), true);
    send<void(id)>(rimLayer, SEL_("setCornerCurve:"), send<id()>(containerLayer, SEL_("cornerCurve")));
    send<void(double)>(rimLayer, SEL_("setCornerRadius:"), send<double()>(containerLayer, SEL_("cornerRadius")));
    id white = send<id(double, double)>(objc_getClass("UIColor"), SEL_("colorWithWhite:alpha:"), 1.0, 0.1);
    send<void(id)>(rimLayer, SEL_("setBorderColor:"), send<id()>(white, SEL_("CGColor")));
    send<void(double)>(rimLayer, SEL_("setBorderWidth:"), kRimBorderWidth);
    send<void(bool)>(rimLayer, SEL_("setContinuousCorners:"), true);
    send<void(bool)>(rim, SEL_("setClipsToBounds:"), true);
    applyInnerShadowToLayer(rimLayer);
    if (!send<bool(id)>(rim, SEL_("isDescendantOfView:"), self))
        send<void(id)>(self, SEL_("addSubview:"), rim);
}

// -[SBHWidgetContainerView layoutSubviews], SpringBoardGroup: in the app switcher the rim goes
// flat and the widget stops clipping; elsewhere the rim and the clipping come back. A widget
// placed while "widgetEffects" was off has no rim, and only its clipping changes.
SavedImp<void()> origWidgetContainerLayoutSubviews;
void widgetContainerLayoutSubviews(id self, SEL _cmd)
{
    origWidgetContainerLayoutSubviews(self, _cmd);
    if (!tweakSettings.widgetEffects)
        return;
    const bool inAppSwitcher = isInAppSwitcher(self);
    id rimLayer = layerOf(send<id()>(self, SEL_("overlayGlassView")));
    send<void(float)>(rimLayer, SEL_("setShadowOpacity:"), inAppSwitcher ? 0.0f : kRimLayoutShadowOpacity);
    send<void(double)>(rimLayer, SEL_("setBorderWidth:"), inAppSwitcher ? 0.0 : kRimBorderWidth);
    send<void(bool)>(layerOf(self), SEL_("setMasksToBounds:"), !inAppSwitcher);
}

} // namespace

MethodHook widgetContainerDidMoveToWindowHook()
{
    return hook(&widgetContainerDidMoveToWindow, &origWidgetContainerDidMoveToWindow);
}

MethodHook widgetContainerLayoutSubviewsHook()
{
    return hook(&widgetContainerLayoutSubviews, &origWidgetContainerLayoutSubviews);
}
