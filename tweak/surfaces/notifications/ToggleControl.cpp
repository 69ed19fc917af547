#include "tweak/surfaces/notifications/ToggleControl.h"

namespace {

// -[NCToggleControl didMoveToWindow], SpringBoardGroup.
SavedImp<void()> origToggleControlDidMoveToWindow;
void toggleControlDidMoveToWindow(id self, SEL _cmd)
{
    origToggleControlDidMoveToWindow(self, _cmd);
}

// -[NCToggleControl layoutSubviews], SpringBoardGroup.
SavedImp<void()> origToggleControlLayoutSubviews;
void toggleControlLayoutSubviews(id self, SEL _cmd)
{
    origToggleControlLayoutSubviews(self, _cmd);
}

} // namespace

MethodHook toggleControlDidMoveToWindowHook()
{
    return hook(&toggleControlDidMoveToWindow, &origToggleControlDidMoveToWindow);
}

MethodHook toggleControlLayoutSubviewsHook()
{
    return hook(&toggleControlLayoutSubviews, &origToggleControlLayoutSubviews);
}
