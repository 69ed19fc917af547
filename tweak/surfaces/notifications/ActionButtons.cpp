#include "tweak/surfaces/notifications/ActionButtons.h"

#include "platform/toolkit/ControlMessages.h"
#include "tweak/core/HostToolkit.h"
#include "tweak/core/Settings.h"
#include "tweak/surfaces/notifications/PlatterMaterial.h"

namespace lumiqa {

void platterActionLayoutBackgroundView(id self, SEL _cmd)
{
    origPlatterActionLayoutBackgroundView(self, _cmd);
    if (tweakSettings.notificationEffects)
        retunePlatterMaterial(self);
}

void platterActionLayoutTitleLabel(id self, SEL _cmd)
{
    origPlatterActionLayoutTitleLabel(self, _cmd);
    if (tweakSettings.notificationEffects)
        removeLayerFilters(titleLabelOf(self));
}

void cellActionLayoutBackgroundView(id self, SEL _cmd)
{
    origCellActionLayoutBackgroundView(self, _cmd);
    if (tweakSettings.notificationEffects)
        retunePlatterMaterial(self);
}

} // namespace lumiqa
