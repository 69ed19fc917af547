#include "tweak/surfaces/chrome/NavigationBars.h"

namespace {

// -[_UIBarBackground layoutSubviews], SettingsAppGroup.
SavedImp<void()> origBarBackgroundLayoutSubviews;
void barBackgroundLayoutSubviews(id self, SEL _cmd)
{
    origBarBackgroundLayoutSubviews(self, _cmd);
}

// -[_UIButtonBarButton didMoveToWindow], SettingsAppGroup.
SavedImp<void()> origBarButtonDidMoveToWindow;
void barButtonDidMoveToWindow(id self, SEL _cmd)
{
    origBarButtonDidMoveToWindow(self, _cmd);
}

} // namespace

MethodHook barBackgroundLayoutSubviewsHook()
{
    return hook(&barBackgroundLayoutSubviews, &origBarBackgroundLayoutSubviews);
}

MethodHook barButtonDidMoveToWindowHook()
{
    return hook(&barButtonDidMoveToWindow, &origBarButtonDidMoveToWindow);
}
