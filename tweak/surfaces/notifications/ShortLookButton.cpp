#include "tweak/surfaces/notifications/ShortLookButton.h"

namespace {

// -[WGShortLookStyleButton _configureBackgroundViewIfNecessary], SpringBoardGroup.
SavedImp<void()> origShortLookButtonConfigureBackground;
void shortLookButtonConfigureBackground(id self, SEL _cmd)
{
    origShortLookButtonConfigureBackground(self, _cmd);
}

} // namespace

MethodHook shortLookButtonConfigureBackgroundHook()
{
    return hook(&shortLookButtonConfigureBackground, &origShortLookButtonConfigureBackground);
}
