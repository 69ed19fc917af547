#include "tweak/surfaces/notifications/CoverSheetButton.h"

#include "platform/foundation/Geometry.h"

namespace {

// -[UICoverSheetButton initWithFrame:], SpringBoardGroup.
SavedImp<id(CGRect)> origCoverSheetButtonInitWithFrame;
id coverSheetButtonInitWithFrame(id self, SEL _cmd, CGRect frame)
{
    return origCoverSheetButtonInitWithFrame(self, _cmd, frame);
}

// -[UICoverSheetButton setSelected:], SpringBoardGroup.
SavedImp<void(bool)> origCoverSheetButtonSetSelected;
void coverSheetButtonSetSelected(id self, SEL _cmd, bool selected)
{
    origCoverSheetButtonSetSelected(self, _cmd, selected);
}

} // namespace

MethodHook coverSheetButtonInitWithFrameHook()
{
    return hook(&coverSheetButtonInitWithFrame, &origCoverSheetButtonInitWithFrame);
}

MethodHook coverSheetButtonSetSelectedHook()
{
    return hook(&coverSheetButtonSetSelected, &origCoverSheetButtonSetSelected);
}
