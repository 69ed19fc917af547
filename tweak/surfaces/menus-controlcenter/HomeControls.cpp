#include "tweak/surfaces/menus-controlcenter/HomeControls.h"

namespace {

// -[HUGridCellBackgroundView _createOffCCMaterialViewIfNecessary], SpringBoardGroup.
SavedImp<void()> origGridCellCreateOffMaterialView;
void gridCellCreateOffMaterialView(id self, SEL _cmd)
{
    origGridCellCreateOffMaterialView(self, _cmd);
}

// -[HUCCSmartContainerView layoutSubviews], SpringBoardGroup.
SavedImp<void()> origSmartContainerLayoutSubviews;
void smartContainerLayoutSubviews(id self, SEL _cmd)
{
    origSmartContainerLayoutSubviews(self, _cmd);
}

} // namespace

MethodHook gridCellCreateOffMaterialViewHook()
{
    return hook(&gridCellCreateOffMaterialView, &origGridCellCreateOffMaterialView);
}

MethodHook smartContainerLayoutSubviewsHook()
{
    return hook(&smartContainerLayoutSubviews, &origSmartContainerLayoutSubviews);
}
