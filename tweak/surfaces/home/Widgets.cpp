#include "tweak/surfaces/home/Widgets.h"

#include "tweak/core/HostToolkit.h"
#include "tweak/core/KeptClass.h"
#include "tweak/core/Settings.h"
#include "tweak/effects/GlassRim.h"
#include "tweak/effects/GlassViews.h"
#include "tweak/effects/InnerShadow.h"

#include "platform/foundation/Geometry.h"

namespace lumiqa {

namespace {

constexpr double kRimBorderWidth = 0.4;
// At layout the rim's shadow takes this fixed opacity outside the app switcher, not the user's
// "shadowOpacity" that the inner shadow used when the rim was decorated.
constexpr float kRimLayoutShadowOpacity = 0.5f;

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

} // namespace

// The rim is made with the container's bounds, so it covers the container in its own space;
// its frame never changes after.
void widgetContainerDidMoveToWindow(id self, SEL _cmd)
{
    origWidgetContainerDidMoveToWindow(self, _cmd);
    if (!tweakSettings.widgetEffects)
        return;
    AutoreleasePool pool;
    id rim = overlayGlassView(self, send<CGRect()>(self, SEL_("bounds")));
    id rimLayer = layerOf(rim);
    id containerLayer = layerOf(self);
    outlineGlassRim(rimLayer,
        { send<id()>(containerLayer, SEL_("cornerCurve")), send<double()>(containerLayer, SEL_("cornerRadius")),
            kRimBorderWidth });
    send<void(bool)>(rim, SEL_("setClipsToBounds:"), true);
    applyInnerShadowToLayer(rimLayer);
    addOnTopOnce(rim, self);
}

// A widget placed while "widgetEffects" was off has no rim, and only its clipping changes.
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

} // namespace lumiqa
