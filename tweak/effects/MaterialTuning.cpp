#include "tweak/effects/MaterialTuning.h"

namespace {

// -[MTMaterialLayer _configureIfNecessaryWithSettingsInterpolator:], SpringBoardGroup.
SavedImp<void(id)> origSpringBoardMaterialConfigure;
void springBoardMaterialConfigure(id self, SEL _cmd, id interpolator)
{
    origSpringBoardMaterialConfigure(self, _cmd, interpolator);
}

// -[MTMaterialLayer layoutSublayers], SpringBoardGroup.
SavedImp<void()> origSpringBoardMaterialLayout;
void springBoardMaterialLayout(id self, SEL _cmd)
{
    origSpringBoardMaterialLayout(self, _cmd);
}

// -[SBFolderControllerBackgroundView currentEffectMaterialRecipeNameForHighQualityBlur:], SpringBoardGroup.
SavedImp<id(bool)> origFolderBackgroundRecipeName;
id folderBackgroundRecipeName(id self, SEL _cmd, bool highQuality)
{
    // While "folderEffects" is on this will answer "modulesBackground" without calling the host.
    return origFolderBackgroundRecipeName(self, _cmd, highQuality);
}

// -[MTMaterialLayer _configureIfNecessaryWithSettingsInterpolator:], SettingsAppGroup.
SavedImp<void(id)> origSettingsAppMaterialConfigure;
void settingsAppMaterialConfigure(id self, SEL _cmd, id interpolator)
{
    origSettingsAppMaterialConfigure(self, _cmd, interpolator);
}

// -[MTMaterialLayer layoutSublayers], SettingsAppGroup.
SavedImp<void()> origSettingsAppMaterialLayout;
void settingsAppMaterialLayout(id self, SEL _cmd)
{
    origSettingsAppMaterialLayout(self, _cmd);
}

} // namespace

MethodHook springBoardMaterialConfigureHook()
{
    return hook(&springBoardMaterialConfigure, &origSpringBoardMaterialConfigure);
}

MethodHook springBoardMaterialLayoutHook()
{
    return hook(&springBoardMaterialLayout, &origSpringBoardMaterialLayout);
}

MethodHook folderBackgroundRecipeNameHook()
{
    return hook(&folderBackgroundRecipeName, &origFolderBackgroundRecipeName);
}

MethodHook settingsAppMaterialConfigureHook()
{
    return hook(&settingsAppMaterialConfigure, &origSettingsAppMaterialConfigure);
}

MethodHook settingsAppMaterialLayoutHook()
{
    return hook(&settingsAppMaterialLayout, &origSettingsAppMaterialLayout);
}
