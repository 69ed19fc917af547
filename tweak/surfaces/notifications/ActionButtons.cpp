#include "tweak/surfaces/notifications/ActionButtons.h"

namespace {

// -[PLPlatterActionButton _layoutBackgroundView], SpringBoardGroup.
SavedImp<void()> origPlatterActionLayoutBackgroundView;
void platterActionLayoutBackgroundView(id self, SEL _cmd)
{
    origPlatterActionLayoutBackgroundView(self, _cmd);
}

// -[PLPlatterActionButton _layoutTitleLabel], SpringBoardGroup.
SavedImp<void()> origPlatterActionLayoutTitleLabel;
void platterActionLayoutTitleLabel(id self, SEL _cmd)
{
    origPlatterActionLayoutTitleLabel(self, _cmd);
}

// -[NCNotificationListCellActionButton _layoutBackgroundView], SpringBoardGroup.
SavedImp<void()> origCellActionLayoutBackgroundView;
void cellActionLayoutBackgroundView(id self, SEL _cmd)
{
    origCellActionLayoutBackgroundView(self, _cmd);
}

} // namespace

MethodHook platterActionLayoutBackgroundViewHook()
{
    return hook(&platterActionLayoutBackgroundView, &origPlatterActionLayoutBackgroundView);
}

MethodHook platterActionLayoutTitleLabelHook()
{
    return hook(&platterActionLayoutTitleLabel, &origPlatterActionLayoutTitleLabel);
}

MethodHook cellActionLayoutBackgroundViewHook()
{
    return hook(&cellActionLayoutBackgroundView, &origCellActionLayoutBackgroundView);
}
