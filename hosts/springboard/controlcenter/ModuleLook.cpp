#include "hosts/springboard/controlcenter/ModuleLook.h"

#include "hosts/common/HostViews.h"

#include "platform/foundation/NSString.h"
#include "platform/materials/MaterialMessages.h"

namespace host {

void applyModulesLook(id materialView)
{
    setInPlaceFilteringEnabled(materialView, false);
    setRecipeDynamic(materialView, true);
    setRecipeName(layerOf(materialView), NSStr("modules"));
    setWeighting(materialView, 1.0);
    setGroupName(materialView, NSStr("modules"));
    setGroupNameBase(materialView, NSStr("modules"));
}

void applyMediaLook(id materialView)
{
    applyMaterialLook(materialView,
        { .recipe = 6,
            .recipeDynamic = false,
            .inPlaceFilteringEnabled = true,
            .groupName = "modules",
            .groupNameBase = "modules" });
}

} // namespace host
