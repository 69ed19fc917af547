#include "tweak/surfaces/home/Folders.h"

#include "tweak/core/Settings.h"
#include "tweak/effects/MaterialRetune.h"

#include "platform/foundation/NSString.h"
#include "platform/toolkit/ViewMessages.h"

namespace lumiqa {

namespace {

constexpr RetuneStep kAccessoryBackground[] = {
    clipsToBounds(true),
    recipe(kFrostedRecipe),
    weighting(0.5),
    clearGroupName(),
    clearGroupNameBase(),
};

} // namespace

id folderBackgroundRecipeName(id self, SEL _cmd, bool highQuality)
{
    // The open folder then draws with the retuned "modulesBackground".
    if (tweakSettings.folderEffects)
        return NSStr("modulesBackground");
    return origFolderBackgroundRecipeName(self, _cmd, highQuality);
}

// Set again after the host's own layout on every pass.
void folderScrollAccessoryLayoutSubviews(id self, SEL _cmd)
{
    origFolderScrollAccessoryLayoutSubviews(self, _cmd);
    retuneMaterialView([self] { return backgroundViewOf(self); }, kAccessoryBackground);
}

} // namespace lumiqa
