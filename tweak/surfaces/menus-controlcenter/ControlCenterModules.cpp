#include "tweak/surfaces/menus-controlcenter/ControlCenterModules.h"

namespace {

// -[CCUIRoundButton layoutSubviews], SpringBoardGroup.
SavedImp<void()> origRoundButtonLayoutSubviews;
void roundButtonLayoutSubviews(id self, SEL _cmd)
{
    origRoundButtonLayoutSubviews(self, _cmd);
}

// -[CCUIContentModuleContentContainerView _configureModuleMaterialViewIfNecessary], SpringBoardGroup.
SavedImp<void()> origModuleContainerConfigureMaterialView;
void moduleContainerConfigureMaterialView(id self, SEL _cmd)
{
    origModuleContainerConfigureMaterialView(self, _cmd);
}

// -[CCUIContinuousSliderView layoutSubviews], SpringBoardGroup.
SavedImp<void()> origContinuousSliderLayoutSubviews;
void continuousSliderLayoutSubviews(id self, SEL _cmd)
{
    origContinuousSliderLayoutSubviews(self, _cmd);
}

} // namespace

MethodHook roundButtonLayoutSubviewsHook()
{
    return hook(&roundButtonLayoutSubviews, &origRoundButtonLayoutSubviews);
}

MethodHook moduleContainerConfigureMaterialViewHook()
{
    return hook(&moduleContainerConfigureMaterialView, &origModuleContainerConfigureMaterialView);
}

MethodHook continuousSliderLayoutSubviewsHook()
{
    return hook(&continuousSliderLayoutSubviews, &origContinuousSliderLayoutSubviews);
}
