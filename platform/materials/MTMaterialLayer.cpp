#include "platform/materials/MTMaterialLayer.h"

#include "platform/foundation/NSString.h"
#include "platform/materials/MTMaterialSettingsInterpolator.h"
#include "platform/materials/internal/BaseSettingsAccess.h"
#include "platform/materials/internal/MadeOnFirstUse.h"
#include "platform/materials/internal/RecipeCatalog.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/CALayer.h"
#include "platform/toolkit/ColorMessages.h"
#include "platform/toolkit/UIColor.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace {

using device::materials::RecipeCatalog;

struct LayerIvars {
    Ivar recipe, weighting, recipeName, bundlePath, interpolator;
    // What the last configuration wrote: into which settings, from which recipe, and how many
    // values those settings had taken right after it.
    Ivar configuredSettings, configuredRecipe, configuredChangeCount;
};

const LayerIvars& ivars()
{
    static const LayerIvars kept = [] {
        Class cls = MTMaterialLayerClass();
        return LayerIvars { class_getInstanceVariable(cls, "_recipe"), class_getInstanceVariable(cls, "_weighting"),
            class_getInstanceVariable(cls, "_recipeName"), class_getInstanceVariable(cls, "_recipeBundlePath"),
            class_getInstanceVariable(cls, "_settingsInterpolator"),
            class_getInstanceVariable(cls, "_configuredSettings"), class_getInstanceVariable(cls, "_configuredRecipe"),
            class_getInstanceVariable(cls, "_configuredChangeCount") };
    }();
    return kept;
}

void storeCopy(id self, Ivar ivar, id value)
{
    // copy answers an owned reference, which adopt takes over. Because of the copy, a mutable
    // string the caller changes later does not change the recipe name.
    Ref<Object> copied = value ? adopt(send<id()>(value, SEL_("copy"))) : Ref<Object>();
    object_setIvar(self, ivar, copied);
}

// The interpolator is fetched by message too, so an overridden getter decides which settings get
// loaded.
void configure(id self)
{
    send<void(id)>(
        self, SEL_("_configureIfNecessaryWithSettingsInterpolator:"), send<id()>(self, SEL_("settingsInterpolator")));
}

long recipe(id self, SEL) { return object_ivarStorage<long>(self, ivars().recipe); }

void setRecipe(id self, SEL, long number)
{
    object_ivarStorage<long>(self, ivars().recipe) = number;
    const std::string* name = number != 0 ? RecipeCatalog::shared().nameForNumber(number) : nullptr;
    object_setIvar(self, ivars().recipeName, name ? NSStr(*name) : nullptr);
    object_setIvar(self, ivars().bundlePath, nullptr);
    configure(self);
}

id recipeName(id self, SEL) { return object_getIvar(self, ivars().recipeName); }

void setRecipeNameInBundle(id self, SEL, id name, id bundle)
{
    object_ivarStorage<long>(self, ivars().recipe) = 0;
    storeCopy(self, ivars().recipeName, name);
    object_setIvar(self, ivars().bundlePath, bundle ? send<id()>(bundle, SEL_("bundlePath")) : nullptr);
    configure(self);
}

void setRecipeName(id self, SEL, id name)
{
    send<void(id, id)>(self, SEL_("setRecipeName:inBundle:"), name, static_cast<id>(nullptr));
}

// A layer made on its own applies fully until told otherwise.
id initLayer(id self, SEL cmd)
{
    // The class named is the one that owns this method, not the object's own, so an instance of a
    // subclass still reaches CALayer's init.
    self = sendSuper<id()>(MTMaterialLayerClass(), self, cmd);
    if (self)
        object_ivarStorage<double>(self, ivars().weighting) = 1.0;
    return self;
}

double weighting(id self, SEL) { return object_ivarStorage<double>(self, ivars().weighting); }
void setWeighting(id self, SEL, double value) { object_ivarStorage<double>(self, ivars().weighting) = value; }

id settingsInterpolator(id self, SEL)
{
    return device::ivarMadeOnFirstUse(self, ivars().interpolator, MTMaterialSettingsInterpolatorClass());
}

// A setting's key as a string object; the settings' own kept ones make a configuration
// allocate no key.
id keyString(std::string_view key)
{
    id kept = device::materials::baseSettingsKey(key);
    return kept ? kept : NSStr(key);
}

// The recipe's tint as a colour, made once per recipe: colours are immutable, so settings may
// share one.
id tintColourOf(const device::materials::MaterialRecipe& recipe)
{
    static auto* made = new std::unordered_map<const device::materials::MaterialRecipe*, Ref<Object>>;
    Ref<Object>& colour = (*made)[&recipe];
    if (!colour) {
        const auto& tint = recipe.tint;
        colour = Ref<Object>(colorWithRed(tint[0], tint[1], tint[2], tint[3]));
    }
    return colour.get();
}

// Whether `base` holds exactly what the last configuration of the layer wrote from `recipe`:
// the same settings, the same recipe, and no value taken since.
bool stillConfigured(id self, id base, const device::materials::MaterialRecipe& recipe)
{
    return object_getIvar(self, ivars().configuredSettings) == base
        && object_ivarStorage<const void*>(self, ivars().configuredRecipe) == &recipe
        && object_ivarStorage<unsigned long>(self, ivars().configuredChangeCount)
        == device::materials::baseSettingsChangeCount(base);
}

// The host's own configuration: the recipe's values, in the catalogue's order, then its tint.
// Layers are configured again at every setting of their recipe, mostly the one they have; when
// the settings still hold what this wrote last time, writing it again would change nothing.
void configureWithInterpolator(id self, SEL, id interpolator)
{
    id base = send<id()>(send<id()>(interpolator, SEL_("finalSettings")), SEL_("baseMaterialSettings"));
    if (!base)
        return;
    id name = send<id()>(self, SEL_("recipeName"));
    id bundlePath = object_getIvar(self, ivars().bundlePath);
    const device::materials::MaterialRecipe& recipe = name
        ? RecipeCatalog::shared().recipeNamed(
            bundlePath ? NSStringView(bundlePath) : device::materials::kDefaultRecipeBundlePath, NSStringView(name))
        : RecipeCatalog::clearRecipe();
    if (stillConfigured(self, base, recipe))
        return;
    for (const auto& [key, value] : recipe.values)
        send<void(id, id)>(base, SEL_("setValue:forKey:"), value.get(), keyString(key));
    send<void(id, id)>(base, SEL_("setValue:forKey:"), tintColourOf(recipe), keyString("tintColor"));
    object_setIvar(self, ivars().configuredSettings, base);
    object_ivarStorage<const void*>(self, ivars().configuredRecipe) = &recipe;
    object_ivarStorage<unsigned long>(self, ivars().configuredChangeCount)
        = device::materials::baseSettingsChangeCount(base);
}

} // namespace

Class MTMaterialLayerClass()
{
    static Class cls = defineClass({
        .name = "MTMaterialLayer",
        .superclass = CALayerClass(),
        .ivars = {
            scalarIvar<long>("_recipe"),
            scalarIvar<double>("_weighting"),
            objectIvar("_recipeName"),
            objectIvar("_recipeBundlePath"),
            objectIvar("_settingsInterpolator"),
            objectIvar("_configuredSettings"),
            scalarIvar<void*>("_configuredRecipe"),
            scalarIvar<unsigned long>("_configuredChangeCount"),
        },
        .methods = {
            { "init", initLayer },
            { "recipe", recipe },
            { "setRecipe:", setRecipe },
            { "recipeName", recipeName },
            { "setRecipeName:", setRecipeName },
            { "setRecipeName:inBundle:", setRecipeNameInBundle },
            { "weighting", weighting },
            { "setWeighting:", setWeighting },
            { "settingsInterpolator", settingsInterpolator },
            { "_configureIfNecessaryWithSettingsInterpolator:", configureWithInterpolator },
        },
    });
    return cls;
}
