#include "tweak/surfaces/home/Widgets.h"

namespace {

// -[SBHWidgetContainerView didMoveToWindow], SpringBoardGroup.
SavedImp<void()> origWidgetContainerDidMoveToWindow;
void widgetContainerDidMoveToWindow(id self, SEL _cmd)
{
    origWidgetContainerDidMoveToWindow(self, _cmd);
}

// -[SBHWidgetContainerView layoutSubviews], SpringBoardGroup.
SavedImp<void()> origWidgetContainerLayoutSubviews;
void widgetContainerLayoutSubviews(id self, SEL _cmd)
{
    origWidgetContainerLayoutSubviews(self, _cmd);
}

} // namespace

MethodHook widgetContainerDidMoveToWindowHook()
{
    return hook(&widgetContainerDidMoveToWindow, &origWidgetContainerDidMoveToWindow);
}

MethodHook widgetContainerLayoutSubviewsHook()
{
    return hook(&widgetContainerLayoutSubviews, &origWidgetContainerLayoutSubviews);
}
