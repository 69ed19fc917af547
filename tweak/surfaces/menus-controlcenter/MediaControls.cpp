#include "tweak/surfaces/menus-controlcenter/MediaControls.h"

#include "tweak/core/ReadField.h"
#include "tweak/surfaces/menus-controlcenter/ModuleMaterialSettings.h"

#include "platform/materials/MaterialMessages.h"
#include "platform/toolkit/ViewMessages.h"

namespace lumiqa {

namespace {

void clipBackground(id view) { setClipsToBounds(readField(view, "_backgroundView"), true); }

} // namespace

void mediaModuleLayoutSubviews(id self, SEL _cmd)
{
    origMediaModuleLayoutSubviews(self, _cmd);
    retuneMaterialView([self] { return materialViewOf(self); }, kModuleMaterial);
}

void mediaSliderLayoutSubviews(id self, SEL _cmd)
{
    origMediaSliderLayoutSubviews(self, _cmd);
    retuneMaterialView([self] { return materialViewOf(self); }, kModuleMaterial);
}

void volumeSliderLayoutSubviews(id self, SEL _cmd)
{
    origVolumeSliderLayoutSubviews(self, _cmd);
    retuneMaterialView(readField(self, "_materialView"), kModuleMaterial);
}

void expandableButtonLayoutSubviews(id self, SEL _cmd)
{
    origExpandableButtonLayoutSubviews(self, _cmd);
    clipBackground(self);
}

void mediaButtonLayoutSubviews(id self, SEL _cmd)
{
    origMediaButtonLayoutSubviews(self, _cmd);
    clipBackground(self);
}

} // namespace lumiqa
