#include "tweak/surfaces/menus-controlcenter/FocusControls.h"

#include "tweak/core/ReadField.h"
#include "tweak/surfaces/menus-controlcenter/ModuleMaterialSettings.h"

#include "platform/toolkit/ViewMessages.h"

namespace lumiqa {

void focusModuleViewWillAppear(id self, SEL _cmd, bool animated)
{
    origFocusModuleViewWillAppear(self, _cmd, animated);
    // The field is read at each appearance, so a background replaced since the last one is retuned
    // too.
    retuneMaterialView(readField(self, "_backgroundView"), kModuleMaterial);
}

void activityControlConfigureBackground(id self, SEL _cmd)
{
    origActivityControlConfigureBackground(self, _cmd);
    setClipsToBounds(readField(self, "_backgroundView"), true);
}

void addActivityControlConfigureBackground(id self, SEL _cmd)
{
    origAddActivityControlConfigureBackground(self, _cmd);
    setClipsToBounds(readField(self, "_backgroundMaterialView"), true);
}

} // namespace lumiqa
