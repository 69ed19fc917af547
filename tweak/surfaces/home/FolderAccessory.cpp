#include "tweak/surfaces/home/FolderAccessory.h"

namespace {

// -[SBFolderScrollAccessoryView layoutSubviews], SpringBoardGroup.
SavedImp<void()> origFolderScrollAccessoryLayoutSubviews;
void folderScrollAccessoryLayoutSubviews(id self, SEL _cmd)
{
    origFolderScrollAccessoryLayoutSubviews(self, _cmd);
}

} // namespace

MethodHook folderScrollAccessoryLayoutSubviewsHook()
{
    return hook(&folderScrollAccessoryLayoutSubviews, &origFolderScrollAccessoryLayoutSubviews);
}
