/*
 * Both hooks call the host first and then run retuneMaterialView, on a field's view for the grid
 * cell and on a getter's view for the smart container.
 */
#include "tweak/surfaces/menus-controlcenter/HomeControls.h"

#include "tweak/core/ReadField.h"
#include "tweak/surfaces/menus-controlcenter/ModuleMaterialSettings.h"

namespace lumiqa {

void gridCellCreateOffMaterialView(id self, SEL _cmd)
{
    origGridCellCreateOffMaterialView(self, _cmd);
    retuneMaterialView(readField(self, "_ccOffMaterialView"), kModuleMaterial);
}

void smartContainerLayoutSubviews(id self, SEL _cmd)
{
    origSmartContainerLayoutSubviews(self, _cmd);
    // Differs from kModuleMaterial only in the recipe step.
    retuneMaterialView([self] { return send<id()>(self, SEL_("animationView")); }, kSmartContainerMaterial);
}

} // namespace lumiqa
