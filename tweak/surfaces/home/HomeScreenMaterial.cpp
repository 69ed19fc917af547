#include "tweak/surfaces/home/HomeScreenMaterial.h"

#include "tweak/core/HostToolkit.h"
#include "tweak/core/ReadField.h"
#include "tweak/effects/GlassRim.h"
#include "tweak/effects/GlassViews.h"
#include "tweak/effects/InnerShadow.h"
#include "tweak/effects/MaterialRetune.h"

#include "platform/foundation/CFNotificationCenter.h"
#include "platform/materials/MaterialMessages.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/ViewMessages.h"

namespace lumiqa {

namespace {

constexpr double kGlassCornerRadius = 12.5;
constexpr double kGlassBorderWidth = 0.4;
constexpr double kPlusDAlpha = 0.75;

constexpr RetuneStep kGlassRetune[] = {
    clipsToBounds(true),
    inPlaceFiltering(false),
    recipeDynamic(true),
    recipe(kClearGlassRecipe),
    clearGroupName(),
    clearGroupNameBase(),
    weighting(0.5),
};

// The whole look of the glass, set again at every window move in this order.
void styleGlass(id material)
{
    setTranslatesAutoresizingMaskIntoConstraints(material, false);
    retuneMaterialView(material, kGlassRetune);
    outlineGlassRim(layerOf(material), { CFSTR("continuous"), kGlassCornerRadius, kGlassBorderWidth });
    // Clipping once more, last, after the layer's own masking.
    setClipsToBounds(material, true);
}

} // namespace

void homeScreenMaterialDidMoveToWindow(id self, SEL _cmd)
{
    origHomeScreenMaterialDidMoveToWindow(self, _cmd);
    AutoreleasePool pool;
    id whiteTint = readField(self, "_whiteTintView");
    id material = glassMaterialView(self);
    if (!material)
        return;
    styleGlass(material);
    // Index 0 again at every move, so a view the host has put at the bottom since lies above it.
    insertSubview(self, material, 0L);
    // Shaded before the pins below give it its size; layout renews the path then.
    applyInnerShadowToLayer(layerOf(material));
    if (whiteTint)
        pinEdges(material, whiteTint);
}

// After the host's own layout on every pass, so the host cannot bring its backdrop back in
// between.
void homeScreenMaterialLayoutSubviews(id self, SEL _cmd)
{
    origHomeScreenMaterialLayoutSubviews(self, _cmd);
    AutoreleasePool pool;
    setHidden(backgroundViewOf(self), true);
    // Hidden, not removed: the glass stays pinned to it.
    setHidden(readField(self, "_whiteTintView"), true);

    id colorBurn = readField(self, "_xColorBurnView");
    setTintColor(colorBurn, whiteColor());
    setCompositingFilter(layerOf(colorBurn), nullptr);

    id plusD = readField(self, "_xPlusDView");
    setTintColor(plusD, whiteColor());
    setAlpha(plusD, kPlusDAlpha);
    setCompositingFilter(layerOf(plusD), nullptr);
    // No image re-tints to none, so an empty image view stays empty.
    id image = imageOf(plusD);
    setImage(plusD, send<id(id)>(image, SEL_("imageWithTintColor:"), whiteColor()));

    // The glass was shaded at the window move while it had no size yet.
    renewInnerShadowIfResized(layerOf(materialViewOf(self)));
}

} // namespace lumiqa
