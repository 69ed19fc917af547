#include "tweak/surfaces/home/Widgets.h"

#include "tweak/core/HostToolkit.h"
#include "tweak/core/KeptClass.h"
#include "tweak/core/Settings.h"
#include "tweak/effects/GlassRim.h"
#include "tweak/effects/GlassViews.h"
#include "tweak/effects/InnerShadow.h"

#include "platform/foundation/Geometry.h"
#include "platform/runtime/ObjectMessages.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/ViewMessages.h"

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
        ancestor = superviewOf(ancestor);
    id controller = send<id()>(ancestor, SEL_("_viewControllerForAncestor"));
    Class switcher = fluidSwitcherViewControllerClass();
    return switcher && isKindOf(controller, switcher);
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
    id rim = overlayGlassView(self, boundsOf(self));
    id rimLayer = layerOf(rim);
    id containerLayer = layerOf(self);
    outlineGlassRim(rimLayer, { cornerCurveOf(containerLayer), cornerRadiusOf(containerLayer), kRimBorderWidth });
    setClipsToBounds(rim, true);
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
    setShadowOpacity(rimLayer, inAppSwitcher ? 0.0f : kRimLayoutShadowOpacity);
    setBorderWidth(rimLayer, inAppSwitcher ? 0.0 : kRimBorderWidth);
    setMasksToBounds(layerOf(self), !inAppSwitcher);
}

} // namespace lumiqa
