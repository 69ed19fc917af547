#include "tweak/surfaces/home/StackConfiguration.h"

namespace {

// -[SBHStackConfigurationViewController _setupBackgroundInContainer:], SpringBoardGroup.
SavedImp<void(id)> origStackConfigurationSetupBackground;
void stackConfigurationSetupBackground(id self, SEL _cmd, id container)
{
    origStackConfigurationSetupBackground(self, _cmd, container);
}

// -[SBHStackConfigurationApertureView layoutSubviews], SpringBoardGroup.
SavedImp<void()> origStackApertureLayoutSubviews;
void stackApertureLayoutSubviews(id self, SEL _cmd)
{
    origStackApertureLayoutSubviews(self, _cmd);
}

} // namespace

MethodHook stackConfigurationSetupBackgroundHook()
{
    return hook(&stackConfigurationSetupBackground, &origStackConfigurationSetupBackground);
}

MethodHook stackApertureLayoutSubviewsHook()
{
    return hook(&stackApertureLayoutSubviews, &origStackApertureLayoutSubviews);
}
