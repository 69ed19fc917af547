#include "tweak/surfaces/home/FolderAccessory.h"

#include "platform/runtime/Send.h"

namespace {

// The accessory's background as the view answers it now, asked again before each setter.
id accessoryBackground(id accessory) { return send<id()>(accessory, SEL_("backgroundView")); }

// -[SBFolderScrollAccessoryView layoutSubviews], SpringBoardGroup. No switch: the group being
// installed is the gate. Set again after the host's own layout on every pass.
SavedImp<void()> origFolderScrollAccessoryLayoutSubviews;
void folderScrollAccessoryLayoutSubviews(id self, SEL _cmd)
{
    origFolderScrollAccessoryLayoutSubviews(self, _cmd);
    send<void(bool)>(accessoryBackground(self), SEL_("setClipsToBounds:"), true);
    send<void(long)>(accessoryBackground(self), SEL_("setRecipe:"), 20L);
    send<void(double)>(accessoryBackground(self), SEL_("setWeighting:"), 0.5);
    send<void(id)>(accessoryBackground(self), SEL_("setGroupName:"), nullptr);
    send<void(id)>(accessoryBackground(self), SEL_("setGroupNameBase:"), nullptr);
}

} // namespace

MethodHook folderScrollAccessoryLayoutSubviewsHook()
{
    return hook(&folderScrollAccessoryLayoutSubviews, &origFolderScrollAccessoryLayoutSubviews);
}
