#pragma once
// Folders: the open folder's background recipe and the folder scroll accessory's material.
#include "platform/substrate/Substrate.h"

namespace lumiqa {

// -[SBFolderControllerBackgroundView currentEffectMaterialRecipeNameForHighQualityBlur:],
// "folderEffects": "modulesBackground" while on, without asking the host.
id folderBackgroundRecipeName(id self, SEL _cmd, bool highQuality);
inline SavedImp<id(bool)> origFolderBackgroundRecipeName;

// -[SBFolderScrollAccessoryView layoutSubviews], no switch: the accessory's background retune.
void folderScrollAccessoryLayoutSubviews(id self, SEL _cmd);
inline SavedImp<void()> origFolderScrollAccessoryLayoutSubviews;

} // namespace lumiqa
