#include "tweak/surfaces/home/IconGlass.h"

#include "tweak/core/HostToolkit.h"
#include "tweak/core/KeptClass.h"
#include "tweak/core/Settings.h"
#include "tweak/effects/GlassRim.h"
#include "tweak/effects/GlassViews.h"
#include "tweak/effects/InnerShadow.h"

#include "platform/foundation/CFNotificationCenter.h"
#include "platform/foundation/Geometry.h"
#include "platform/runtime/ObjectMessages.h"
#include "platform/toolkit/ViewMessages.h"

namespace lumiqa {

namespace {

constexpr double kRimBorderWidth = 0.75;
// Spotlight draws its icons with a fixed outline, whatever the Home Screen's radius is.
constexpr double kSpotlightIconRadius = 19.0;

bool isFolderIcon(id icon)
{
    // Without the class every icon counts as an app's.
    Class folderIcon = folderIconImageViewClass();
    return folderIcon && isKindOf(icon, folderIcon);
}

} // namespace

// The overlay is made with the icon's frame at the first decorated call and keeps it; its look
// is set again on every call, and it goes on top of the icon once (and again after someone
// took it out).
template<HookGroup Group>
void iconImageViewDidMoveToWindow(id self, SEL _cmd)
{
    origIconImageViewDidMoveToWindow<Group>(self, _cmd);
    if (!tweakSettings.iconEffects)
        return;
    if (Group == HookGroup::SpringBoard && isFolderIcon(self))
        return;
    const double radius
        = Group == HookGroup::Spotlight ? kSpotlightIconRadius : static_cast<double>(tweakSettings.iconRadius);
    AutoreleasePool pool;
    id overlay = overlayGlassView(self, frameOf(self));
    id layer = layerOf(overlay);
    outlineGlassRim(layer, { CFSTR("circular"), radius, kRimBorderWidth });
    setClipsToBounds(overlay, true);
    applyInnerShadowToLayer(layer);
    addOnTopOnce(overlay, self);
}

template void iconImageViewDidMoveToWindow<HookGroup::SpringBoard>(id, SEL);
template void iconImageViewDidMoveToWindow<HookGroup::Spotlight>(id, SEL);

} // namespace lumiqa
