#include "tweak/surfaces/chrome/SwipeActions.h"

namespace {

// -[UISwipeActionButton setBackgroundColor:], SettingsAppGroup.
SavedImp<void(id)> origSwipeActionSetBackgroundColor;
void swipeActionSetBackgroundColor(id self, SEL _cmd, id colour)
{
    origSwipeActionSetBackgroundColor(self, _cmd, colour);
}

} // namespace

MethodHook swipeActionSetBackgroundColorHook()
{
    return hook(&swipeActionSetBackgroundColor, &origSwipeActionSetBackgroundColor);
}
