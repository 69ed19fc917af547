#include "tweak/effects/MaterialTuning.h"

#include "tweak/core/Settings.h"
#include "tweak/effects/GlassRim.h"
#include "tweak/effects/InnerShadow.h"
#include "tweak/effects/PrismBorder.h"

#include "platform/foundation/NSNumber.h"
#include "platform/foundation/NSString.h"
#include "platform/materials/MaterialMessages.h"
#include "platform/runtime/ObjectMessages.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Send.h"
#include "platform/toolkit/LayerMessages.h"

#include <algorithm>
#include <initializer_list>
#include <span>
#include <string_view>
#include <unordered_map>

namespace lumiqa {

namespace {

// One value given to a recipe's base material settings under the host's key.
struct MaterialValue {
    // Tells which of the three value fields below counts; the other two keep their defaults and
    // are not read.
    enum class Kind { Real, Integer, Text };
    const char* key;
    Kind kind;
    double real { 0 };
    long long integer { 0 };
    const char* text { nullptr };
};

constexpr MaterialValue real(const char* key, double value) { return { key, MaterialValue::Kind::Real, value }; }
constexpr MaterialValue integer(const char* key, long long value)
{
    // The 0 fills the real field, so that the value lands in the integer field after it.
    return { key, MaterialValue::Kind::Integer, 0, value };
}
constexpr MaterialValue text(const char* key, const char* value)
{
    return { key, MaterialValue::Kind::Text, 0, 0, value };
}

// Keys that a table leaves out keep what the host configured.
constexpr MaterialValue kModulesValues[] = {
    real("brightness", -0.04),
    real("blurRadius", 0.6),
    real("zoom", -0.045),
    real("saturation", 1.0),
    integer("luminanceAmount", 0),
};
constexpr MaterialValue kModulesBackgroundValues[] = {
    real("zoom", 0.0),
    real("blurRadius", 4.3),
    real("brightness", -0.14),
    real("saturation", 1.1),
};

// A key of the tables above as a string object, made once per key: the host configures its
// module materials at every pass, and each configuration here names the same few keys.
id keyString(const char* key)
{
    static auto* made = new std::unordered_map<std::string_view, Ref<Object>>;
    Ref<Object>& kept = (*made)[key];
    if (!kept)
        kept = NSStrRef(key);
    return kept.get();
}

void setMaterialValues(id baseSettings, std::span<const MaterialValue> values)
{
    for (const MaterialValue& value : values) {
        id boxed = value.kind == MaterialValue::Kind::Text ? NSStr(value.text)
            : value.kind == MaterialValue::Kind::Integer   ? NSNumberWithLongLong(value.integer)
                                                           : NSNumberWithDouble(value.real);
        send<void(id, id)>(baseSettings, SEL_("setValue:forKey:"), boxed, keyString(value.key));
    }
}

// The layer's recipe name, read afresh at every use.
std::string_view recipeNameText(id layer) { return NSStringView(::recipeNameOf(layer)); }

// Which recipes each group decorates at layout, and how.
struct ModuleDecoration {
    // The list refers to an array that lives as long as the static row it is initialised in;
    // assigning it from a temporary list would leave it dangling.
    std::initializer_list<std::string_view> recipes;
    bool prism;
    double borderWidth;
};

const ModuleDecoration& decorationOf(HookGroup group)
{
    static const ModuleDecoration kSpringBoard {
        { "modulesBackgroundSheer", "modules", "moduleFill.highlight.generatedRecipe" }, false, 0.4
    };
    static const ModuleDecoration kSettingsApp { { "modules", "moduleFill.highlight.generatedRecipe" }, true, 0.25 };
    // A group other than the Settings app gets the first row, without a prism.
    return group == HookGroup::SettingsApp ? kSettingsApp : kSpringBoard;
}

} // namespace

void retuneRecipeSettings(id layer, id interpolator)
{
    id finalSettings = finalSettingsOf(interpolator);
    id baseSettings = baseMaterialSettingsOf(finalSettings);
    // No interpolator, final settings or base settings answers no here as well.
    if (!respondsTo(baseSettings, SEL_("setValue:forKey:")))
        return;
    AutoreleasePool pool;
    if (recipeNameText(layer) == "modules") {
        setMaterialValues(baseSettings, kModulesValues);
    } else if (recipeNameText(layer) == "modulesBackground") {
        setMaterialValues(baseSettings, kModulesBackgroundValues);
    } else if (recipeNameText(layer) == "modulesBackgroundSheer") {
        // The user's blur radius goes in as an integer, the saturation (kept in tenths) as a real.
        const MaterialValue sheer[] = {
            real("zoom", -0.06),
            integer("blurRadius", tweakSettings.blurRadius),
            real("saturation", static_cast<double>(tweakSettings.blurSaturation) / 10.0),
            text("blurInputQuality", "high"),
        };
        setMaterialValues(baseSettings, sheer);
    }
}

void decorateModuleMaterial(id layer, HookGroup group)
{
    const ModuleDecoration& decoration = decorationOf(group);
    if (std::ranges::find(decoration.recipes, recipeNameText(layer)) == decoration.recipes.end())
        return;
    if (decoration.prism)
        applyPrismToLayer(layer);
    applyInnerShadowToLayer(layer);
    AutoreleasePool pool;
    setBorderColor(layer, hairlineBorderColor());
    setBorderWidth(layer, decoration.borderWidth);
}

} // namespace lumiqa
