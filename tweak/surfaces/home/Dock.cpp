#include "tweak/surfaces/home/Dock.h"

#include "tweak/core/HostToolkit.h"
#include "tweak/core/ReadField.h"
#include "tweak/core/Settings.h"
#include "tweak/effects/GlassRim.h"
#include "tweak/effects/GlassViews.h"
#include "tweak/effects/MaterialRetune.h"

#include "platform/foundation/Geometry.h"
#include "platform/toolkit/ConstraintMessages.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/ViewMessages.h"

namespace lumiqa {

namespace {

constexpr double kRimBorderWidth = 0.5;

constexpr RetuneStep kBackgroundRetune[] = {
    inPlaceFiltering(true),
    recipeDynamic(false),
    recipe(kClearGlassRecipe),
    weighting(0.5),
    clearGroupName(),
    clearGroupNameBase(),
    clipsToBounds(true),
};

// From the dock's top to the background's bottom, across the background's inset span.
void pinRim(id rim, id dock, id background, UIEdgeInsets insets)
{
    auto anchor = [](id view, SEL name) { return send<id()>(view, name); };
    activateConstraints({
        constraintEqualToAnchor(anchor(rim, SEL_("topAnchor")), anchor(dock, SEL_("topAnchor"))),
        constraintEqualToAnchor(anchor(rim, SEL_("bottomAnchor")), anchor(background, SEL_("bottomAnchor"))),
        constraintEqualToAnchor(anchor(rim, SEL_("leadingAnchor")), anchor(dock, SEL_("leadingAnchor")), insets.left),
        constraintEqualToAnchor(
            anchor(rim, SEL_("trailingAnchor")), anchor(dock, SEL_("trailingAnchor")), -insets.right),
    });
}

} // namespace

// The rim outlines the background and ends at its bottom edge, so a dock without a background
// view gets no rim (and no constraint) at all. A dock without a visual configuration gets its
// rim across the full width: its background then has no insets to follow. Earlier constraints
// stay active; with unchanged insets the new ones duplicate them.
void dockDidMoveToWindow(id self, SEL _cmd)
{
    origDockDidMoveToWindow(self, _cmd);
    id configuration = readField(self, "_visualConfiguration");
    if (!tweakSettings.dockEffects)
        return;
    AutoreleasePool pool;
    id background = backgroundViewOf(self);
    if (!background)
        return;
    id rim = overlayGlassView(self, CGRectZero);
    id backgroundLayer = layerOf(background);
    setTranslatesAutoresizingMaskIntoConstraints(rim, false);
    // No material and no shadow: a thin light border following the background's outline now.
    outlineGlassRim(layerOf(rim), { cornerCurveOf(backgroundLayer), cornerRadiusOf(backgroundLayer), kRimBorderWidth });
    // Touches pass through to the dock.
    setUserInteractionEnabled(rim, false);
    // On top of what the dock holds now; once inside, its place is left alone.
    addOnTopOnce(rim, self);
    pinRim(rim, self, background, send<UIEdgeInsets()>(configuration, SEL_("dockBackgroundViewInsets")));
}

// After the host's own layout, so the host's material values of this pass are overridden. The
// background is asked for afresh at each setter, as the host may swap it in between.
void dockLayoutSubviews(id self, SEL _cmd)
{
    origDockLayoutSubviews(self, _cmd);
    if (!tweakSettings.dockEffects)
        return;
    retuneMaterialView([self] { return backgroundViewOf(self); }, kBackgroundRetune);
}

} // namespace lumiqa
