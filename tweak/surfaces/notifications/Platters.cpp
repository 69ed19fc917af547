/*
 * With notificationEffects on, a platter is retuned when its window changes, and the content
 * view's label loses its layer filters at each layout, both after the host's own method.
 */
#include "tweak/surfaces/notifications/Platters.h"

#include "tweak/core/HostToolkit.h"
#include "tweak/core/ReadField.h"
#include "tweak/core/Settings.h"
#include "tweak/surfaces/notifications/PlatterMaterial.h"

namespace lumiqa {

void platterDidMoveToWindow(id self, SEL _cmd)
{
    origPlatterDidMoveToWindow(self, _cmd);
    // UIKit also calls didMoveToWindow when a view leaves its window, so the retune runs then too.
    if (tweakSettings.notificationEffects)
        retunePlatterMaterial(self);
}

void seamlessContentLayoutSubviews(id self, SEL _cmd)
{
    origSeamlessContentLayoutSubviews(self, _cmd);
    if (tweakSettings.notificationEffects)
        removeLayerFilters(readField(self, "_importantTextLabel"));
}

} // namespace lumiqa
