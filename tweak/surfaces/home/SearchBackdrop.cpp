#include "tweak/surfaces/home/SearchBackdrop.h"

namespace {

// -[SBSearchBackdropView didMoveToWindow], SpringBoardGroup.
SavedImp<void()> origSearchBackdropDidMoveToWindow;
void searchBackdropDidMoveToWindow(id self, SEL _cmd)
{
    origSearchBackdropDidMoveToWindow(self, _cmd);
}

} // namespace

MethodHook searchBackdropDidMoveToWindowHook()
{
    return hook(&searchBackdropDidMoveToWindow, &origSearchBackdropDidMoveToWindow);
}
