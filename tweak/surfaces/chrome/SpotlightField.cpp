#include "tweak/surfaces/chrome/SpotlightField.h"

#include "tweak/core/HostToolkit.h"
#include "tweak/core/Settings.h"
#include "tweak/effects/GlassRim.h"
#include "tweak/effects/GlassViews.h"
#include "tweak/effects/InnerShadow.h"

#include "platform/foundation/CFNotificationCenter.h"
#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSArray.h"
#include "platform/toolkit/ConstraintMessages.h"
#include "platform/toolkit/ViewMessages.h"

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
    setFrame(glass, frameOf(blur));
    send<void(id)>(field, SEL_("setOverlayGlassView:"), glass);
    return glass;
}

// The glass's four pins to the blur, kept on the glass as an NSArray.
constexpr char kGlassPinsKey = 0;

// Whether `pins` still hold the glass to `blur`: four of them, active, each to that blur.
bool pinnedTo(id pins, id blur)
{
    if (countOf(pins) != 4)
        return false;
    for (long long i = 0; i < 4; ++i) {
        id pin = objectAtIndex(pins, i);
        if (!send<bool()>(pin, SEL_("isActive")) || secondItemOf(pin) != blur)
            return false;
    }
    return true;
}

id pin(id glass, SEL anchor, id blur)
{
    return constraintEqualToAnchor(send<id()>(glass, anchor), send<id()>(blur, anchor));
}

// Pins the glass's edges to the blur's, once: the field moves into and out of its window at
// every search, and pins made at each move would pile up without bound. Pins to a blur the host
// has since replaced give way to new ones.
void pinGlass(id glass, id blur)
{
    id pins = objc_getAssociatedObject(glass, &kGlassPinsKey);
    if (pinnedTo(pins, blur))
        return;
    if (pins)
        deactivateConstraints(pins);
    id fresh = NSArrayOf({ pin(glass, SEL_("topAnchor"), blur), pin(glass, SEL_("bottomAnchor"), blur),
        pin(glass, SEL_("leadingAnchor"), blur), pin(glass, SEL_("trailingAnchor"), blur) });
    activateConstraints(fresh);
    objc_setAssociatedObject(glass, &kGlassPinsKey, fresh, OBJC_ASSOCIATION_RETAIN_NONATOMIC);
}

} // namespace

void unifiedFieldViewWillAppear(id self, SEL _cmd, bool animated)
{
    origUnifiedFieldViewWillAppear(self, _cmd, animated);
    if (tweakSettings.spotlightEffects)
        setHidden(send<id()>(self, SEL_("keyboardVisualEffectView")), true);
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
    setHidden(blur, true);

    setTranslatesAutoresizingMaskIntoConstraints(glass, false);
    id layer = layerOf(glass);
    outlineGlassRim(layer, { CFSTR("circular"), kFieldGlassRadius, kFieldGlassBorderWidth });
    setClipsToBounds(glass, true);
    applyInnerShadowToLayer(layer);

    if (!isDescendantOfView(glass, self))
        insertSubviewAbove(self, glass, blur);
    pinGlass(glass, blur);
}

} // namespace lumiqa
