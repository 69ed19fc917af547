#include "tweak/surfaces/chrome/SpotlightField.h"

namespace {

// -[SPUIUnifiedFieldViewController viewWillAppear:], SpotlightGroup.
SavedImp<void(bool)> origUnifiedFieldViewWillAppear;
void unifiedFieldViewWillAppear(id self, SEL _cmd, bool animated)
{
    origUnifiedFieldViewWillAppear(self, _cmd, animated);
}

// -[UIKBVisualEffectView setHidden:], SpotlightGroup.
SavedImp<void(bool)> origKeyboardBackdropSetHidden;
void keyboardBackdropSetHidden(id self, SEL _cmd, bool flag)
{
    // The host will be told to hide while "spotlightEffects" is on, else it gets the given flag.
    origKeyboardBackdropSetHidden(self, _cmd, flag);
}

// -[UIKBVisualEffectView hidden], SpotlightGroup.
SavedImp<bool()> origKeyboardBackdropHidden;
bool keyboardBackdropHidden(id self, SEL _cmd)
{
    // While "spotlightEffects" is on this will answer yes without calling the host.
    return origKeyboardBackdropHidden(self, _cmd);
}

// -[SPUITextField didMoveToWindow], SpotlightGroup.
SavedImp<void()> origSearchFieldDidMoveToWindow;
void searchFieldDidMoveToWindow(id self, SEL _cmd)
{
    origSearchFieldDidMoveToWindow(self, _cmd);
}

} // namespace

MethodHook unifiedFieldViewWillAppearHook()
{
    return hook(&unifiedFieldViewWillAppear, &origUnifiedFieldViewWillAppear);
}

MethodHook keyboardBackdropSetHiddenHook()
{
    return hook(&keyboardBackdropSetHidden, &origKeyboardBackdropSetHidden);
}

MethodHook keyboardBackdropHiddenHook()
{
    return hook(&keyboardBackdropHidden, &origKeyboardBackdropHidden);
}

MethodHook searchFieldDidMoveToWindowHook()
{
    return hook(&searchFieldDidMoveToWindow, &origSearchFieldDidMoveToWindow);
}
