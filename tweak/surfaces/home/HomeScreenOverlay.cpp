#include "tweak/surfaces/home/HomeScreenOverlay.h"

namespace {

// -[SBHomeScreenOverlayViewController _updateBackgroundView], SpringBoardGroup.
SavedImp<void()> origHomeScreenOverlayUpdateBackgroundView;
void homeScreenOverlayUpdateBackgroundView(id self, SEL _cmd)
{
    origHomeScreenOverlayUpdateBackgroundView(self, _cmd);
}

} // namespace

MethodHook homeScreenOverlayUpdateBackgroundViewHook()
{
    return hook(&homeScreenOverlayUpdateBackgroundView, &origHomeScreenOverlayUpdateBackgroundView);
}
