#include "tweak/surfaces/notifications/Platters.h"

namespace {

// -[PLPlatterView didMoveToWindow], SpringBoardGroup.
SavedImp<void()> origPlatterDidMoveToWindow;
void platterDidMoveToWindow(id self, SEL _cmd)
{
    origPlatterDidMoveToWindow(self, _cmd);
}

// -[NCNotificationSeamlessContentView layoutSubviews], SpringBoardGroup.
SavedImp<void()> origSeamlessContentLayoutSubviews;
void seamlessContentLayoutSubviews(id self, SEL _cmd)
{
    origSeamlessContentLayoutSubviews(self, _cmd);
}

} // namespace

MethodHook platterDidMoveToWindowHook()
{
    return hook(&platterDidMoveToWindow, &origPlatterDidMoveToWindow);
}

MethodHook seamlessContentLayoutSubviewsHook()
{
    return hook(&seamlessContentLayoutSubviews, &origSeamlessContentLayoutSubviews);
}
