#include "tweak/surfaces/chrome/SpotlightField.h"

#include "tweak/core/HostToolkit.h"
#include "tweak/core/Settings.h"
#include "tweak/effects/GlassRim.h"
#include "tweak/effects/GlassViews.h"
#include "tweak/effects/InnerShadow.h"

#include "platform/foundation/CFNotificationCenter.h"
#include "platform/foundation/Geometry.h"

namespace lumiqa {

namespace {

constexpr const char* kFieldGlassRecipe = "modulesBackgroundSheer";
constexpr double kFieldGlassRadius = 19;
constexpr double kFieldGlassBorderWidth = 0.75;

// The field's glass: made at the first decoration with the blur's frame, so that its first
// inner shadow already has the size its pins give it, and kept from then on.
id fieldGlass(id field, id blur)
{
    if (id glass = send<id()>(field, SEL_("overlayGlassView")))
        return glass;
    id glass = makeNamedMaterialView(kFieldGlassRecipe);
    if (!glass)
        return nullptr;
    send<void(CGRect)>(glass, SEL_("setFrame:"), send<CGRect()>(blur, SEL_("frame")));
    send<void(id)>(field, SEL_("setOverlayGlassView:"), glass);
    return glass;
}

} // namespace

void unifiedFieldViewWillAppear(id self, SEL _cmd, bool animated)
{
    origUnifiedFieldViewWillAppear(self, _cmd, animated);
    if (tweakSettings.spotlightEffects)
        send<void(bool)>(send<id()>(self, SEL_("keyboardVisualEffectView")), SEL_("setHidden:"), true);
}

void keyboardBackdropSetHidden(id self, SEL _cmd, bool hidden)
{
    origKeyboardBackdropSetHidden(self, _cmd, hidden || tweakSettings.spotlightEffects);
}

bool keyboardBackdropHidden(id self, SEL _cmd)
{
    return tweakSettings.spotlightEffects || origKeyboardBackdropHidden(self, _cmd);
}

// Without a blur (or without a glass) nothing is hidden: the field keeps the look it has.
void searchFieldDidMoveToWindow(id self, SEL _cmd)
{
    origSearchFieldDidMoveToWindow(self, _cmd);
    if (!tweakSettings.spotlightEffects)
        return;
    AutoreleasePool pool;
    id blur = send<id()>(self, SEL_("blurView"));
    id glass = blur ? fieldGlass(self, blur) : nullptr;
    if (!glass)
        return;
    send<void(bool)>(blur, SEL_("setHidden:"), true);

    send<void(bool)>(glass, SEL_("setTranslatesAutoresizingMaskIntoConstraints:"), false);
    id layer = layerOf(glass);
    outlineGlassRim(layer, { CFSTR("circular"), kFieldGlassRadius, kFieldGlassBorderWidth });
    send<void(bool)>(glass, SEL_("setClipsToBounds:"), true);
    applyInnerShadowToLayer(layer);

    if (!send<bool(id)>(glass, SEL_("isDescendantOfView:"), self))
        send<void(id, id)>(self, SEL_("insertSubview:aboveSubview:"), glass, blur);
    pinEdges(glass, blur);
}

} // namespace lumiqa
