#include "tweak/effects/MaterialTuning.h"

#include "tweak/core/Settings.h"
#include "tweak/effects/InnerShadow.h"
#include "tweak/effects/PrismBorder.h"

#include "platform/foundation/NSNumber.h"
#include "platform/foundation/NSString.h"
#include "platform/runtime/Send.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// Which host process a material row belongs to: the layout decoration differs between them.
enum class MaterialGroup { SpringBoard, SettingsApp };

void setMaterialValue(id baseSettings, const char* key, id value)
{
    send<void(id, id)>(baseSettings, SEL_("setValue:forKey:"), value, NSStr(key));
}

// The layer's recipe name, read afresh at every use.
std::string_view recipeNameOf(id layer) { return NSStringView(send<id()>(layer, SEL_("recipeName"))); }

// Writes the retuned values of the three recipes into the base material settings the host has
// just configured from the interpolator. Both groups retune alike.
void retuneMaterial(id layer, id interpolator)
{
    id finalSettings = send<id()>(interpolator, SEL_("finalSettings"));
    id baseSettings = send<id()>(finalSettings, SEL_("baseMaterialSettings"));
    // No interpolator, final settings or base settings answers no here as well.
    if (!send<bool(SEL)>(baseSettings, SEL_("respondsToSelector:"), SEL_("setValue:forKey:")))
        return;
    AutoreleasePool pool;
    if (recipeNameOf(layer) == "modules") {
        setMaterialValue(baseSettings, "brightness", NSNumberWithDouble(-0.04));
        setMaterialValue(baseSettings, "blurRadius", NSNumberWithDouble(0.6));
        setMaterialValue(baseSettings, "zoom", NSNumberWithDouble(-0.045));
        setMaterialValue(baseSettings, "saturation", NSNumberWithDouble(1.0));
        setMaterialValue(baseSettings, "luminanceAmount", NSNumberWithLongLong(0));
    } else if (recipeNameOf(layer) == "modulesBackground") {
        setMaterialValue(baseSettings, "zoom", NSNumberWithDouble(0.0));
        setMaterialValue(baseSettings, "blurRadius", NSNumberWithDouble(4.3));
        setMaterialValue(baseSettings, "brightness", NSNumberWithDouble(-0.14));
        setMaterialValue(baseSettings, "saturation", NSNumberWithDouble(1.1));
    } else if (recipeNameOf(layer) == "modulesBackgroundSheer") {
        setMaterialValue(baseSettings, "zoom", NSNumberWithDouble(-0.06));
        // The user's blur radius goes in as an integer, the saturation (kept in tenths) as a real.
        setMaterialValue(baseSettings, "blurRadius", NSNumberWithLongLong(tweakSettings.blurRadius));
        setMaterialValue(baseSettings, "saturation",
            NSNumberWithDouble(static_cast<double>(tweakSettings.blurSaturation) / 10.0));
        setMaterialValue(baseSettings, "blurInputQuality", NSStr("high"));
    }
}

constexpr std::array<std::string_view, 3> kSpringBoardDecoratedRecipes { "modulesBackgroundSheer", "modules",
    "moduleFill.highlight.generatedRecipe" };
constexpr std::array<std::string_view, 2> kSettingsAppDecoratedRecipes { "modules",
    "moduleFill.highlight.generatedRecipe" };

bool isDecorated(MaterialGroup group, std::string_view recipeName)
{
    if (group == MaterialGroup::SpringBoard)
        return std::ranges::find(kSpringBoardDecoratedRecipes, recipeName) != kSpringBoardDecoratedRecipes.end();
    return std::ranges::find(kSettingsAppDecoratedRecipes, recipeName) != kSettingsAppDecoratedRecipes.end();
}

// The module-material look on the layer itself, set again on every layout pass so the inner
// shadow's path follows the layer's size. In the Settings app the prism sheen goes in first.
void decorateModuleMaterial(id layer, MaterialGroup group)
{
    if (!isDecorated(group, recipeNameOf(layer)))
        return;
    if (group == MaterialGroup::SettingsApp)
        applyPrismToLayer(layer);
    applyInnerShadowToLayer(layer);
    AutoreleasePool pool;
    id white = send<id(double, double)>(objc_getClass("UIColor"), SEL_("colorWithWhite:alpha:"), 1.0, 0.1);
    send<void(id)>(layer, SEL_("setBorderColor:"), send<id()>(white, SEL_("CGColor")));
    send<void(double)>(layer, SEL_("setBorderWidth:"), group == MaterialGroup::SettingsApp ? 0.25 : 0.4);
}

// -[MTMaterialLayer _configureIfNecessaryWithSettingsInterpolator:], SpringBoardGroup.
SavedImp<void(id)> origSpringBoardMaterialConfigure;
void springBoardMaterialConfigure(id self, SEL _cmd, id interpolator)
{
    origSpringBoardMaterialConfigure(self, _cmd, interpolator);
    retuneMaterial(self, interpolator);
}

// -[MTMaterialLayer layoutSublayers], SpringBoardGroup.
SavedImp<void()> origSpringBoardMaterialLayout;
void springBoardMaterialLayout(id self, SEL _cmd)
{
    origSpringBoardMaterialLayout(self, _cmd);
    decorateModuleMaterial(self, MaterialGroup::SpringBoard);
}

// -[SBFolderControllerBackgroundView currentEffectMaterialRecipeNameForHighQualityBlur:], SpringBoardGroup.
SavedImp<id(bool)> origFolderBackgroundRecipeName;
id folderBackgroundRecipeName(id self, SEL _cmd, bool highQuality)
{
    // The open folder then draws with the retuned "modulesBackground"; the host is not asked.
    if (tweakSettings.folderEffects)
        return NSStr("modulesBackground");
    return origFolderBackgroundRecipeName(self, _cmd, highQuality);
}

// -[MTMaterialLayer _configureIfNecessaryWithSettingsInterpolator:], SettingsAppGroup.
SavedImp<void(id)> origSettingsAppMaterialConfigure;
void settingsAppMaterialConfigure(id self, SEL _cmd, id interpolator)
{
    origSettingsAppMaterialConfigure(self, _cmd, interpolator);
    retuneMaterial(self, interpolator);
}

// -[MTMaterialLayer layoutSublayers], SettingsAppGroup.
SavedImp<void()> origSettingsAppMaterialLayout;
void settingsAppMaterialLayout(id self, SEL _cmd)
{
    origSettingsAppMaterialLayout(self, _cmd);
    decorateModuleMaterial(self, MaterialGroup::SettingsApp);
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
