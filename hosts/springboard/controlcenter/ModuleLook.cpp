#include "hosts/springboard/controlcenter/ModuleLook.h"

#include "hosts/common/HostViews.h"

#include "platform/foundation/NSString.h"

namespace host {

void applyModulesLook(id materialView)
{
    send<void(bool)>(materialView, SEL_("setInPlaceFilteringEnabled:"), false);
    send<void(bool)>(materialView, SEL_("setRecipeDynamic:"), true);
    send<void(id)>(layerOf(materialView), SEL_("setRecipeName:"), NSStr("modules"));
    send<void(double)>(materialView, SEL_("setWeighting:"), 1.0);
    send<void(id)>(materialView, SEL_("setGroupName:"), NSStr("modules"));
    send<void(id)>(materialView, SEL_("setGroupNameBase:"), NSStr("modules"));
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
