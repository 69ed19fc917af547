/*
 * Three hooks let the host set up its backgrounds, then fetch the background from a field and
 * change it. The module's view goes through the steps of kModuleMaterial, whereas the two activity
 * controls only have clipping switched on.
 */
#include "tweak/surfaces/menus-controlcenter/FocusControls.h"

#include "tweak/core/ReadField.h"
#include "tweak/surfaces/menus-controlcenter/ModuleMaterialSettings.h"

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
    send<void(bool)>(readField(self, "_backgroundView"), SEL_("setClipsToBounds:"), true);
}

void addActivityControlConfigureBackground(id self, SEL _cmd)
{
    origAddActivityControlConfigureBackground(self, _cmd);
    send<void(bool)>(readField(self, "_backgroundMaterialView"), SEL_("setClipsToBounds:"), true);
}

} // namespace lumiqa
