#include "tweak/surfaces/menus-controlcenter/FocusControls.h"

namespace {

// -[FCCCControlCenterModule viewWillAppear:], SpringBoardGroup.
SavedImp<void(bool)> origFocusModuleViewWillAppear;
void focusModuleViewWillAppear(id self, SEL _cmd, bool animated)
{
    origFocusModuleViewWillAppear(self, _cmd, animated);
}

// -[FCUIActivityControl _configureBackgroundViewIfNecesssary], SpringBoardGroup.
SavedImp<void()> origActivityControlConfigureBackground;
void activityControlConfigureBackground(id self, SEL _cmd)
{
    origActivityControlConfigureBackground(self, _cmd);
}

// -[_FCUIAddActivityControl _configureBackgroundMaterialViewIfNecesssary], SpringBoardGroup.
SavedImp<void()> origAddActivityControlConfigureBackground;
void addActivityControlConfigureBackground(id self, SEL _cmd)
{
    origAddActivityControlConfigureBackground(self, _cmd);
}

} // namespace

MethodHook focusModuleViewWillAppearHook()
{
    return hook(&focusModuleViewWillAppear, &origFocusModuleViewWillAppear);
}

MethodHook activityControlConfigureBackgroundHook()
{
    return hook(&activityControlConfigureBackground, &origActivityControlConfigureBackground);
}

MethodHook addActivityControlConfigureBackgroundHook()
{
    return hook(&addActivityControlConfigureBackground, &origAddActivityControlConfigureBackground);
}
