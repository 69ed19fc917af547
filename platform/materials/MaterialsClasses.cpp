// Registers the material classes as the platform library loads, so that they can be found by
// name from the first moment, as on the device.
#include "platform/materials/MTBaseMaterialSettings.h"
#include "platform/materials/MTMaterialLayer.h"
#include "platform/materials/MTMaterialSettings.h"
#include "platform/materials/MTMaterialSettingsInterpolator.h"
#include "platform/materials/MTMaterialView.h"

namespace {

[[gnu::constructor]] void registerMaterialClasses()
{
    MTBaseMaterialSettingsClass();
    MTMaterialSettingsClass();
    MTMaterialSettingsInterpolatorClass();
    MTMaterialLayerClass();
    MTMaterialViewClass();
}

} // namespace
