#include "tweak/surfaces/home/HomeScreenOverlay.h"

#include "tweak/core/Settings.h"

#include "platform/runtime/Send.h"

namespace {

// The overlay's background as the controller answers it now, asked again before each setter.
id overlayBackground(id controller) { return send<id()>(controller, SEL_("backgroundView")); }

// -[SBHomeScreenOverlayViewController _updateBackgroundView], SpringBoardGroup. The overlay
// shows both the widgets and the App Library, so either switch retunes it; weighting and
// clipping stay as the host set them.
SavedImp<void()> origHomeScreenOverlayUpdateBackgroundView;
void homeScreenOverlayUpdateBackgroundView(id self, SEL _cmd)
{
    origHomeScreenOverlayUpdateBackgroundView(self, _cmd);
    if (!tweakSettings.widgetEffects && !tweakSettings.libraryEffects)
        return;
    send<void(bool)>(overlayBackground(self), SEL_("setInPlaceFilteringEnabled:"), true);
    send<void(bool)>(overlayBackground(self), SEL_("setRecipeDynamic:"), false);
    send<void(long)>(overlayBackground(self), SEL_("setRecipe:"), 20L);
    send<void(id)>(overlayBackground(self), SEL_("setGroupName:"), nullptr);
    send<void(id)>(overlayBackground(self), SEL_("setGroupNameBase:"), nullptr);
}

} // namespace

MethodHook homeScreenOverlayUpdateBackgroundViewHook()
{
    return hook(&homeScreenOverlayUpdateBackgroundView, &origHomeScreenOverlayUpdateBackgroundView);
}
