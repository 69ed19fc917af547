#include "tweak/surfaces/home/HomeScreenMaterial.h"

namespace {

// -[SBHomeScreenMaterialView didMoveToWindow], SpringBoardGroup.
SavedImp<void()> origHomeScreenMaterialDidMoveToWindow;
void homeScreenMaterialDidMoveToWindow(id self, SEL _cmd)
{
    origHomeScreenMaterialDidMoveToWindow(self, _cmd);
}

// -[SBHomeScreenMaterialView layoutSubviews], SpringBoardGroup.
SavedImp<void()> origHomeScreenMaterialLayoutSubviews;
void homeScreenMaterialLayoutSubviews(id self, SEL _cmd)
{
    origHomeScreenMaterialLayoutSubviews(self, _cmd);
}

} // namespace

MethodHook homeScreenMaterialDidMoveToWindowHook()
{
    return hook(&homeScreenMaterialDidMoveToWindow, &origHomeScreenMaterialDidMoveToWindow);
}

MethodHook homeScreenMaterialLayoutSubviewsHook()
{
    return hook(&homeScreenMaterialLayoutSubviews, &origHomeScreenMaterialLayoutSubviews);
}
