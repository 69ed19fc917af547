#include "tweak/surfaces/home/Dock.h"

namespace {

// -[SBDockView didMoveToWindow], SpringBoardGroup.
SavedImp<void()> origDockDidMoveToWindow;
void dockDidMoveToWindow(id self, SEL _cmd)
{
    origDockDidMoveToWindow(self, _cmd);
}

// -[SBDockView layoutSubviews], SpringBoardGroup.
SavedImp<void()> origDockLayoutSubviews;
void dockLayoutSubviews(id self, SEL _cmd)
{
    origDockLayoutSubviews(self, _cmd);
}

} // namespace

MethodHook dockDidMoveToWindowHook()
{
    return hook(&dockDidMoveToWindow, &origDockDidMoveToWindow);
}

MethodHook dockLayoutSubviewsHook()
{
    return hook(&dockLayoutSubviews, &origDockLayoutSubviews);
}
