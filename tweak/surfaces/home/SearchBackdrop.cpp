#include "tweak/surfaces/home/SearchBackdrop.h"

#include "tweak/core/ReadField.h"
#include "tweak/core/Settings.h"

#include "platform/runtime/Send.h"

namespace {

// -[SBSearchBackdropView didMoveToWindow], SpringBoardGroup. The backdrop belongs to search,
// so it follows "spotlightEffects", not the App Library's switch.
SavedImp<void()> origSearchBackdropDidMoveToWindow;
void searchBackdropDidMoveToWindow(id self, SEL _cmd)
{
    origSearchBackdropDidMoveToWindow(self, _cmd);
    if (!tweakSettings.spotlightEffects)
        return;
    id material = readField(self, "_materialView");
    if (!material)
        return;
    send<void(bool)>(material, SEL_("setInPlaceFilteringEnabled:"), true);
    send<void(bool)>(material, SEL_("setRecipeDynamic:"), false);
    send<void(long)>(material, SEL_("setRecipe:"), 20L);
    send<void(double)>(material, SEL_("setWeighting:"), 0.5);
    send<void(id)>(material, SEL_("setGroupName:"), nullptr);
    send<void(id)>(material, SEL_("setGroupNameBase:"), nullptr);
    send<void(bool)>(material, SEL_("setClipsToBounds:"), true);
}

} // namespace

MethodHook searchBackdropDidMoveToWindowHook()
{
    return hook(&searchBackdropDidMoveToWindow, &origSearchBackdropDidMoveToWindow);
}
