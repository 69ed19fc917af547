#include "tweak/surfaces/home/StackConfiguration.h"

#include "tweak/core/ReadField.h"

#include "platform/runtime/Send.h"

namespace {

// The host's frosted recipe, at half strength, for both backgrounds of the screen.
constexpr long kStackConfigurationRecipe = 20;
constexpr double kStackConfigurationWeighting = 0.5;

// The stack-configuration retune of a host material view, in the host's setter order. Clearing
// both group names detaches the view from the host's shared material group, so the recipe set
// here is the one it draws with. No view: nothing.
void retuneStackMaterial(id materialView)
{
    send<void(bool)>(materialView, SEL_("setInPlaceFilteringEnabled:"), true);
    send<void(bool)>(materialView, SEL_("setRecipeDynamic:"), false);
    send<void(long)>(materialView, SEL_("setRecipe:"), kStackConfigurationRecipe);
    send<void(double)>(materialView, SEL_("setWeighting:"), kStackConfigurationWeighting);
    send<void(id)>(materialView, SEL_("setGroupName:"), nullptr);
    send<void(id)>(materialView, SEL_("setGroupNameBase:"), nullptr);
}

// -[SBHStackConfigurationViewController _setupBackgroundInContainer:], SpringBoardGroup.
// Acts whatever the switches say, once the group is installed.
SavedImp<void(id)> origStackConfigurationSetupBackground;
void stackConfigurationSetupBackground(id self, SEL _cmd, id container)
{
    origStackConfigurationSetupBackground(self, _cmd, container);
    retuneStackMaterial(readField(self, "_backgroundMaterialView"));
}

// -[SBHStackConfigurationApertureView layoutSubviews], SpringBoardGroup. A missing filter view
// does not stop the material's retune.
SavedImp<void()> origStackApertureLayoutSubviews;
void stackApertureLayoutSubviews(id self, SEL _cmd)
{
    origStackApertureLayoutSubviews(self, _cmd);
    send<void(bool)>(readField(self, "_backgroundFilterView"), SEL_("setHidden:"), true);
    retuneStackMaterial(readField(self, "_backgroundMaterialView"));
}

} // namespace

MethodHook stackConfigurationSetupBackgroundHook()
{
    return hook(&stackConfigurationSetupBackground, &origStackConfigurationSetupBackground);
}

MethodHook stackApertureLayoutSubviewsHook()
{
    return hook(&stackApertureLayoutSubviews, &origStackApertureLayoutSubviews);
}
