#include "tweak/surfaces/home/IconGlass.h"

namespace {

// -[SBIconImageView didMoveToWindow], SpringBoardGroup.
SavedImp<void()> origIconImageViewDidMoveToWindow;
void iconImageViewDidMoveToWindow(id self, SEL _cmd)
{
    origIconImageViewDidMoveToWindow(self, _cmd);
}

// -[SBIconImageView didMoveToWindow], SpotlightGroup.
SavedImp<void()> origSpotlightIconImageViewDidMoveToWindow;
void spotlightIconImageViewDidMoveToWindow(id self, SEL _cmd)
{
    origSpotlightIconImageViewDidMoveToWindow(self, _cmd);
}

} // namespace

MethodHook iconImageViewDidMoveToWindowHook()
{
    return hook(&iconImageViewDidMoveToWindow, &origIconImageViewDidMoveToWindow);
}

MethodHook spotlightIconImageViewDidMoveToWindowHook()
{
    return hook(&spotlightIconImageViewDidMoveToWindow, &origSpotlightIconImageViewDidMoveToWindow);
}
