#include "tweak/surfaces/menus-controlcenter/MediaControls.h"

namespace {

// -[MRUControlCenterView layoutSubviews], SpringBoardGroup.
SavedImp<void()> origMediaModuleLayoutSubviews;
void mediaModuleLayoutSubviews(id self, SEL _cmd)
{
    origMediaModuleLayoutSubviews(self, _cmd);
}

// -[MRUContinuousSliderView layoutSubviews], SpringBoardGroup.
SavedImp<void()> origMediaSliderLayoutSubviews;
void mediaSliderLayoutSubviews(id self, SEL _cmd)
{
    origMediaSliderLayoutSubviews(self, _cmd);
}

// -[MediaControlsVolumeSliderView layoutSubviews], SpringBoardGroup.
SavedImp<void()> origVolumeSliderLayoutSubviews;
void volumeSliderLayoutSubviews(id self, SEL _cmd)
{
    origVolumeSliderLayoutSubviews(self, _cmd);
}

// -[MediaControlsExpandableButton layoutSubviews], SpringBoardGroup.
SavedImp<void()> origExpandableButtonLayoutSubviews;
void expandableButtonLayoutSubviews(id self, SEL _cmd)
{
    origExpandableButtonLayoutSubviews(self, _cmd);
}

// -[MRUControlCenterButton layoutSubviews], SpringBoardGroup.
SavedImp<void()> origMediaButtonLayoutSubviews;
void mediaButtonLayoutSubviews(id self, SEL _cmd)
{
    origMediaButtonLayoutSubviews(self, _cmd);
}

} // namespace

MethodHook mediaModuleLayoutSubviewsHook()
{
    return hook(&mediaModuleLayoutSubviews, &origMediaModuleLayoutSubviews);
}

MethodHook mediaSliderLayoutSubviewsHook()
{
    return hook(&mediaSliderLayoutSubviews, &origMediaSliderLayoutSubviews);
}

MethodHook volumeSliderLayoutSubviewsHook()
{
    return hook(&volumeSliderLayoutSubviews, &origVolumeSliderLayoutSubviews);
}

MethodHook expandableButtonLayoutSubviewsHook()
{
    return hook(&expandableButtonLayoutSubviews, &origExpandableButtonLayoutSubviews);
}

MethodHook mediaButtonLayoutSubviewsHook()
{
    return hook(&mediaButtonLayoutSubviews, &origMediaButtonLayoutSubviews);
}
